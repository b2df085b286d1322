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
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + ZT_QUORVIA_BINARY + "' --headless --data-dir '" + dir +
                      "/data' --script '" + dir + "' 2>&1";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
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

}  // namespace
#endif
