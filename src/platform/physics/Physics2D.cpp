#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

bool Live(const Component* c) { return c->isActiveAndEnabled(); }

void Dispatch(GameObject* target, Collider2D& other, bool enter) {
    const auto& comps = target->components();
    for (std::size_t k = 0; k < comps.size(); ++k) {
        if (target->IsDestroyed() || !target->activeInHierarchy()) return;
        Component* c = comps[k].get();
        if (!c->enabled()) continue;
        if (enter) c->OnTriggerEnter2D(other);
        else c->OnTriggerExit2D(other);
    }
}

}  // namespace

void Physics2D::Step(float dt) {
    auto& bodies = engine_.Registry<Rigidbody2D>();
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (Live(bodies[i])) bodies[i]->Integrate(dt);
    Contacts();
}

void Physics2D::Contacts() {
    SortLive();
    now_.clear();
    entered_.clear();
    // A scene's few colliders are quicker swept along x than binned; a crowd needs the grid.
    if (live_.size() <= kSweepAtMost) {
        SweepPairs();
    } else {
        BinTriggers();
        FindPairs();
    }
    std::sort(now_.begin(), now_.end());
    // The events go in the order of the sweep: by the earlier member, then the later.
    std::sort(entered_.begin(), entered_.end());
    EndedPairs();
    touching_.swap(now_);

    // Handlers may deactivate or move colliders; what they change counts from the next step.
    for (auto [lo, hi] : entered_) {
        Collider2D* a = live_[lo].collider;
        Collider2D* b = live_[hi].collider;
        Dispatch(a->gameObject(), *b, true);
        Dispatch(b->gameObject(), *a, true);
    }
    for (auto& [a, b] : exited_) {
        Dispatch(a->gameObject(), *b, false);
        Dispatch(b->gameObject(), *a, false);
    }
}

void Physics2D::SortLive() {
    // The colliders in last step's order along x: nearly sorted already, so an insertion sort
    // puts them right in about one pass, and ties keep their order. A collider added or
    // removed restarts from the list.
    auto& registry = engine_.Registry<Collider2D>();
    if (sweepVersion_ != colliderVersion_) {
        sweep_.assign(registry.begin(), registry.end());
        sweepVersion_ = colliderVersion_;
    }
    std::vector<LiveCollider>& live = live_;
    live.clear();
    std::size_t idle = 0;
    for (Collider2D* c : sweep_) {
        if (Live(c)) live.push_back({c, c->Shape(), c->isTrigger});
        else sweep_[idle++] = c;  // kept at the front for now, moved behind below
    }
    for (std::size_t i = 1; i < live.size(); ++i) {
        if (!(live[i].shape.min.x < live[i - 1].shape.min.x)) continue;
        LiveCollider moving = live[i];
        std::size_t j = i;
        for (; j > 0 && moving.shape.min.x < live[j - 1].shape.min.x; --j) live[j] = live[j - 1];
        live[j] = moving;
    }
    std::rotate(sweep_.begin(), sweep_.begin() + static_cast<std::ptrdiff_t>(idle), sweep_.end());
    for (std::size_t i = 0; i < live.size(); ++i) sweep_[i] = live[i].collider;
}

Physics2D::CellRange Physics2D::CellsOf(const WorldShape& s) const {
    // Clamped into the grid (and NaN to its first cell): bounds that overlap still share a cell.
    auto cell = [this](float v, float origin, int count) {
        const float f = (v - origin) * perCell_;
        if (!(f >= 0)) return 0;
        return f < static_cast<float>(count) ? static_cast<int>(f) : count - 1;
    };
    return {cell(s.min.x, gridX_, columns_), cell(s.min.y, gridY_, rows_), cell(s.max.x, gridX_, columns_),
            cell(s.max.y, gridY_, rows_)};
}

void Physics2D::BinTriggers() {
    triggers_.clear();
    const float inf = std::numeric_limits<float>::infinity();
    float left = inf, bottom = inf, right = -inf, top = -inf;
    double sides = 0;
    for (std::uint32_t i = 0; i < live_.size(); ++i) {
        if (!live_[i].trigger) continue;
        triggers_.push_back(i);
        // Bounds that are not numbers are left out of the grid's size, and land on its edge.
        const WorldShape& s = live_[i].shape;
        if (!std::isfinite(s.min.x) || !std::isfinite(s.max.x) || !std::isfinite(s.min.y) || !std::isfinite(s.max.y))
            continue;
        left = std::min(left, s.min.x), bottom = std::min(bottom, s.min.y);
        right = std::max(right, s.max.x), top = std::max(top, s.max.y);
        sides += std::max(s.max.x - s.min.x, s.max.y - s.min.y);
    }
    if (triggers_.empty()) return;
    if (!(left <= right && bottom <= top)) left = bottom = right = top = 0;
    // Cells about as large as a trigger, and no more of them than a few per trigger.
    const double width = static_cast<double>(right) - left, height = static_cast<double>(top) - bottom;
    const double most = 4.0 * static_cast<double>(triggers_.size()) + 16;
    double side = sides / static_cast<double>(triggers_.size());
    if (!(side > 0)) side = std::max({width, height, 1.0});
    double columns = std::floor(width / side) + 1, rows = std::floor(height / side) + 1;
    while (columns * rows > most) {
        side *= 1.25;
        columns = std::floor(width / side) + 1, rows = std::floor(height / side) + 1;
    }
    gridX_ = left, gridY_ = bottom, perCell_ = static_cast<float>(1 / side);
    columns_ = static_cast<int>(columns), rows_ = static_cast<int>(rows);

    ranges_.resize(live_.size());
    for (std::size_t i = 0; i < live_.size(); ++i) ranges_[i] = CellsOf(live_[i].shape);
    // A counting sort of the triggers by cell: each is listed in every cell its bounds cover.
    cellStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    for (std::uint32_t t : triggers_) {
        const CellRange& r = ranges_[t];
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) ++cellStart_[static_cast<std::size_t>(y) * columns_ + x + 1];
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(cellStart_.back());
    for (std::uint32_t t : triggers_) {
        const CellRange& r = ranges_[t];
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) cellItems_[cellStart_[static_cast<std::size_t>(y) * columns_ + x]++] = t;
    }
    // The fill moved each start to the next cell's; shift them back.
    for (std::size_t c = cellStart_.size() - 1; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
}

