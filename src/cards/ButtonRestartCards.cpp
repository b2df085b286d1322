/*
 * Shows the button's child pictures only while its collider is in place and the board is not
 * finishing, and turns a tap into the board's finish.
 */
#include "cards/ButtonRestartCards.h"

#include "cards/Cards.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AdsController.h"

using namespace engine;

void ButtonRestartCards::Start() { cardsClass = Cards::Find(); }

bool ButtonRestartCards::TakesTaps() const {
    auto* c = GetComponent<Collider2D>();
    // The comparison is exact, so code that moves the collider into place has to write
    // kOffsetInPlace itself; a nearly equal value would not count.
    return c && c->offset.y == kOffsetInPlace;
}

void ButtonRestartCards::Update() {
    bool shown = TakesTaps() && !(cardsClass && cardsClass->Finalize());
    for (Transform* child : transform().children())
        if (auto* r = child->gameObject()->GetComponent<SpriteRenderer>()) r->color.a = shown ? 1.0f : 0.0f;
}

void ButtonRestartCards::OnMouseDown() {
    if (!cardsClass || cardsClass->Finalize()) return;
    contClicks += 1;
    if (contClicks < 1) return;
    if (cardsClass->numeroFase >= 3) AdsController::ShowInterstitial();
    if (auto* c = GetComponent<Collider2D>()) c->offset = {c->offset.x, kOffsetInPlace};
    contClicks = 0;
    cardsClass->SetFinalize(true);
    cardsClass->hourExit = 0;
}
