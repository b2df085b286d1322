#pragma once
// The boss's ice beam "Shot": placed by the aim table from the boss's x and the side taken
// when the orb was full, it flickers in front of and behind the scene every 0.2 s for 3 s
// (or until the boss is hit); touching the player freezes it and takes a life.
#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class Battle;
class BeakArt;
class Glacor;
class Player;

class ShotArt : public engine::Component {
    ZT_COMPONENT(ShotArt)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Bind(engine::Fields& f) override;

    void Shot();
    void StopShot();
    void CalcShotAngle();

    struct Aim {
        float offsetX, y, rotation;
    };
    // The aim table: the beam's x offset from the boss, its y and its z rotation.
    static Aim AimFor(float glacorX, const std::string& positionShot);

    bool shooting = false;
    std::string positionShot;
    float timeShooting = 3;
    float timeLayer = 0.2f;

private:
    engine::GameObject* glacor = nullptr;
    Glacor* glacorClass = nullptr;
    float hourShoot = 0;
    float hourLayer = 0;
    Player* playerClass = nullptr;
    Battle* battleClass = nullptr;
    BeakArt* beakArtClass = nullptr;
};
