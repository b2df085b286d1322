#pragma once
// A small egg-stage world for scene tests: the scene is JSON in a temp root searched before
// the build's assets (so the real art and prefabs load), with an in-memory store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "support/TempAssets.h"

struct StageWorld {
    TempAssets assets;
    engine::KeyStore store{":memory:"};
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Engine> e;

    void Open(const std::string& sceneJson, std::uint64_t seed = 1) {
        RegisterGameComponents();
        assets.Scene("Test", sceneJson);
        std::vector<std::string> roots = engine::Resources::DefaultRoots();
        roots.insert(roots.begin(), assets.Root());
        e.reset();
        resources = std::make_unique<engine::Resources>(roots);
        engine::EngineOptions o;
        o.seed = seed;
        o.resources = resources.get();
        o.store = &store;
        e = std::make_unique<engine::Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow("Test"));
        ASSERT_TRUE(engine::SceneLoader::LastErrors().empty()) << engine::SceneLoader::LastErrors().front();
    }
    // Frames of 1/60 s, as the headless game runs.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->Frame(1.0 / 60.0);
    }
    // Frames of one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) e->Frame(engine::Engine::kFixedStep);
    }
    engine::GameObject* Object(const std::string& name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    template <class T>
    T* Get(const std::string& name) {
        engine::GameObject* o = Object(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The live objects of that name (copies are "Name(Clone)").
    std::vector<engine::GameObject*> All(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        for (const auto& o : e->Objects())
            if (o->name == name && !o->IsDestroyed()) out.push_back(o.get());
        return out;
    }
};
