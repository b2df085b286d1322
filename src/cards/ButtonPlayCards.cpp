/*
 * Restarts the board's showing clock on a tap and fades the button, whose lower alpha then blocks
 * further taps.
 */
#include "cards/ButtonPlayCards.h"

#include "cards/Cards.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void ButtonPlayCards::Awake() {
    if (GameObject* board = GameObject::Find("PanelCard")) cardsClass = board->GetComponent<Cards>();
}

void ButtonPlayCards::OnMouseDown() {
    auto* r = GetComponent<SpriteRenderer>();
    if (!cardsClass || !r || r->color.a != 1) return;
    cardsClass->hourIniShow = Time::time();
    r->color = {1, 1, 1, 70 / 255.0f};
}
