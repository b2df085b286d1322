// The puzzle's budget: one fixed step of the real "Puzzle" scene while the pieces scramble
// (50 µs). The scene runs in the puzzle edition after the menu, its play button pressed; each
// iteration is one frame holding one fixed step, ticks and waits alike.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/store/KeyStore.h"
#include "puzzle/ButtonPlayPuzzle.h"
#include "puzzle/Puzzle.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"

using namespace engine;

namespace {

void BM_PuzzleFixedStepWhileScrambling(benchmark::State& state) {
    Log::SetStderrLevel(LogLevel::Error);
    RegisterGameComponents();
    GameManager::SetEditionSettings("vexlo");
    LocalAdNetwork::Default().SetFill(false);
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    EngineOptions o;
    o.resources = &resources;
    o.store = &store;
    auto e = std::make_unique<Engine>(o);
    if (!e->LoadSceneNow("Splash") || !(e->Frame(Engine::kFixedStep), e->LoadSceneNow("Puzzle"))) {
        state.SkipWithError("the scenes did not load");
        return;
    }
    Puzzle* p = GameObject::Find("BoxPuzzle")->GetComponent<Puzzle>();
    auto* button = GameObject::Find("ButtonPlayPuzzle")->GetComponent<ButtonPlayPuzzle>();
    for (int i = 0; i < 50 * 5 && !(button->Enabled() && !p->showPanelBlack); ++i) e->Frame(Engine::kFixedStep);
    button->OnMouseDown();
    for (int i = 0; i < 50; ++i) e->Frame(Engine::kFixedStep);
    if (!p->startPuzzle) {
        state.SkipWithError("the puzzle does not scramble");
        return;
    }
    for (auto _ : state) e->Frame(Engine::kFixedStep);
    e.reset();
    GameManager::SetEditionSettings("");
}
BENCHMARK(BM_PuzzleFixedStepWhileScrambling)->Unit(benchmark::kMicrosecond);

}  // namespace
