// The product in a real window under Xvfb, as a player's machine runs it where vsync does not
// hold the frames back: frames and CPU per second of a window left on the menu; the peak memory
// of a tour of Quorvia G2's collection book, every page and back, and its page turns' frame
// times (clicks by xdotool; the window logs every frame over 33 ms). Each figure is
// measured for this build and, when ZT_BEFORE_PRODUCTS names another build's product folder,
// for that build in the same run, one after the other ("now" and "before").
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

pid_t Spawn(const std::vector<std::string>& args, const std::string& out) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// CPU seconds a process (all its threads) has used so far, from /proc.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A virtual display of its own, 1280 x 1024 as Xvfb's default, for the life of the object.
struct VirtualDisplay {
    VirtualDisplay() {
        for (int n = 170; n < 220 && name.empty(); ++n)
            if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) name = ":" + std::to_string(n);
        if (name.empty()) return;
        pid = Spawn({"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}, "/dev/null");
        for (int i = 0; i < 100 && !std::filesystem::exists("/tmp/.X11-unix/X" + name.substr(1)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ~VirtualDisplay() {
        if (pid) kill(pid, SIGTERM), Wait(pid);
    }
    bool Ok() const { return pid != 0; }
    std::string name;
    pid_t pid = 0;
};

std::string Products(bool before) {
    if (!before) return std::filesystem::path(ZT_QUORVIA_BIN).parent_path().string();
    const char* dir = std::getenv("ZT_BEFORE_PRODUCTS");
    return dir ? dir : "";
}

std::string FreshDataDir() {
    char pattern[] = "/tmp/zt-window-XXXXXX";
    return mkdtemp(pattern);
}

// The window's own count of its frames a second, which it logs when it closes; -1 if none.
double LoggedFrameRate(const std::string& dataDir) {
    std::ifstream log(dataDir + "/game.log");
    std::string line;
    double rate = -1;
    static const std::regex pattern("window: ([0-9]+) frames in ([0-9.]+) s");
    std::smatch m;
    while (std::getline(log, line))
        if (std::regex_search(line, m, pattern)) rate = std::stod(m[1]) / std::stod(m[2]);
    return rate;
}

long PeakRssKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void Click(const std::string& window, int x, int y) {
    Wait(Spawn({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"}, "/dev/null"));
}

std::string FindWindow(const std::string& title, const std::string& dir) {
    for (int i = 0; i < 100; ++i) {
        Wait(Spawn({"xdotool", "search", "--onlyvisible", "--name", title}, dir + "/window.txt"));
        std::ifstream in(dir + "/window.txt");
        std::string id;
        if (std::getline(in, id) && !id.empty()) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

// The consent question of a first visit answered "No" by clicks (that visit shows no
// advertising, so nothing covers the menu).
void AnswerConsent(const std::string& window) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Click(window, 371, 649);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Click(window, 270, 650);  // "OK" under the answer's words
}

// Points the game at the benchmark's own display, silent; false (the benchmark skipped) without Xvfb.
bool UseDisplay(benchmark::State& state, const VirtualDisplay& display) {
    if (!display.Ok()) {
        state.SkipWithError("no Xvfb");
        return false;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("DISPLAY", display.name.c_str(), 1);
    return true;
}

// The menu, left alone for `seconds` after its consent question is answered and a second and
// a half to settle.
void BM_IdleMenuWindow(benchmark::State& state, bool before) {
    const std::string products = Products(before);
    VirtualDisplay display;
    if (!UseDisplay(state, display)) return;
    const double seconds = 6;
    double cores = 0, rate = 0, xvfbCores = 0;
    for (auto _ : state) {
        const std::string dir = FreshDataDir();
        // A player who has seen the tutorial, on a first visit.
        std::FILE* script = std::fopen((dir + "/setup.play").c_str(), "w");
        std::fputs("set-key int Tutorial 1\n", script);
        std::fclose(script);
        Wait(Spawn({products + "/quorvia", "--headless", "--data-dir", dir, "--script", dir + "/setup.play"}, "/dev/null"));
        const pid_t game = Spawn({products + "/quorvia", "--data-dir", dir}, dir + "/out.txt");
        AnswerConsent(FindWindow("Quorvia", dir));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const auto start = std::chrono::steady_clock::now();
        const double cpu0 = CpuSeconds(game), xvfb0 = CpuSeconds(display.pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cores = (CpuSeconds(game) - cpu0) / wall;
        xvfbCores = (CpuSeconds(display.pid) - xvfb0) / wall;
        kill(game, SIGTERM);  // SDL turns it into a quit: the window logs its frames
        Wait(game);
        rate = LoggedFrameRate(dir);
        std::filesystem::remove_all(dir);
        if (rate < 0) state.SkipWithError("the window logged no frame count");
    }
    state.counters["cpu_cores"] = cores;
    state.counters["frames_per_second"] = rate;
    state.counters["xvfb_cores"] = xvfbCores;
}

// The book of a player who has found every creature: opened from the menu, each of its sixteen
// pages turned to and then back to the first, half a second a page.
void BM_BookTourWindow(benchmark::State& state, bool before) {
    const std::string products = Products(before);
    VirtualDisplay display;
    if (!UseDisplay(state, display)) return;
    double peakMb = 0, slowest = 0, slow = 0, turns = 0;
    for (auto _ : state) {
        const std::string dir = FreshDataDir();
        std::ofstream setup(dir + "/setup.play");
        setup << "set-key int Tutorial 1\n";
        for (int n = 1; n <= 250; ++n) setup << "set-key string " << n << " true\n";
        setup.close();
        Wait(Spawn({products + "/quorvia-g2", "--headless", "--data-dir", dir, "--script", dir + "/setup.play"}, "/dev/null"));
        const pid_t game = Spawn({products + "/quorvia-g2", "--data-dir", dir}, dir + "/out.txt");
        const std::string window = FindWindow("Quorvia G2", dir);
        AnswerConsent(window);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // The window is 540 x 960 on Xvfb's screen: three quarters of the view's pixels.
        Click(window, 412, 750);  // the book's button on the menu
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        for (int side : {450, 90}) {  // the right arrow 15 times, then the left
            for (int i = 0; i < 15; ++i) {
                Click(window, side, 750);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        peakMb = static_cast<double>(PeakRssKb(game)) / 1024.0;
        kill(game, SIGTERM);
        Wait(game);
        // The turns' frames: those of the book after its first half second.
        std::ifstream log(dir + "/game.log");
        std::string line;
        static const std::regex pattern("took ([0-9.]+) ms \\(Almanix, its frame ([0-9]+)\\)");
        std::smatch m;
        slowest = 0, slow = 0;
        while (std::getline(log, line)) {
            if (!std::regex_search(line, m, pattern) || std::stol(m[2]) <= 30) continue;
            slowest = std::max(slowest, std::stod(m[1]));
            ++slow;
        }
        turns = 30;
        if (LoggedFrameRate(dir) < 0) state.SkipWithError("the window logged no frame count");
        std::filesystem::remove_all(dir);
    }
    state.counters["peak_MB"] = peakMb;
    state.counters["turns"] = turns;
    state.counters["turn_frames_over_33ms"] = slow;
    state.counters["slowest_turn_frame_ms"] = slowest;
}

const bool registered = [] {
    for (bool before : {false, true}) {
        if (Products(before).empty()) continue;
        const std::string label = before ? "before" : "now";
        benchmark::RegisterBenchmark(("BM_IdleMenuWindow/" + label).c_str(), BM_IdleMenuWindow, before)
            ->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
        benchmark::RegisterBenchmark(("BM_BookTourWindow/" + label).c_str(), BM_BookTourWindow, before)
            ->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
    }
    return true;
}();

}  // namespace
