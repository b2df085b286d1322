#pragma once
// The real "Battle" scene (or any real scene) headless on an in-memory store, optionally with
// the ad singletons of the menu in front of it, as a run of the game has them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "battle/Battle.h"
#include "battle/Cannon.h"
#include "battle/Glacor.h"
#include "battle/Player.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "support/TempAssets.h"
#include "support/Taps.h"

struct BattleWorld {
    TempAssets assets;
    engine::KeyStore store{":memory:"};
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Engine> e;

    ~BattleWorld() {
        e.reset();
        engine::LocalAdNetwork::Default().Close();
        engine::LocalAdNetwork::Default().SetFill(true);
    }

    // Opens the named real scene; with ads, the ad facade and its binding stand before it.
    void Open(const std::string& scene = "Battle", bool ads = false, std::uint64_t seed = 1) {
        RegisterGameComponents();
        std::vector<std::string> roots = engine::Resources::DefaultRoots();
        roots.insert(roots.begin(), assets.Root());
        e.reset();
        resources = std::make_unique<engine::Resources>(roots);
        std::string name = scene;
        if (ads) {
            std::ifstream in(resources->SceneFile(scene));
            ASSERT_TRUE(in) << scene;
            nlohmann::json doc = nlohmann::json::parse(in);
            doc["objects"].insert(doc["objects"].begin(), nlohmann::json::parse(R"(
                {"name": "AdsController", "components": [
                    {"type": "GoogleMobileAdmobScript", "appIdApk": "app-1", "adUnitIdBanner": "unit-b",
                     "adUnitIdInterstitial": "unit-i", "adUnitIdVideo": "unit-v"},
                    {"type": "AdsController"}]})"));
            name = scene + "WithAds";
            assets.Scene(name, doc.dump());
        }
        engine::EngineOptions o;
        o.seed = seed;
        o.resources = resources.get();
        o.store = &store;
        e = std::make_unique<engine::Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow(name));
        ASSERT_TRUE(engine::SceneLoader::LastErrors().empty()) << engine::SceneLoader::LastErrors().front();
        battle = Battle::Find();
        player = Player::Find();
        boss = Glacor::Find();
        cannon = Cannon::Find();
    }
    // Fixed steps, one a frame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) e->Frame(engine::Engine::kFixedStep);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->Frame(1.0 / 60.0);
    }
    // Steps until done() holds: the number taken, or -1 past the limit.
    template <class Done>
    int StepsUntil(Done done, int limit = 3000) {
        for (int i = 1; i <= limit; ++i) {
            Steps(1);
            if (done()) return i;
        }
        return -1;
    }
    // Runs the battle to the moment play begins (the boss has arrived and shouted).
    void ToPlay() { ASSERT_GT(StepsUntil([&] { return battle->canPlay; }), 0); }
    engine::GameObject* Object(const std::string& n) {
        engine::GameObject* o = engine::GameObject::Find(n);
        EXPECT_NE(o, nullptr) << n;
        return o;
    }
    // A finger's press and release on the object's collider; it lands in the next frame.
    void Tap(const std::string& n) {
        ASSERT_TRUE(test::QueueTap(*e, Object(n), n));
        Steps(1);
    }
    bool Lit(const std::string& n) {
        auto* r = Object(n)->GetComponent<engine::SpriteRenderer>();
        return r && r->color.r == 1;
    }
    float X(const std::string& n) { return Object(n)->transform().position().x; }

    Battle* battle = nullptr;
    Player* player = nullptr;
    Glacor* boss = nullptr;
    Cannon* cannon = nullptr;
};
