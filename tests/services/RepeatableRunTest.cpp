// One headless run, repeated: the same seed, clock and script give the same stored keys, the
// same analytics log and the same game log (timestamps aside), ten runs at once on a busy
// machine. The SDK stand-ins' threads answer at fixed points of the frame, so nothing here
// may depend on how the threads are scheduled.
#ifdef ZT_QUORVIA_BINARY
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string DumpStore(const std::string& path) {
    std::string out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "unreadable";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, kind, quote(value) FROM keys ORDER BY name", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 3; ++c) out += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + (c < 2 ? "|" : "\n");
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// The game log without its timestamps and with the run's own folder named the same.
std::string GameLog(const std::string& path, const std::string& dir) {
    std::istringstream in(ReadFile(path));
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.size() > 20 && line[4] == '-' && line[13] == ':') line = line.substr(20);
        for (std::size_t at; (at = line.find(dir)) != std::string::npos;) line.replace(at, dir.size(), "DIR");
        out += line + "\n";
    }
    return out;
}

struct Outcome {
    int status = -1;
    std::string keys, analytics, log;
};

// The consent answered and closed at once; with a yes, a stage begun and left for the menu;
// with a no, the run ends a minute later.
std::string Script(const char* answer) {
    std::string s = std::string("ads fill off\nframes 1\nwait 1\ntap ") + answer + "\nframes 3\ntap ButtonGDPRClose\n";
    if (std::string(answer) == "ButtonGDPRNo") return s + "wait 60\n";
    // The tutorial of a first play seen, so that play leads straight into the stage.
    return s + "wait 5\nset-key int Tutorial 1\ntap ButtonPlay\nwait-scene Gameplay 3\nwait 1\n"
               "tap-until BigEgg TOTALZRB 2 0.5 120\nwait 2\nload-scene Splash\nwait 3\n"
               "tap ButtonPlay\nwait-scene Gameplay 3\nwait 2\n";
}

TEST(RepeatableRun, TenRunsAtOnceOnABusyMachineGiveTheSameKeysAndLogs) {
    // Keep every core busy while the runs go.
    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
        busy.emplace_back([&] {
            volatile unsigned long x = 0;
            while (!stop) x = x + 1;
        });
    for (const char* answer : {"ButtonGDPRNo", "ButtonGDPRYes"}) {
        SCOPED_TRACE(answer);
        std::string root = (fs::temp_directory_path() / "zt-repeat-XXXXXX").string();
        ASSERT_NE(::mkdtemp(root.data()), nullptr);
        std::ofstream(root + "/run.play") << Script(answer);
        std::vector<pid_t> pids;
        for (int i = 0; i < 10; ++i) {
            std::string dir = root + "/" + std::to_string(i);
            fs::create_directories(dir);
            pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                std::string out = dir + "/out.txt";
                ::freopen(out.c_str(), "w", stdout);
                ::freopen(out.c_str(), "a", stderr);
                ::setenv("SDL_AUDIODRIVER", "dummy", 1);
                ::execl(ZT_QUORVIA_BINARY, ZT_QUORVIA_BINARY, "--headless", "--seed", "7", "--clock", "2026-12-23 21:30",
                        "--data-dir", dir.c_str(), "--script", (root + "/run.play").c_str(), nullptr);
                ::_exit(127);
            }
            pids.push_back(pid);
        }
        std::vector<Outcome> runs;
        for (int i = 0; i < 10; ++i) {
            Outcome o;
            ::waitpid(pids[static_cast<std::size_t>(i)], &o.status, 0);
            std::string dir = root + "/" + std::to_string(i);
            o.keys = DumpStore(dir + "/store.db");
            o.analytics = ReadFile(dir + "/analytics.jsonl");
            o.log = GameLog(dir + "/game.log", dir);
            EXPECT_TRUE(WIFEXITED(o.status) && WEXITSTATUS(o.status) == 0) << ReadFile(dir + "/out.txt");
            runs.push_back(o);
        }
        for (int i = 1; i < 10; ++i) {
            EXPECT_EQ(runs[static_cast<std::size_t>(i)].keys, runs[0].keys) << "run " << i;
            EXPECT_EQ(runs[static_cast<std::size_t>(i)].analytics, runs[0].analytics) << "run " << i;
            EXPECT_EQ(runs[static_cast<std::size_t>(i)].log, runs[0].log) << "run " << i;
        }
        // The settings reach the service whatever the answer; the stage's events only with a yes.
        const std::string& a = runs[0].analytics;
        EXPECT_NE(a.find("\"call\":\"SetUserId\""), std::string::npos) << a;
        EXPECT_NE(a.find("\"call\":\"SetSessionTimeout\""), std::string::npos) << a;
        const bool yes = std::string(answer) == "ButtonGDPRYes";
        EXPECT_EQ(a.find("\"call\":\"LogEvent\"") != std::string::npos, yes) << a;
        if (yes) {
            EXPECT_EQ(runs[0].log.find("collection is off"), std::string::npos) << runs[0].log;
        }
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    stop = true;
    for (auto& t : busy) t.join();
}

}  // namespace
#endif
