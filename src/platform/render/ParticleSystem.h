#pragma once
// A simple particle emitter: play, stop, emission rate, maximum particles, looping. Particles
// leave the object's position in a random direction and are drawn fading with age, as
// tinted sprites (or soft dots without one) on the system's sorting layer. Its randomness is
// its own, so particles never change the game's random draws.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace engine {

struct Sprite;

struct Particle {
    Vector2 position, velocity;
    float age = 0, lifetime = 1, size = 0.1f, rotation = 0;
    Color color;
};

class ParticleSystem : public Component {
    ZT_COMPONENT(ParticleSystem)
public:
    void Awake() override;
    void Bind(Fields& f) override;

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10;  // particles per second
    int maxParticles = 100;
    int burst = 0;            // particles emitted at once when it starts playing
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0;
    float shapeRadius = 0;     // particles start within this radius
    const Sprite* sprite = nullptr;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Advances the particles by one frame.
    void Simulate(float dt);

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false;
    float elapsed_ = 0, toEmit_ = 0;
    Rng rng_;
};

}  // namespace engine
