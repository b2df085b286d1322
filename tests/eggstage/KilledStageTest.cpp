// The real game killed at exact store writes while it records a stage's creatures, then
// started again on the same data: it plays the stage to its end and the stored keys agree.
#ifdef ZT_KILLABLE_QUORVIA
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// The stage's first run: stage 12 from the menu, tapped until the store kills the game.
constexpr const char* kFirstRun = R"(set-key string GDPR 0
ads fill off
set-key int NumeroFase 12
frames 1
tap ButtonPlay
wait-scene Gameplay 3
wait 1
tap-until BigEgg NumeroFase 13 0.5 300
)";
// The next start plays the stage (restored or afresh) to its end.
constexpr const char* kNextRun = R"(ads fill off
frames 1
tap ButtonPlay
wait-scene Gameplay 3
wait 1
tap-until BigEgg NumeroFase 13 0.5 300
)";

struct Row {
    int kind;
    std::string text;
    long long number;
};

std::map<std::string, Row> ReadStore(const std::string& path) {
    std::map<std::string, Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, kind, value FROM keys", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            Row{sqlite3_column_int(st, 1), text ? text : "", sqlite3_column_int64(st, 2)};
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

bool AllDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// Every found creature counted, every count a found creature, no creature 0, the totals the sums.
void ExpectConsistent(const std::map<std::string, Row>& keys) {
    long long sum = 0;
    for (const auto& [name, row] : keys) {
        if (AllDigits(name)) {
            EXPECT_NE(name, "0");
            EXPECT_EQ(row.text, "true") << name;
            auto count = keys.find("QTD" + name);
            ASSERT_NE(count, keys.end()) << "creature " << name << " found but not counted";
            EXPECT_GE(count->second.number, 1) << name;
        } else if (name.rfind("QTD", 0) == 0 && AllDigits(name.substr(3))) {
            EXPECT_NE(name, "QTD0");
            EXPECT_TRUE(keys.count(name.substr(3))) << name << " counted but not found";
            sum += row.number;
        }
    }
    auto total = keys.find("TOTALZRB");
    ASSERT_NE(total, keys.end());
    EXPECT_EQ(total->second.number, sum);
    EXPECT_EQ(keys.at("TOTALEGGSOPENED").number, sum);
}

int RunGame(const std::string& data, const std::string& script, const std::string& killAt) {
    // Built by appending: g++ 12 warns falsely of bounds on chains of "a" + s + "b".
    std::string cmd = "cd '";
    cmd.append(data).append("' && exec env SDL_AUDIODRIVER=dummy");
    if (!killAt.empty()) cmd.append(" ZT_STORE_KILL='").append(killAt).append("'");
    cmd.append(" '").append(ZT_KILLABLE_QUORVIA).append("' --headless --seed 1 --clock '2026-12-23 10:00' --data-dir '");
    cmd.append(data).append("/store' --script '").append(script).append("' >'").append(data).append("/out.log' 2>&1");
    return std::system(cmd.c_str());
}

TEST(KilledStage, TheNextStartPlaysOnAndTheStoredKeysAgree) {
    struct Case {
        const char* where;
        const char* hook;
    };
    const Case cases[] = {
        {"inside the first stage save", "before:Egg02Visible:1"},
        {"inside the fourth stage save", "before:Egg07Zrb:4"},
        {"between the last egg's save and its clearing", "after:BackgroundSave:10"},
        {"inside the third creature's record", "before:TOTALZRB:3"},
        {"inside the last creature's record", "before:TOTALEGGSOPENED:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " (" + c.hook + ")");
        std::string dir = (fs::temp_directory_path() / "zt-killed-XXXXXX").string();
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        std::ofstream(dir + "/first.play") << kFirstRun;
        std::ofstream(dir + "/next.play") << kNextRun;

        int status = RunGame(dir, dir + "/first.play", c.hook);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "first run ended with " << status;
        status = RunGame(dir, dir + "/next.play", "");
        std::ifstream log(dir + "/out.log");
        std::string text((std::istreambuf_iterator<char>(log)), {});
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "next run ended with " << status << "\n" << text;

        auto keys = ReadStore(dir + "/store/store.db");
        ExpectConsistent(keys);
        EXPECT_EQ(keys.at("NumeroFase").number, 13);
        // A stage is ten creatures, whatever was lost to the kill: never a phantom eleventh.
        EXPECT_EQ(keys.at("TOTALZRB").number % 10, 0);
        EXPECT_FALSE(keys.count("GameplaySaves"));
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
}

}  // namespace
#endif
