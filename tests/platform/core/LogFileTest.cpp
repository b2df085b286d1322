// The data folder's log files and store against links planted in it, and the logs' limit.
#include "platform/core/LogFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/KeyStore.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a size check alone would pass on a
// missing file; the searches for a line's text catch that.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each object owns one fresh directory and removes it with its contents when it goes out of scope.
// The destructor uses the error_code overload of remove_all, since throwing from it would end the
// test run.
struct Folder {
    std::string dir;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "zt-logfile-XXXXXX").string();
        // mkdtemp writes the final name over the six X's in place, so it needs the string's own
        // writable buffer.
        dir = ::mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// A link named as one of the game's files, pointing at a file of the player's: nothing is
// written through it, whichever of the game's files it stands for.
TEST(DataFolderLinks, NothingIsWrittenThroughALinkInTheDataFolder) {
    struct Case {
        const char* name;
        void (*write)(const std::string& path);
    };
    const Case cases[] = {
        {"game.log", [](const std::string& path) {
             engine::Log::SetFile(path);
             engine::Log::Warning("a line that must not reach the link's target");
             engine::Log::SetFile("");
         }},
        {"analytics.jsonl", [](const std::string& path) {
             engine::LogFile file;
             std::string why;
             EXPECT_FALSE(file.Open(path, why));
             EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
             // Appending after a refused Open must leave the target alone too; the check on the
             // target's text after the call covers this.
             file.Append("{}\n");
         }},
        {"store.db", [](const std::string& path) {
             engine::KeyStore store(path);
             store.SetInt("NumeroFase", 5);
         }},
    };
    for (const Case& c : cases) {
        Folder f;
        const std::string target = f.dir + "/player-file", link = f.dir + "/" + c.name;
        std::ofstream(target) << "the player's own words\n";
        fs::create_symlink(target, link);
        c.write(link);
        EXPECT_EQ(Read(target), "the player's own words\n") << c.name;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
    }
}

TEST(LogFile, PastItsLimitTheFileBecomesTheOlderOneAndAFreshOneStarts) {
    Folder f;
    const std::string path = f.dir + "/game.log";
    {
        engine::LogFile file(1000);
        std::string why;
        ASSERT_TRUE(file.Open(path, why)) << why;
        // Each line is 5 + 3 + 90 + 1 = 99 bytes, so at most ten fit in 1000. The 25 lines make
        // 2475 bytes and pass the limit more than once, yet only one older file may remain.
        for (int i = 0; i < 25; ++i) file.Append("line " + std::to_string(100 + i) + std::string(90, '.') + "\n");
    }
    const std::string now = Read(path), older = Read(path + ".1");
    EXPECT_LE(now.size(), 1000u);
    EXPECT_LE(older.size(), 1000u);
    EXPECT_NE(now.find("line 124"), std::string::npos) << "the newest line is in the current file";
    EXPECT_NE(older.find("line 1"), std::string::npos);
    EXPECT_FALSE(fs::exists(path + ".2"));
    // Opened again later, the file goes on from its size.
    engine::LogFile again(1000);
    std::string why;
    ASSERT_TRUE(again.Open(path, why)) << why;
    again.Append(std::string(999, 'x') + "\n");
    EXPECT_EQ(Read(path).size(), 1000u);
}

}  // namespace
