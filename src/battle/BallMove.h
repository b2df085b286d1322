#pragma once
// The cannon ball "Vrb": fired from the muzzle toward the aim marker along the barrel's angle
// at the shot; it ends at the aim height, or on the boss's round body, which loses a life
// (3 left: the boss is dying and an interstitial is requested; 0: it dies).
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine
class Cannon;

class BallMove : public engine::Component {
    ZT_COMPONENT(BallMove)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Bind(engine::Fields& f) override;

    void SetMoveBall(bool v);
    void SetInitialPosition();
    void Finish();
    bool MoveBall() const { return moveBall; }

    float velocity = 0.5f;

private:
    engine::GameObject* cannonTarget = nullptr;
    engine::GameObject* cannonCenter = nullptr;
    engine::GameObject* auxVrb = nullptr;
    engine::GameObject* auxCannonTarget = nullptr;
    Cannon* cannonClass = nullptr;
    bool moveBall = false;
    engine::GameObject* particlesGlacorObject = nullptr;
    engine::ParticleSystem* particlesGlacor = nullptr;
    engine::ParticleSystem* particlesWingLeft = nullptr;
    engine::ParticleSystem* particlesWingRight = nullptr;
    std::vector<engine::AudioSource*> sounds;
};
