// The stored keys' budgets: a write (committed to a real file) and reads from the mirror.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/KeyStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh temp folder, removed afterwards; 200 keys, about what a game keeps.
struct TempStore {
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "zt-keybench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        store = std::make_unique<engine::KeyStore>(dir + "/keys.db");
        for (int i = 0; i < 200; ++i) store->SetInt("QTD" + std::to_string(i), i);
        store->SetString("Muito Raros", "Médios");
    }
    ~TempStore() {
        store.reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string dir;
    std::unique_ptr<engine::KeyStore> store;
};

void BM_WriteInt(benchmark::State& state) {
    TempStore t;
    const std::string key = "QTD25";
    std::int32_t value = 0;
    for (auto _ : state) t.store->SetInt(key, ++value);
}
BENCHMARK(BM_WriteInt)->Repetitions(9)->ReportAggregatesOnly(true);

// A creature's record with its counters and the stage save's egg keys: ten keys, one commit.
void BM_TenKeyCommit(benchmark::State& state) {
    TempStore t;
    std::int32_t value = 0;
    for (auto _ : state) {
        ++value;
        t.store->BeginBatch();
        t.store->SetString("25", "true");
        t.store->SetInt("QTD25", value);
        t.store->SetInt("TOTALZRB", value);
        t.store->SetInt("TOTALEGGSOPENED", value);
        for (int n = 1; n <= 6; ++n) t.store->SetInt("Egg0" + std::to_string(n) + "Zrb", value + n);
        t.store->EndBatch();
    }
}
BENCHMARK(BM_TenKeyCommit)->Repetitions(9)->ReportAggregatesOnly(true);

// Opening the store as the game does at every start: WAL, the full integrity check, every key
// read into the mirror. Arg: the keys held (200 is a game after some stages, 600 a long one).
void BM_OpenWithFullCheck(benchmark::State& state) {
    TempStore t;
    for (int i = 200; i < state.range(0); ++i) t.store->SetString(std::to_string(i), "true");
    t.store.reset();
    const std::string file = t.dir + "/keys.db";
    for (auto _ : state) {
        engine::KeyStore store(file);
        benchmark::DoNotOptimize(store.GetInt("QTD25"));
    }
    state.counters["file_kB"] = static_cast<double>(fs::file_size(file)) / 1024;
}
BENCHMARK(BM_OpenWithFullCheck)->Arg(200)->Arg(600)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadInt(benchmark::State& state) {
    TempStore t;
    const std::string key = "QTD25";
    for (auto _ : state) benchmark::DoNotOptimize(t.store->GetInt(key));
}
BENCHMARK(BM_ReadInt)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ReadString(benchmark::State& state) {
    TempStore t;
    const std::string key = "Muito Raros";
    for (auto _ : state) benchmark::DoNotOptimize(t.store->GetString(key));
}
BENCHMARK(BM_ReadString)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
