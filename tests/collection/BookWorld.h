#pragma once
// The real collection book, headless, on an in-memory store: opened straight or, for an
// edition, after the menu (whose game manager and ad binding live on into the book).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collection/Almanix.h"
#include "collection/Detail.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "support/Taps.h"

struct BookWorld : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        GameManager::SetEditionSettings("");
        engine::LocalAdNetwork::Default().SetFill(false);
        store.SetString(keys::Gdpr, "0");
    }
    void TearDown() override {
        e.reset();
        GameManager::SetEditionSettings("");
    }
    // Loads the book; with an edition, the menu of that product first.
    Almanix* Open(const std::string& edition = "") {
        engine::EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        o.seed = 1;
        e.reset();
        e = std::make_unique<engine::Engine>(o);
        if (!edition.empty()) {
            GameManager::SetEditionSettings(edition);
            EXPECT_TRUE(e->LoadSceneNow("Splash"));
            Steps(1);
        }
        EXPECT_TRUE(e->LoadSceneNow("Almanix"));
        EXPECT_TRUE(engine::SceneLoader::LastErrors().empty());
        Steps(1);
        engine::GameObject* book = engine::GameObject::Find("Almanix");
        return book ? book->GetComponent<Almanix>() : nullptr;
    }
    // Frames of one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) e->Frame(engine::Engine::kFixedStep);
    }
    // Past the opening fade (34 steps).
    void FadeIn() { Steps(40); }
    engine::GameObject* Object(const std::string& name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    engine::GameObject* Slot(int k) { return Object(Almanix::SlotName(k)); }
    Detail* DetailOf(int k) { return Slot(k)->GetComponent<Detail>(); }
    engine::SpriteRenderer* Renderer(engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>(); }
    engine::SpriteRenderer* Renderer(const std::string& name) { return Renderer(Object(name)); }
    // A slice of a slot: part 1 ... 9.
    engine::SpriteRenderer* Slice(int k, int part = 1) {
        return Renderer(Slot(k)->transform().GetChild(part - 1)->gameObject());
    }
    bool White(engine::SpriteRenderer* r) { return r->color == engine::Color(1, 1, 1, 1); }
    bool Grey(engine::SpriteRenderer* r) {
        return r->color == engine::Color(70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1);
    }
    // A press and release on the object's collider; the tap lands in the next frame.
    void Tap(engine::GameObject* o) {
        ASSERT_TRUE(test::QueueTap(*e, o));
        Steps(1);
    }
    void Tap(const std::string& name) { Tap(Object(name)); }

    engine::Resources resources{engine::Resources::DefaultRoots()};
    engine::KeyStore store{":memory:"};
    std::unique_ptr<engine::Engine> e;
};
