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
    struct Entry {
        Collider2D* collider;
        WorldShape shape;
    };
    std::vector<Entry> live;
    for (Collider2D* c : engine_.Registry<Collider2D>())
        if (Live(c)) live.push_back({c, c->Shape()});
    std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) { return a.shape.min.x < b.shape.min.x; });

    std::vector<std::uint64_t> now;
    std::vector<std::pair<Collider2D*, Collider2D*>> entered;
    for (std::size_t i = 0; i < live.size(); ++i) {
        const Entry& a = live[i];
        for (std::size_t j = i + 1; j < live.size() && live[j].shape.min.x < a.shape.max.x; ++j) {
            const Entry& b = live[j];
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (a.collider->gameObject() == b.collider->gameObject()) continue;
            if (!ShapesOverlap(a.shape, b.shape)) continue;
            std::uint64_t key = PairKey(a.collider->ColliderId(), b.collider->ColliderId());
            now.push_back(key);
            if (!std::binary_search(touching_.begin(), touching_.end(), key)) entered.emplace_back(a.collider, b.collider);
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
            for (const Entry& e : live) ids.emplace_back(e.collider->ColliderId(), e.collider);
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
