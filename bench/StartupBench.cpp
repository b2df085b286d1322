// The real product in a child process: start-up to its first drawn frame (written as a
// screenshot), the peak resident memory of a headless run, and a whole stage played.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
    int status = -1;
    long maxRssKb = 0;
};

ChildRun Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    ChildRun r;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return r;
    struct rusage usage {};
    int status = 0;
    wait4(pid, &status, 0, &usage);
    r.status = status;
    r.maxRssKb = usage.ru_maxrss;
    return r;
}

std::string DataDir() {
    char pattern[] = "/tmp/zt-startup-XXXXXX";
    return mkdtemp(pattern);
}

// Runs quorvia headless for `frames` frames and writes the last one, each iteration a fresh
// process on a fresh store (a first start: the store is created, the consent panel shows);
// reports the peak resident memory of the last run.
void RunProduct(benchmark::State& state, const char* frames) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string dir = DataDir();
    long rss = 0;
    for (auto _ : state) {
        ChildRun r = Run({ZT_QUORVIA_BIN, "--headless", "--seed", "1", "--fresh-data", "--data-dir", dir, "--frames",
                          frames, "--screenshot", dir + "/frame.png"});
        if (r.status != 0) state.SkipWithError("quorvia failed");
        rss = r.maxRssKb;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(rss) / 1024.0;
}

void BM_StartToFirstDrawnFrame(benchmark::State& state) { RunProduct(state, "1"); }
BENCHMARK(BM_StartToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Ten seconds of play in the menu, then the frame drawn, with no window.
void BM_HeadlessRunPeakMemory(benchmark::State& state) { RunProduct(state, "600"); }
BENCHMARK(BM_HeadlessRunPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The whole of stage 1 played by its playtest script: ten eggs with real taps, the panel.
void BM_WholeStage1Playtest(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string dir = DataDir();
    for (auto _ : state) {
        ChildRun r = Run({ZT_QUORVIA_BIN, "--headless", "--seed", "1", "--fresh-data", "--data-dir", dir,
                          "--clock", "2026-12-23 10:00", "--script", ZT_PLAYTESTS "/stage1-whole.play"});
        if (r.status != 0) state.SkipWithError("the playtest failed");
    }
}
BENCHMARK(BM_WholeStage1Playtest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
