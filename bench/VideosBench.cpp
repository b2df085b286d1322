// The rewards scene's budgets: creating the scene from its file to its first frame (what a
// player waits for behind the black panel), and a second of it with the play button pulsing.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

struct RewardsWorld {
    RewardsWorld() {
        RegisterGameComponents();
        Log::SetStderrLevel(LogLevel::Error);
        GameManager::SetEditionSettings("quorvia");
        store.SetString(keys::Gdpr, "0");
        // A milestone not yet collected: the button pulses from the start.
        store.SetInt(keys::VideosWatched, 15);
        store.SetInt(keys::LastVideoEgg, 5);
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        e = std::make_unique<Engine>(o);
        e->LoadSceneNow("Splash");
        e->Frame(1.0 / 60);
        LocalAdNetwork::Default().SetFill(false);
    }
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
};

void BM_VideosSceneToItsFirstFrame(benchmark::State& state) {
    RewardsWorld w;
    for (auto _ : state) {
        w.e->LoadSceneNow("Videos");
        w.e->Frame(1.0 / 60);
    }
}
BENCHMARK(BM_VideosSceneToItsFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_VideosSecondOfPulse(benchmark::State& state) {
    RewardsWorld w;
    w.e->LoadSceneNow("Videos");
    for (auto _ : state)
        for (int i = 0; i < 60; ++i) w.e->Frame(1.0 / 60);
}
BENCHMARK(BM_VideosSecondOfPulse)->Unit(benchmark::kMicrosecond);

}  // namespace
