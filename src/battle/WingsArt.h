#pragma once
// The boss's wing beats (the left wing sets the rhythm: a beat sound at each full stroke and
// the body's bob), wings held high while it shouts or shoots, and feathers while dying.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class Battle;
class Glacor;

class WingsArt : public engine::Component {
    ZT_COMPONENT(WingsArt)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void MoveWingLeft();
    void MoveWingRight();
    void StopWingsTop();
    void ShowFeathersDying();
    void SpawnFeathers();

    float highWingsMin = 35;
    float highWingsMax = 70;
    float velocityWingLeft = 1.5f;
    float velocityWingRight = 1.5f;
    float highWings = 35;
    float yBodyFactor = 0.005f;

private:
    engine::GameObject* wingLeft = nullptr;
    engine::GameObject* wingRight = nullptr;
    Glacor* glacorClass = nullptr;
    Battle* battleClass = nullptr;
    engine::ParticleSystem* particlesWingLeft = nullptr;
    engine::ParticleSystem* particlesWingRight = nullptr;
    float angleLeft = 0, angleRight = 0;
    bool startSpawnFeathers = false;
    float yPosShouting = 0;
    bool yPosKept = false;
};
