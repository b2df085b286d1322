#pragma once
// The light behind a won creature in the puzzle: while the puzzle shows its effect it stands
// on "ZorblinRoleta" and turns slowly; otherwise it rests on "Default", out of sight.
#include "platform/core/Component.h"

class Puzzle;

class Effect : public engine::Component {
    ZT_COMPONENT(Effect)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    float angleEffect = 0;
    float velEffect = 0.05f;  // degrees per fixed step

private:
    Puzzle* puzzleClass = nullptr;
};
