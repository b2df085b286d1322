#pragma once
// The engine's own per-frame work after the coroutines: animations, then particles.
namespace engine {
class Engine;
namespace FrameSystems {
void Tick(Engine& engine, float dt);
}
}  // namespace engine