void Physics2D::TestPair(std::uint32_t lo, std::uint32_t hi) {
    // As the sweep along x would meet them: the later one starts before the earlier one ends.
    const LiveCollider& a = live_[lo];
    const LiveCollider& b = live_[hi];
    if (!(b.shape.min.x < a.shape.max.x)) return;
    if (a.shape.max.y <= b.shape.min.y || b.shape.max.y <= a.shape.min.y) return;
    if (a.collider->gameObject() == b.collider->gameObject()) return;
    if (!ShapesOverlap(a.shape, b.shape)) return;
    std::uint64_t key = PairKey(a.collider->ColliderId(), b.collider->ColliderId());
    now_.push_back(key);
    if (!std::binary_search(touching_.begin(), touching_.end(), key)) entered_.emplace_back(lo, hi);
}

void Physics2D::FindPairs() {
    // Only pairs with a trigger count. Every collider looks at the triggers in the cells it
    // covers; a pair sharing several cells is taken in the lowest of them, and a pair of two
    // triggers only by its earlier member.
    if (triggers_.empty()) return;
    for (std::uint32_t i = 0; i < live_.size(); ++i) {
        const CellRange& r = ranges_[i];
        const bool trigger = live_[i].trigger;
        for (int y = r.y0; y <= r.y1; ++y) {
            for (int x = r.x0; x <= r.x1; ++x) {
                const std::size_t cell = static_cast<std::size_t>(y) * columns_ + x;
                for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const std::uint32_t j = cellItems_[k];
                    if (j == i || (trigger && j < i)) continue;
                    const CellRange& o = ranges_[j];
                    if (x != std::max(r.x0, o.x0) || y != std::max(r.y0, o.y0)) continue;
                    if (i < j) TestPair(i, j);
                    else TestPair(j, i);
                }
            }
        }
    }
}

void Physics2D::SweepPairs() {
    // Only pairs with a trigger count: a trigger looks at everything after it along x, any
    // other collider only at the triggers after it. Each pair is met once, by its first member.
    triggers_.clear();
    for (std::uint32_t i = 0; i < live_.size(); ++i)
        if (live_[i].trigger) triggers_.push_back(i);
    std::size_t nextTrigger = 0;
    for (std::uint32_t i = 0; i < live_.size(); ++i) {
        const float maxX = live_[i].shape.max.x;
        while (nextTrigger < triggers_.size() && triggers_[nextTrigger] <= i) ++nextTrigger;
        if (live_[i].trigger) {
            for (std::uint32_t j = i + 1; j < live_.size() && live_[j].shape.min.x < maxX; ++j) TestPair(i, j);
        } else {
            for (std::size_t k = nextTrigger; k < triggers_.size() && live_[triggers_[k]].shape.min.x < maxX; ++k)
                TestPair(i, triggers_[k]);
        }
    }
}

void Physics2D::EndedPairs() {
    // Pairs that ended: both colliders still exist and are live, but no longer overlap.
    exited_.clear();
    gone_.clear();
    std::set_difference(touching_.begin(), touching_.end(), now_.begin(), now_.end(), std::back_inserter(gone_));
    if (gone_.empty()) return;
    // The registry holds the colliders in the order they were made, which is that of their ids.
    const auto& registry = engine_.Registry<Collider2D>();
    auto lookup = [&registry](std::uint32_t id) -> Collider2D* {
        auto it = std::lower_bound(registry.begin(), registry.end(), id,
                                   [](const Collider2D* c, std::uint32_t wanted) { return c->ColliderId() < wanted; });
        return it != registry.end() && (*it)->ColliderId() == id && Live(*it) ? *it : nullptr;
    };
    for (std::uint64_t key : gone_) {
        Collider2D* a = lookup(static_cast<std::uint32_t>(key >> 32));
        Collider2D* b = lookup(static_cast<std::uint32_t>(key & 0xffffffffu));
        if (a && b) exited_.emplace_back(a, b);
    }
}

Collider2D* Physics2D::PickTap(Vector2 world) const {
    Collider2D* best = nullptr;
    int bestLayer = 0, bestOrder = 0;
    std::uint64_t bestId = 0;
    for (Collider2D* c : const_cast<Engine&>(engine_).Registry<Collider2D>()) {
        if (!Live(c) || !c->OverlapPoint(world)) continue;
        GameObject* o = c->gameObject();
        SpriteRenderer* r = o->GetComponent<SpriteRenderer>();
        if (!r) r = o->GetComponentInChildren<SpriteRenderer>();
        int layer = r ? r->SortingLayerIndex() : -1;
        int order = r ? r->sortingOrder : 0;
        bool above = !best || layer > bestLayer || (layer == bestLayer && order > bestOrder) ||
                     (layer == bestLayer && order == bestOrder && o->id() > bestId);
        if (above) best = c, bestLayer = layer, bestOrder = order, bestId = o->id();
    }
    return best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world) const {
    for (Collider2D* c : const_cast<Engine&>(engine_).Registry<Collider2D>())
        if (Live(c) && c->OverlapPoint(world)) return c;
    return nullptr;
}

}  // namespace engine
