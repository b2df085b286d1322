// Store files found damaged by the store fuzzer: each is moved aside, a fresh store takes its
// place, and what is written then is there at the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
