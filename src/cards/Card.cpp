/*
 * Turns one card in small steps and reports the result to the board. OnMouseDown just marks the
 * tap; FixedUpdate picks the turn that is due, Step moves the angle, HalfWay swaps the picture
 * while the card is edge-on, and Completed updates the board. The cards share the board's
 * qtdeCardsOpened, which counts finished cards in an all-cards turn and open cards during play, so
 * it has to be back at zero between the two uses.
 */
#include "cards/Card.h"

#include "cards/Cards.h"
#include "platform/core/GameObject.h"
#include "shared/Placement.h"
#include "cards/NumberCards.h"
#include "creature/Zorblin.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void Card::Bind(Fields& f) {
    f.Field("imageFace", imageFace);
    f.Field("imageVerse", imageVerse);
    f.Field("velTurn", velTurn);
}

void Card::Awake() {
    if (GameObject* board = GameObject::Find("PanelCard")) cardsClass = board->GetComponent<Cards>();
    if (GameObject* n = GameObject::Find("Number")) numberClass = n->GetComponent<NumberCards>();
    spRenderer = GetComponent<SpriteRenderer>();
    // The creature figure is the child that carries a Zorblin, active or not.
    for (Transform* child : transform().children())
        if (child->gameObject()->GetComponent<Zorblin>()) zrb = child->gameObject();
}

// Compares the sprite itself, so it also holds for a wrong card, whose cardOpened has been
// cleared.
bool Card::ShowsFace() const { return spRenderer && imageFace && spRenderer->sprite == imageFace; }

void Card::FixedUpdate() {
    if (!cardsClass) return;
    // The board's own turn goes first, then a tap, then the turn back, so a card moves by one turn
    // per step.
    if (cardsClass->turningAllCards) TurnAllCards(cardsClass->turningAllCardsFace, cardsClass->turningAllCardsVerse);
    else if (turnCard) TurnTheCard(true, false);
    else if (cardsClass->endStage && cardOpened) TurnTheCard(false, true);
}

void Card::TurnAllCards(bool turnFace, bool turnVerse) {
    if (turnFace) Step(Turn::AllFace);
    else if (turnVerse) Step(Turn::AllVerse);
}

void Card::TurnTheCard(bool turnOn, bool turnOff) {
    if (turnOn) Step(Turn::Tap);
    else if (turnOff) Step(Turn::Back);
}

// With velTurn 5, step 18 reaches -90 and calls HalfWay, step 36 is back at 0, and step 37 calls
// Completed. The angle is clamped at both ends, so a speed that does not divide 90 still lands
// exactly.
void Card::Step(Turn turn) {
    if (!startedTurning) {
        closingCard = true;
        finishedTurn = false;
        startedTurning = true;
    }
    if (closingCard) {
        if (y - velTurn > -90) {
            y -= velTurn;
        } else {
            y = -90;
            closingCard = false;
            HalfWay(turn);
        }
    } else if (y + velTurn <= 0) {
        y += velTurn;
    } else {
        y = 0;
        Completed(turn);
    }
    transform().SetLocalEulerAngles({0, y, 0});
}

void Card::ShowFace(bool face) {
    if (spRenderer) spRenderer->sprite = face ? imageFace : imageVerse;
    if (zrb) zrb->SetActive(face);
    game::SetChildrenLayer(zrb, face ? "ZorblinPuzzle" : "Default");
}

void Card::HalfWay(Turn turn) {
    switch (turn) {
        case Turn::AllFace: ShowFace(true); break;
        case Turn::AllVerse:
        case Turn::Back: ShowFace(false); break;
        case Turn::Tap:
            // A card already face up (not met in play) only brings its figure forward.
            if (!ShowsFace()) {
                ShowFace(true);
                // Counted here at the half turn, not at the end, so the card already refuses taps
                // while it swings back to 0.
                cardOpened = true;
                if (cardsClass) cardsClass->qtdeCardsOpened += 1;
            } else {
                game::SetChildrenLayer(zrb, "ZorblinPuzzle");
            }
            break;
    }
}

void Card::Completed(Turn turn) {
    Cards* b = cardsClass;
    if (!b) return;
    // Readies the next turn to start with its closing half even where startedTurning stays true.
    closingCard = true;
    switch (turn) {
        case Turn::AllFace:
        case Turn::AllVerse:
            b->qtdeCardsOpened += 1;
            // Cards that finish earlier just add to the count; the one that brings it to qtdeCards
            // resets it and ends the turn for the board.
            if (b->qtdeCardsOpened != b->qtdeCards) return;
            b->qtdeCardsOpened = 0;
            b->turningAllCards = false;
            if (turn == Turn::AllFace) {
                b->turningAllCardsFace = false;
                b->hourIniShow = Time::time();
            } else {
                b->turningAllCardsVerse = false;
                b->playing = true;
                b->canClick = true;
            }
            return;
        case Turn::Tap:
            finishedTurn = true;
            turnCard = false;
            if (!b->playing || b->cardsSpecialRemaining <= 0) return;
            if (!b->JudgeCard(cardSpecial)) {
                // The wrong card stays face up until the scene is left.
                cardOpened = false;
                startedTurning = false;
                turnCard = false;
            }
            return;
        case Turn::Back:
            cardOpened = false;
            startedTurning = false;
            b->qtdeCardsOpened -= 1;
            // With three open cards the count goes 2, 1, 0, and the last one starts the next stage
            // through ResetVariables.
            if (b->qtdeCardsOpened != 0) return;
            b->playing = false;
            if (b->stagesCompleted != b->stagesToWin && numberClass) numberClass->SetNumberValue(b->qtdeCardsPremied);
            b->ResetVariables();
            return;
    }
}

void Card::OnMouseDown() {
    Cards* b = cardsClass;
    if (!b || !b->playing || !b->canClick || cardOpened || b->Leaving()) return;
    turnCard = true;
    // Shuts out a second tap until the board takes taps again; the turn itself begins in the next
    // FixedUpdate.
    b->canClick = false;
    b->PlaySound(3);
}
