/*
 * Runs a particle emitter frame by frame. Simulate ages, moves and drops the living particles,
 * then turns the emission rate into whole particles for Emit, which Play also uses for the opening
 * burst. Two flags carry the state: emission can end while the system still plays, until its last
 * particle has died. Attached systems list themselves in the engine's registry and leave it on
 * detach.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"

namespace engine {

void ParticleSystem::Awake() {
    // Seeded before Play, whose burst already draws numbers. The same id repeats the same
    // sequence: id 3 gives 3 * 7919 + 17 = 23774.
    rng_.Seed(gameObject()->id() * 7919u + 17u);
    if (playOnAwake) Play();
}

void ParticleSystem::Bind(Fields& f) {
    f.Field("duration", duration);
    f.Field("looping", looping);
    f.Field("playOnAwake", playOnAwake);
    f.Field("emissionRate", emissionRate);
    f.Field("maxParticles", maxParticles);
    f.Field("burst", burst);
    f.Field("startLifetime", startLifetime);
    f.Field("startSpeed", startSpeed);
    f.Field("startSize", startSize);
    f.Field("startColor", startColor);
    f.Field("gravityModifier", gravityModifier);
    f.Field("shapeRadius", shapeRadius);
    f.Field("sprite", sprite);
    f.LayerField("layer", sortingLayerName);
    f.Field("order", sortingOrder);
}

void ParticleSystem::Play() {
    // No effect while emitting; a one-shot system whose emission has ended starts over, keeping
    // the particles still alive.
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    elapsed_ = 0;
    toEmit_ = 0;
    if (burst > 0) Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
    // Without clear, the particles left behind go on moving and ageing in Simulate until their
    // lifetime is up.
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = gameObject()->transform().position();
    // Particles over the maximum are dropped, not owed to a later frame.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float angle = rng_.Float(0, 2 * Mathf::PI);
        // The square root spreads the starts evenly over the disc's area; a plain random radius
        // would crowd them at the centre.
        float r = shapeRadius * std::sqrt(rng_.Value());
        p.position = {origin.x + std::cos(angle) * r, origin.y + std::sin(angle) * r};
        float dir = rng_.Float(0, 2 * Mathf::PI);
        p.velocity = Vector2{std::cos(dir), std::sin(dir)} * startSpeed;
        p.lifetime = std::max(0.01f, startLifetime);
        p.size = startSize;
        p.rotation = rng_.Float(0, 360);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += -9.81f * gravityModifier * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Dead particles go before Emit runs, which frees their room under the maximum.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;
    elapsed_ += dt;
    if (emitting_) {
        // The fraction is carried over: at rate 10 and dt 0.25 the sum is 2.5, so 2 are emitted
        // and 0.5 stays, and the next frame emits 3.
        toEmit_ += emissionRate * dt;
        int n = static_cast<int>(toEmit_);
        toEmit_ -= static_cast<float>(n);
        Emit(n);
        if (!looping && elapsed_ >= duration) emitting_ = false;
    }
    // A finished one-shot system stops playing once its last particle is gone.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnAttach() { gameObject()->engine().Registry<ParticleSystem>().push_back(this); }

void ParticleSystem::OnDetach() {
    auto& r = gameObject()->engine().Registry<ParticleSystem>();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
