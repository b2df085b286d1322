#pragma once
// Shared by the ad tests: a journal of ad events that notes the thread each came on, and a
// local ad network with its own engine.
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TempAssets.h"

class AdJournal {
public:
    void Note(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
        threads_.insert(std::this_thread::get_id());
    }
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        out.swap(lines_);
        return out;
    }
    std::set<std::thread::id> Threads() {
        std::lock_guard<std::mutex> lock(mutex_);
        return threads_;
    }
    // Every event of the ad, as "<name> loaded", "<name> failed: message", ...
    void Watch(engine::AdEvents& ad, const std::string& name) {
        ad.OnAdLoaded.Add([this, name] { Note(name + " loaded"); });
        ad.OnAdFailedToLoad.Add([this, name](const std::string& m) { Note(name + " failed: " + m); });
        ad.OnAdOpening.Add([this, name] { Note(name + " opening"); });
        ad.OnAdClosed.Add([this, name] { Note(name + " closed"); });
        ad.OnAdLeftApplication.Add([this, name] { Note(name + " left"); });
    }
    void Watch(engine::AdRewardedVideo& video, const std::string& name) {
        Watch(static_cast<engine::AdEvents&>(video), name);
        video.OnAdStarted.Add([this, name] { Note(name + " started"); });
        video.OnAdRewarded.Add([this, name](const engine::AdReward& r) {
            Note(name + " rewarded " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        });
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::set<std::thread::id> threads_;
};

// A local network of the test's own (installed as the game's) and an engine over an empty
// asset root. The network is declared first, so it outlives the engine.
struct LocalAdFixture {
    LocalAdFixture() {
        wasHeadless_ = engine::Application::Headless();
        engine::Application::SetHeadless(true);  // links are only recorded
        engine::Application::ClearOpenedUrls();
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);  // the events' info lines stay quiet
        engine::SetAdNetwork(&network);
        NewEngine();
    }
    ~LocalAdFixture() {
        engine_.reset();
        engine::SetAdNetwork(nullptr);
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
        engine::Application::ClearOpenedUrls();
        engine::Application::SetHeadless(wasHeadless_);
    }
    void NewEngine() {
        engine_.reset();
        resources_ = assets.MakeResources();
        engine::EngineOptions o;
        o.resources = resources_.get();
        engine_ = std::make_unique<engine::Engine>(o);
    }
    engine::Engine& Eng() { return *engine_; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60.0);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    static engine::AdRequest Request() { return engine::AdRequest::Builder().AddExtra("npa", "1").Build(); }

    engine::LocalAdNetwork network;
    TempAssets assets;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::Engine> engine_;
    bool wasHeadless_ = false;
};
