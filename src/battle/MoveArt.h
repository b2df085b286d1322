#pragma once
// The boss's flight: side to side while play runs (the edge triggers turn it), never while it
// shoots or shouts; 5 s after its death it flies to "GlacorTargetDie", growing, hides and
// ends the stage.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class Battle;
class Glacor;

class MoveArt : public engine::Component {
    ZT_COMPONENT(MoveArt)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void MoveLeftRight();
    void MoveDying();

    float velocityX = -0.008f;
    float velocityDie = 0.2f;
    float timeToDie = 5;
    float velocityZoomDying = 0.05f;

private:
    Glacor* glacorClass = nullptr;
    Battle* battleClass = nullptr;
    engine::GameObject* glacorTargetDie = nullptr;
    engine::GameObject* particleObjects[3] = {};
    engine::ParticleSystem* particles[3] = {};
    bool ended = false;
};
