#pragma once
// What the fuzzers share: a private folder per process, files written into it, a quiet log, and
// an engine that reads that folder's assets before the game's own.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace fuzz {

inline const std::string& Folder() {
    // Never destroyed: the clean-up at exit still needs it.
    static const std::string& dir = *new std::string([] {
        std::string d = (std::filesystem::temp_directory_path() / ("zt-fuzz-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(d);
        // Only a crash matters here; the game's reports of bad data would drown the output.
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Log::SetStderrLevel(static_cast<engine::LogLevel>(99));
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return d;
    }());
    return dir;
}

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// An engine on the fuzz folder's assets (`root`) first, then the game's own asset roots.
struct FolderEngine {
    explicit FolderEngine(const std::string& root) : resources(RootsWith(root)), engine(OptionsFor(resources)) {}
    engine::Resources resources;
    engine::Engine engine;

private:
    static std::vector<std::string> RootsWith(const std::string& root) {
        std::vector<std::string> roots = engine::Resources::DefaultRoots();
        roots.insert(roots.begin(), root);
        return roots;
    }
    static engine::EngineOptions OptionsFor(engine::Resources& r) {
        engine::EngineOptions o;
        o.resources = &r;
        return o;
    }
};

}  // namespace fuzz
