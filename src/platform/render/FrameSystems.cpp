/*
 * Advances the active animations and then the active particle systems, so a system that an
 * animation event starts is simulated in the same frame.
 */
#include "platform/render/FrameSystems.h"

#include "platform/core/Engine.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleSystem.h"

namespace engine::FrameSystems {

void Tick(Engine& engine, float dt) {
    // Index loops: an animation event may create or destroy objects.
    auto& animations = engine.Registry<Animation>();
    // size() is read on each pass because an event may change the registry's length.
    for (std::size_t i = 0; i < animations.size(); ++i)
        if (animations[i]->isActiveAndEnabled()) animations[i]->Advance(dt);
    auto& particles = engine.Registry<ParticleSystem>();
    for (std::size_t i = 0; i < particles.size(); ++i)
        if (particles[i]->isActiveAndEnabled()) particles[i]->Simulate(dt);
}

}  // namespace engine::FrameSystems
