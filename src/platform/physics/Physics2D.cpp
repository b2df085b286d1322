#include "platform/physics/Physics2D.h"

#include <algorithm>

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
    // The colliders in last step's order along x: nearly sorted already, so an insertion sort
    // puts them right in about one pass. A collider added or removed restarts from the list.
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

    std::vector<std::uint64_t> now;
    std::vector<std::pair<Collider2D*, Collider2D*>> entered;
    auto test = [&](const LiveCollider& a, const LiveCollider& b) {
        if (a.shape.max.y <= b.shape.min.y || b.shape.max.y <= a.shape.min.y) return;
        if (a.collider->gameObject() == b.collider->gameObject()) return;
        if (!ShapesOverlap(a.shape, b.shape)) return;
        std::uint64_t key = PairKey(a.collider->ColliderId(), b.collider->ColliderId());
        now.push_back(key);
        if (!std::binary_search(touching_.begin(), touching_.end(), key)) entered.emplace_back(a.collider, b.collider);
    };
    // Only pairs with a trigger count: a trigger looks at everything after it along x, any
    // other collider only at the triggers after it. Each pair is met once, by its first member.
    std::vector<std::uint32_t>& triggers = triggers_;
    triggers.clear();
    for (std::uint32_t i = 0; i < live.size(); ++i)
        if (live[i].trigger) triggers.push_back(i);
    std::size_t nextTrigger = 0;
    for (std::size_t i = 0; i < live.size(); ++i) {
        const LiveCollider& a = live[i];
        const float maxX = a.shape.max.x;
        while (nextTrigger < triggers.size() && triggers[nextTrigger] <= i) ++nextTrigger;
        if (a.trigger) {
            for (std::size_t j = i + 1; j < live.size() && live[j].shape.min.x < maxX; ++j) test(a, live[j]);
        } else {
            for (std::size_t k = nextTrigger; k < triggers.size() && live[triggers[k]].shape.min.x < maxX; ++k)
                test(a, live[triggers[k]]);
        }
    }
    std::sort(now.begin(), now.end());

    // Pairs that ended: both colliders still exist and are live, but no longer overlap.
    std::vector<std::pair<Collider2D*, Collider2D*>> exited;
    if (!touching_.empty()) {
        std::vector<std::uint64_t> gone;
        std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(), std::back_inserter(gone));
        if (!gone.empty()) {
            std::vector<std::pair<std::uint32_t, Collider2D*>> ids;
            for (const auto& e : live) ids.emplace_back(e.collider->ColliderId(), e.collider);
            std::sort(ids.begin(), ids.end());
            auto lookup = [&](std::uint32_t id) -> Collider2D* {
                auto it = std::lower_bound(ids.begin(), ids.end(), std::make_pair(id, static_cast<Collider2D*>(nullptr)));
                return it != ids.end() && it->first == id ? it->second : nullptr;
            };
            for (std::uint64_t key : gone) {
                Collider2D* a = lookup(static_cast<std::uint32_t>(key >> 32));
                Collider2D* b = lookup(static_cast<std::uint32_t>(key & 0xffffffffu));
                if (a && b) exited.emplace_back(a, b);
            }
        }
    }
    touching_.swap(now);

    for (auto& [a, b] : entered) {
        Dispatch(a->gameObject(), *b, true);
        Dispatch(b->gameObject(), *a, true);
    }
    for (auto& [a, b] : exited) {
        Dispatch(a->gameObject(), *b, false);
        Dispatch(b->gameObject(), *a, false);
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
