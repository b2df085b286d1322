/*
 * Polls the board's showEffect flag once per frame and moves this object between the Default and
 * Effect sorting layers, turning it only while the flag is set.
 */
#include "cards/EffectCard.h"

#include "cards/Cards.h"
#include "cards/CardsHelpers.h"
#include "platform/data/Fields.h"

using namespace engine;

void EffectCard::Bind(Fields& f) { f.Field("velEffect", velEffect); }

void EffectCard::Awake() {
    if (GameObject* board = GameObject::Find("PanelCard")) cardsClass = board->GetComponent<Cards>();
}

void EffectCard::Update() {
    if (!cardsClass) return;
    const std::string layer = cards::LayerOf(gameObject());
    if (cardsClass->showEffect) {
        // Only a hidden light is raised; on another layer it just turns.
        if (layer == "Default") cards::SetLayer(gameObject(), "Effect");
        angleEffect -= velEffect;
        transform().SetLocalEulerAngles({0, 0, angleEffect});
    } else if (layer == "Effect") {
        cards::SetLayer(gameObject(), "Default");
    }
}
