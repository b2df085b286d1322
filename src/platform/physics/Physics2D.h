#pragma once
// The physics step after every fixed step: bodies move, then every pair of colliders that
// begins to overlap, one of them a trigger, raises OnTriggerEnter2D on both objects (and
// OnTriggerExit2D when it ends). The colliders are kept sorted along x, which fixes the order
// of the events; a scene's few colliders are swept along x, and a crowd's pairs are found
// through a grid of the triggers' bounds, so a step costs in line with the colliders however
// many there are. A running scene's step allocates nothing.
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
    struct LiveCollider {
        Collider2D* collider;
        WorldShape shape;
        bool trigger;
    };
    struct CellRange {
        int x0, y0, x1, y1;
    };
    void Contacts();
    void SortLive();
    void BinTriggers();
    void FindPairs();
    void SweepPairs();
    static constexpr std::size_t kSweepAtMost = 64;  // live colliders
    void EndedPairs();
    CellRange CellsOf(const WorldShape& s) const;
    void TestPair(std::uint32_t lo, std::uint32_t hi);

    Engine& engine_;
    std::vector<std::uint64_t> touching_;  // sorted pair keys of the last step
    // Working lists kept between steps so that a step allocates nothing.
    std::vector<LiveCollider> live_;  // sorted by the left of their bounds
    std::vector<std::uint32_t> triggers_;  // indices into live_
    std::vector<Collider2D*> sweep_;  // every collider, the live ones in last step's x order
    std::uint64_t colliderVersion_ = 1, sweepVersion_ = 0;
    // The grid: square cells from (gridX_, gridY_), the triggers of each cell in cellItems_
    // from cellStart_[cell] to cellStart_[cell + 1].
    float gridX_ = 0, gridY_ = 0, perCell_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<CellRange> ranges_;  // by index into live_
    std::vector<std::uint32_t> cellStart_, cellItems_;
    std::vector<std::uint64_t> now_, gone_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entered_;  // indices into live_
    std::vector<std::pair<Collider2D*, Collider2D*>> exited_;
};

}  // namespace engine
