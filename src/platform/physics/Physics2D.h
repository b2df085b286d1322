#pragma once
// The physics step after every fixed step: bodies move, then every pair of colliders that
// begins to overlap, one of them a trigger, raises OnTriggerEnter2D on both objects (and
// OnTriggerExit2D when it ends). Pairs are found by sweeping bounds sorted along x.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Engine;
class Collider2D;

class Physics2D {
public:
    explicit Physics2D(Engine& engine) : engine_(engine) {}
    static constexpr float kGravity = -9.81f;

    void Step(float dt);
    // The topmost active collider under the point, by its object's sprite layer and order.
    Collider2D* PickTap(Vector2 world) const;
    Collider2D* OverlapPoint(Vector2 world) const;

private:
    void Contacts();
    Engine& engine_;
    std::vector<std::uint64_t> touching_;  // sorted pair keys of the last step
};

}  // namespace engine
