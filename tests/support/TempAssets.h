#pragma once
// A throw-away asset root for tests: write scene, prefab and settings files into it, then
// run an Engine whose resources look there.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/data/Resources.h"

class TempAssets {
public:
    TempAssets() {
        char pattern[] = "/tmp/zt-assets-XXXXXX";
        root_ = mkdtemp(pattern);
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::string& Root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void Scene(const std::string& name, const std::string& json) const {
        std::string path = "scenes/";  // appended: g++ 12 warns falsely of bounds on "a" + s + "b"
        path.append(name).append(".json");
        Write(path, json);
    }
    std::unique_ptr<engine::Resources> MakeResources() const {
        return std::make_unique<engine::Resources>(std::vector<std::string>{root_});
    }

private:
    std::string root_;
};

// An engine over a temp asset root, for scene tests.
struct TestWorld {
    TempAssets assets;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Engine> engine;
    void Start(std::uint64_t seed = 1) {
        engine.reset();
        resources = assets.MakeResources();
        engine::EngineOptions o;
        o.seed = seed;
        o.resources = resources.get();
        engine = std::make_unique<engine::Engine>(o);
    }
    // Runs frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60.0);
    }
};
