// The card edition killed at the very commit of a won game's record: on disk the win is all
// there (creature, counters, next level, remembered targets cleared) or not at all.
#ifdef ZT_KILLABLE_DRUMLET
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kWin = R"(set-key string GDPR 0
ads fill off
frames 1
tap ButtonPlay
wait-scene Cards 3
play-cards win
wait 2
)";

// The set is empty both when the store can't be opened and when it holds no keys, so a caller
// needs one key it expects in every case to tell a lost store from an unrecorded win.
std::set<std::string> StoredKeys(const std::string& path) {
    std::set<std::string> names;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return names;
    sqlite3_stmt* st = nullptr;
    // A failed prepare leaves st null: the loop is skipped and finalizing null does nothing.
    sqlite3_prepare_v2(db, "SELECT name FROM keys", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) names.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return names;
}

TEST(KilledCardsWin, TheWonGamesRecordIsAllOrNothing) {
    struct Case {
        const char* hook;
        bool recorded;
    };
    for (const Case& c : {Case{"before:NumeroFase", false}, Case{"after:NumeroFase", true}}) {
        SCOPED_TRACE(c.hook);
        std::string dir = (fs::temp_directory_path() / "zt-killed-cards-XXXXXX").string();
        // mkdtemp replaces the six X's inside dir itself, so the paths built below use the created
        // directory.
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        std::ofstream(dir + "/win.play") << kWin;
        // exec puts the game in the shell's place, so its SIGKILL reaches the status as a signal;
        // a shell left waiting could report a plain exit code of 137 instead.
        std::string cmd = "cd '" + dir + "' && exec env SDL_AUDIODRIVER=dummy ZT_STORE_KILL='" + c.hook + "' '" +
                          ZT_KILLABLE_DRUMLET + "' --headless --seed 1 --clock '2026-12-23 10:00' --data-dir '" + dir +
                          "/store' --script '" + dir + "/win.play' >'" + dir + "/out.log' 2>&1";
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended with " << status;
        const std::set<std::string> keys = StoredKeys(dir + "/store/store.db");
        // With seed 1 level 1's target is creature 43.
        for (const char* k : {"43", "QTD43", "TOTALZRB", "QTDCARDSWIN", "LASTZRBWINNED", "NumeroFase"})
            EXPECT_EQ(keys.count(k) == 1, c.recorded) << k;
        // This key goes the other way: present until the win's commit removes it.
        EXPECT_EQ(keys.count("LASTCHOOSEDZRB1") == 1, !c.recorded);
        // Expected in both cases, which also proves that the store was really read.
        EXPECT_EQ(keys.count("QTDCARDSPLAYED"), 1u);
        std::error_code ignored;
        // A failed ASSERT returns before this, leaving out.log to look at.
        fs::remove_all(dir, ignored);
    }
}

}  // namespace
#endif
