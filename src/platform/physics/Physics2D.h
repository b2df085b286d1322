#pragma once
// The physics step after every fixed step: bodies move, then every pair of colliders that
// begins to overlap, one of them a trigger, raises OnTriggerEnter2D on both objects (and
// OnTriggerExit2D when it ends). Pairs are found by sweeping bounds sorted along x.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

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
    // Called when a collider is added or removed.
    void CollidersChanged() { ++colliderVersion_; }

private:
    void Contacts();
    Engine& engine_;
    std::vector<std::uint64_t> touching_;  // sorted pair keys of the last step
    // Working lists kept between steps so that a step allocates nothing.
    struct LiveCollider {
        Collider2D* collider;
        WorldShape shape;
        bool trigger;
    };
    std::vector<LiveCollider> live_;
    std::vector<std::uint32_t> triggers_;
    std::vector<Collider2D*> sweep_;  // every collider, the live ones in last step's x order
    std::uint64_t colliderVersion_ = 1, sweepVersion_ = 0;
};

}  // namespace engine
