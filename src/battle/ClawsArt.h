#pragma once
// The boss's claws twitch, at random pauses of 2 to 6 s: the left one to -30 degrees and
// back, the right one to +30 and back.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

class ClawsArt : public engine::Component {
    ZT_COMPONENT(ClawsArt)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void MoveClawLeft();
    void MoveClawRight();

    float angleLeftMax = -30, angleRightMax = 30;
    float velocityLeft = 2, velocityRight = 2;
    float timeMin = 2, timeMax = 6;
    int qtdeMovs = 0;

private:
    engine::Coroutine MoveClaws();
    engine::GameObject* clawLeft = nullptr;
    engine::GameObject* clawRight = nullptr;
    float angleLeft = 0, angleRight = 0;
    float vLeft = 0, vRight = 0;  // this twitch's speeds: out, then back
    float timeMove = 0;
    bool move = false;
};
