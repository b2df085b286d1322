// The product's command line, run as a player or CI would run it.
#ifdef ZT_QUORVIA_BINARY
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(ProductMain, AScriptThatIsAFolderIsAWrongScript) {
    std::string dir = (std::filesystem::temp_directory_path() / "zt-product-XXXXXX").string();
    // mkdtemp writes the folder's real name over the six X characters, so dir must be a writable
    // string and is the true path only from here on.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + ZT_QUORVIA_BINARY + "' --headless --data-dir '" + dir +
                      "/data' --script '" + dir + "' 2>&1";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    // pclose returns a wait status, not the exit code: an exit with 2 has to be unpacked, and
    // WIFEXITED first rules out death by a signal.
    int status = ::pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << "\n" << out;
    EXPECT_NE(out.find("is a folder"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

// The kill points of the tests are not in the shipped game: asked for one, it plays on.
TEST(ProductMain, TheShippedGameHasNoKillPoints) {
    std::string dir = (std::filesystem::temp_directory_path() / "zt-product-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    std::string cmd = std::string("printf 'set-key int QTD25 1\\nexpect-key QTD25 1\\n' | SDL_AUDIODRIVER=dummy "
                                  "ZT_STORE_KILL=before:QTD25 '") +
                      ZT_QUORVIA_BINARY + "' --headless --data-dir '" + dir + "/data' --script - >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::filesystem::remove_all(dir);
}

// Every command's optional seconds are held to the same rule: a wait longer than an hour is a
// typo, refused before anything runs (exit 2), whichever part of the game the command is from.
TEST(ProductMain, EveryWaitOfAnHourOrMoreIsAWrongScript) {
    std::string dir = (std::filesystem::temp_directory_path() / "zt-product-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    for (const char* line : {"wait-scene Splash 4000", "wait-puzzle whole 4000", "wait-battle play 4000",
                             "shoot-boss 4000", "play-cards win 4000", "wait-card-tap 4000"}) {
        SCOPED_TRACE(line);
        // The first line fails at once where the second is taken, so no run waits that long.
        std::string cmd = std::string("printf 'expect-scene NoSuchScene\\n%s\\n' '") + line +
                          "' | SDL_AUDIODRIVER=dummy '" + ZT_QUORVIA_BINARY + "' --headless --data-dir '" + dir +
                          "/data' --script - 2>&1";
        std::FILE* p = ::popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        const int status = ::pclose(p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << "\n" << out;
        EXPECT_NE(out.find("the longest a script may wait"), std::string::npos) << out;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
#endif
