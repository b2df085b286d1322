// Store files found damaged by the store fuzzer: each is moved aside, a fresh store takes its
// place, and what is written then is there at the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Log.h"

#include "platform/store/KeyStore.h"

namespace {

namespace fs = std::filesystem;

TEST(DamagedStore, EachFoundFileIsMovedAsideAndTheNextStartKeepsWhatWasWritten) {
    const char* found[] = {
        // A header SQLite reads but calls "unsupported file format".
        "store-unsupported-format.db",
    };
    for (const char* name : found) {
        const fs::path dir = fs::temp_directory_path() / ("zt-damaged-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string file = (dir / "store.db").string();
        fs::copy_file(fs::path(ZT_TEST_FIXTURES) / "fuzz" / name, file);
        {
            engine::KeyStore s(file);
            EXPECT_FALSE(s.ReadOnly()) << name;
            EXPECT_NE(s.MovedAside(), "") << name;
            s.SetInt("NumeroFase", 4);
        }
        {
            engine::KeyStore s(file);
            EXPECT_EQ(s.MovedAside(), "") << name;
            EXPECT_EQ(s.GetInt("NumeroFase"), 4) << name;
        }
        fs::remove_all(dir);
    }
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One bit flipped inside a key name can leave the keys out of order in the file, which the
// quick check does not see: SQLite then misses the key on a write and adds it a second time,
// and the next start may read the old value back. Every such file must be found damaged at
// open (moved aside, said in the log); every other one must keep what is written to it.
TEST(DamagedStore, ABitFlippedInAKeyNameIsFoundOrLosesNoLaterWrite) {
    const fs::path dir = fs::temp_directory_path() / ("zt-bitflip-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string clean = (dir / "clean.db").string(), file = (dir / "store.db").string();
    // A game's keys after some stages: enough for a few pages, so names sit in interior pages too.
    std::vector<std::string> keys{"NumeroFase", "TOTALZRB", "GDPR", "25", "QTD25", "TOTALCOINS"};
    for (int n = 1; n <= 150; n += 3) keys.push_back(std::to_string(n)), keys.push_back("QTD" + std::to_string(n));
    {
        engine::KeyStore s(clean);
        s.BeginBatch();
        for (std::size_t i = 0; i < keys.size(); ++i) s.SetInt(keys[i], static_cast<std::int32_t>(i + 1));
        s.EndBatch();
    }
    const std::string bytes = ReadAll(clean);
    engine::Log::SetCapture(true);
    int variants = 0, found = 0;
    for (const char* name : {"NumeroFase", "TOTALZRB", "QTD25", "GDPR"}) {
        const std::size_t at = bytes.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        for (std::size_t i = at; i < at + std::strlen(name); ++i)
            for (int bit = 0; bit < 8; ++bit) {
                ++variants;
                for (const auto& entry : fs::directory_iterator(dir))
                    if (entry.path() != clean) fs::remove(entry.path());
                std::string damaged = bytes;
                damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
                std::ofstream(file, std::ios::binary) << damaged;
                engine::Log::TakeCaptured();
                bool movedAside;
                {
                    engine::KeyStore s(file);
                    movedAside = !s.MovedAside().empty();
                    for (const std::string& k : keys) s.SetInt(k, 999);
                }
                const std::string log = engine::Log::TakeCaptured();
                const std::string what = std::string(name) + " byte " + std::to_string(i - at) + " bit " + std::to_string(bit);
                if (movedAside) {
                    ++found;
                    EXPECT_NE(log.find("moved it aside"), std::string::npos) << what << ": " << log;
                }
                engine::KeyStore again(file);
                for (const std::string& k : keys) ASSERT_EQ(again.GetInt(k), 999) << what << ": key " << k;
            }
    }
    engine::Log::SetCapture(false);
    EXPECT_GT(found, 0) << "of " << variants;
    fs::remove_all(dir);
}

}  // namespace
