// The physics step at 100, 1,000 and 3,000 colliders spread at the same density over a
// square that grows with them (about a stage's crowding, a fifth of them triggers, drifting),
// so that a step whose cost per collider grows with their number shows it. Reports the time
// per collider and the heap allocations per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/AllocationCount.h"

using namespace engine;

namespace {

void BM_PhysicsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine e;
    std::mt19937 random(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const float side = std::sqrt(static_cast<float>(count)) * 0.8f;  // about 1.5 colliders a square unit
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < count; ++i) {
        GameObject* o = e.CreateObject("C" + std::to_string(i));
        o->transform().SetPosition({uniform(0, side), uniform(0, side), 0});
        o->transform().SetEulerAngles({0, 0, uniform(0, 90)});
        Collider2D* c = nullptr;
        if (i % 2) {
            auto* circle = o->AddComponent<CircleCollider2D>();
            circle->radius = uniform(0.1f, 0.3f);
            c = circle;
        } else {
            auto* box = o->AddComponent<BoxCollider2D>();
            box->size = {uniform(0.2f, 0.6f), uniform(0.2f, 0.6f)};
            c = box;
        }
        c->isTrigger = i % 5 == 0;
        auto* body = o->AddComponent<Rigidbody2D>();
        body->gravityScale = 0;
        body->velocity = {uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f)};
        bodies.push_back(body);
    }
    e.RunFixedStep();  // Start, and the first contacts
    long steps = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // Back and forth, so that the crowd keeps its density however long it runs.
        if (++steps % 100 == 0)
            for (Rigidbody2D* b : bodies) b->velocity = b->velocity * -1.0f;
        const std::uint64_t before = testing_support::AllocationCount();
        e.Physics().Step(0.02f);
        allocations += testing_support::AllocationCount() - before;
    }
    state.counters["colliders"] = count;
    state.counters["per_collider"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStep)->ArgName("colliders")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
