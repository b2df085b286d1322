// The battle's budget: one fixed step of the real "Battle" scene while the boss's beam is on
// (wings held, the beam flickering, the ice on the player, the barrel swinging), 50 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/Battle.h"
#include "battle/Glacor.h"
#include "battle/ShotArt.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"

using namespace engine;

namespace {

void BM_BattleFixedStepDuringTheBeam(benchmark::State& state) {
    Log::SetStderrLevel(LogLevel::Error);
    RegisterGameComponents();
    Resources res(Resources::DefaultRoots());
    KeyStore store(":memory:");
    EngineOptions o;
    o.resources = &res;
    o.store = &store;
    Engine e(o);
    if (!e.LoadSceneNow("Battle")) {
        state.SkipWithError("no Battle scene");
        return;
    }
    Glacor* boss = Glacor::Find();
    ShotArt* beam = boss ? boss->shotObject->GetComponent<ShotArt>() : nullptr;
    if (!beam) {
        state.SkipWithError("no boss or beam");
        return;
    }
    beam->timeShooting = 1e6f;  // the beam stays on for the whole measurement
    for (int i = 0; i < 5000 && !boss->shooting; ++i) e.Frame(Engine::kFixedStep);
    if (!boss->shooting) {
        state.SkipWithError("the boss never fired");
        return;
    }
    for (auto _ : state) e.RunFixedStep();
    state.counters["shooting"] = boss->shooting ? 1 : 0;
}
BENCHMARK(BM_BattleFixedStepDuringTheBeam)->Unit(benchmark::kMicrosecond);

}  // namespace
