#pragma once
// One card of the board ("Card1" ... "Card25", tagged "Card"). Every fixed step it takes one
// step of whichever turn is due: the board's all-cards turn, its own tap turn, or the turn
// back of an open card at the end of a stage. A turn spins the card about its vertical axis
// to -90 degrees, changes the face there, and comes back to 0 (about 37 fixed steps). A tap
// is taken only while the board plays, takes taps and the card is not open.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class Cards;
class NumberCards;

class Card : public engine::Component {
    ZT_COMPONENT(Card)
public:
    void Awake() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    // One fixed step of the all-cards turn, face up or face down.
    void TurnAllCards(bool turnFace, bool turnVerse);
    // One fixed step of the tap turn (turnOn) or of the turn back (turnOff).
    void TurnTheCard(bool turnOn, bool turnOff);
    engine::GameObject* Zrb() const { return zrb; }
    bool ShowsFace() const;

    // Scene data.
    const engine::Sprite* imageFace = nullptr;
    const engine::Sprite* imageVerse = nullptr;
    float velTurn = 5;

    // Run state.
    bool cardSpecial = false;
    float y = 0;
    bool closingCard = true;
    bool startedTurning = false;
    bool finishedTurn = false;
    bool turnCard = false;
    bool cardOpened = false;

private:
    enum class Turn { AllFace, AllVerse, Tap, Back };
    void Step(Turn turn);
    void HalfWay(Turn turn);
    void Completed(Turn turn);
    void ShowFace(bool face);

    Cards* cardsClass = nullptr;
    NumberCards* numberClass = nullptr;
    engine::SpriteRenderer* spRenderer = nullptr;
    engine::GameObject* zrb = nullptr;
};
