// Turning a page of the collection book on its real scene: sixteen figures of nine slices
// each given their sprites and tints. Warm: every page has been seen once, so the slices'
// pictures are loaded already (the case of a player leafing back and forth). Cold: the first
// turn to each page in a fresh run, the pictures read from disk.
#include <benchmark/benchmark.h>

#include <memory>

#include "collection/Almanix.h"
#include "collection/Pagina.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"

namespace {

using namespace engine;

struct Book {
    std::unique_ptr<Resources> resources;
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> engine;
    Almanix* almanix = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;

    Book() {
        RegisterGameComponents();
        resources = std::make_unique<Resources>(Resources::DefaultRoots());
        for (int n = 1; n <= 151; n += 2) store.SetString(keys::Zorblin(n), "true");
        EngineOptions o;
        o.resources = resources.get();
        o.store = &store;
        engine = std::make_unique<Engine>(o);
        engine->LoadSceneNow("Almanix");
        engine->Frame(Engine::kFixedStep);
        almanix = GameObject::Find("Almanix")->GetComponent<Almanix>();
        left = GameObject::Find("ButtonLeft");
        right = GameObject::Find("ButtonRight");
    }
    // One page on, or back at the last page, as a player leafing through would.
    void Turn(bool& forward) {
        int page = GameObject::Find("Pagina1")->GetComponent<Pagina>()->numPagina;
        if (page == almanix->MaxPagina()) forward = false;
        if (page == 0) forward = true;
        almanix->TurnPage(forward ? right : left);
    }
};

void BM_TurnPageWarm(benchmark::State& state) {
    Book book;
    bool forward = true;
    for (int i = 0; i < 2 * (book.almanix->MaxPagina() + 1); ++i) book.Turn(forward);
    for (auto _ : state) {
        book.Turn(forward);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TurnPageWarm)->Unit(benchmark::kMicrosecond);

void BM_TurnPageCold(benchmark::State& state) {
    std::unique_ptr<Book> book;
    int turned = 0;
    bool forward = true;
    for (auto _ : state) {
        if (!book || turned == book->almanix->MaxPagina()) {
            state.PauseTiming();
            book.reset();
            book = std::make_unique<Book>();
            turned = 0;
            forward = true;
            state.ResumeTiming();
        }
        book->Turn(forward);
        ++turned;
    }
}
BENCHMARK(BM_TurnPageCold)->Unit(benchmark::kMicrosecond);

}  // namespace
