// The memory cards' budget: one fixed step of the real "Cards" scene while all 25 cards turn
// (each card's step of the turn, its figure's sway, the board's rules). The turn is started
// again whenever it ends, so every measured step is a turning one. Budget: 50 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "cards/Cards.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"

using namespace engine;

namespace {

void BM_CardsFixedStepWhileAllCardsTurn(benchmark::State& state) {
    RegisterGameComponents();
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    EngineOptions o;
    o.resources = &resources;
    o.store = &store;
    o.seed = 1;
    Engine e(o);
    e.CreateObject("GameManager")->AddComponent<GameManager>()->drumlet = true;
    if (!e.LoadSceneNow("Cards")) {
        state.SkipWithError("the Cards scene does not load");
        return;
    }
    Cards* board = nullptr;
    for (int i = 0; i < 60 * 10 && !(board && board->turningAllCards); ++i) {
        e.Frame(1.0 / 60);
        board = Cards::Find();
    }
    if (!board || !board->turningAllCards) {
        state.SkipWithError("the cards never turned");
        return;
    }
    for (auto _ : state) {
        if (!board->turningAllCards) {
            board->hourIniShow = 0;  // no turn face down in between: face up again at once
            board->turningAllCards = board->turningAllCardsFace = true;
        }
        e.RunFixedStep();
    }
}
BENCHMARK(BM_CardsFixedStepWhileAllCardsTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
