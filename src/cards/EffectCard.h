#pragma once
// The light behind the won creature: while the board shows its win effect it comes forward
// (layer "Effect") and turns slowly clockwise; otherwise it stays hidden on "Default".
#include "platform/core/Component.h"

class Cards;

class EffectCard : public engine::Component {
    ZT_COMPONENT(EffectCard)
public:
    void Awake() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    float velEffect = 0.05f;  // degrees per frame

private:
    Cards* cardsClass = nullptr;
    float angleEffect = 0;
};
