#pragma once
// One of the two ice blocks that freeze the player ("IceBlock1", "IceBlock2", each under its
// pivot "IceBlock1Center"/"IceBlock2Center"): shown by the beam's hit; at 3 s it cracks (or,
// with no lives left, the player is killed and the ice stays); at 4.5 s it frees the player
// and falls away for 0.8 s.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine
class Battle;
class Player;

class IceBlock : public engine::Component {
    ZT_COMPONENT(IceBlock)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void SetStartPosition();
    void SetHourVisible(float hour);
    bool Frozen() const { return visible; }

    float timeVisible = 4.5f;
    float angleBreak = 2;
    float timeBreak = 3;
    float timeFall = 0.8f;

private:
    void TurnPivot(float angleZ);
    bool First() const;  // block 1 (tilts and turns the positive way)

    float hourVisible = 0, hourBreak = 0, hourGravity = 0;
    bool visible = false, broken = false, falling = false;  // the three clocks are running
    float angle = 0;
    engine::GameObject* player = nullptr;
    engine::GameObject* iceBlock1 = nullptr;
    engine::GameObject* iceBlock2 = nullptr;
    engine::GameObject* iceBlock1Center = nullptr;
    engine::GameObject* iceBlock2Center = nullptr;
    engine::GameObject* iceBlock1Base = nullptr;
    engine::GameObject* iceBlock2Base = nullptr;
    engine::ParticleSystem* particlesIce = nullptr;
    engine::GameObject* particleIceObject = nullptr;
    Player* playerClass = nullptr;
    Battle* battleClass = nullptr;
    engine::Rigidbody2D* iceRigidyBody = nullptr;
};
