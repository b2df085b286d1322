/*
 * Each frame the light follows the board's showEffect flag, which ZoomOut raises when a grow-back
 * ends; without a "PanelCard" board it does nothing.
 */
#include "cards/EffectCard.h"

#include "cards/Cards.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Placement.h"
#include "platform/data/Fields.h"

using namespace engine;

void EffectCard::Bind(Fields& f) { f.Field("velEffect", velEffect); }

void EffectCard::Awake() {
    if (GameObject* board = GameObject::Find("PanelCard")) cardsClass = board->GetComponent<Cards>();
}

void EffectCard::Update() {
    if (!cardsClass) return;
    const std::string layer = game::LayerOf(gameObject());
    if (cardsClass->showEffect) {
        if (layer == "Default") game::SetLayer(gameObject(), "Effect");
        angleEffect -= velEffect;
        transform().SetLocalEulerAngles({0, 0, angleEffect});
    } else if (layer == "Effect") {
        // Only a light standing on "Effect" is sent back; any other layer is left alone.
        game::SetLayer(gameObject(), "Default");
    }
}
