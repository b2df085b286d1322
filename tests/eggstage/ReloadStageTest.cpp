// The stored-key save of a half-played stage, on the real egg-stage scene.
#include <gtest/gtest.h>

#include "creature/Zorblin.h"
#include "eggstage/BigEgg.h"
#include "eggstage/ReloadStage.h"
#include "eggstage/SmallEgg.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"
#include "support/SavedStageKeys.h"

using namespace engine;

namespace {

// Runs the Gameplay scene on an in-memory key store and checks how saved keys and live eggs mirror
// each other. Keys go into the store first and Open then loads the scene, because the restore or
// the discard happens during that start. From there the tests compare the scene objects with the
// store in both directions: keys to eggs, eggs to keys, and a spoiled save to a fresh layout.
struct SavedStage : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    // May run several times in one test: the new engine is built first, and the assignment then
    // destroys the previous one. The store is kept, so keys carry over unless the caller deletes
    // them.
    void Open() {
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        e = std::make_unique<Engine>(o);
        LocalAdNetwork::Default().SetFill(false);
        ASSERT_TRUE(e->LoadSceneNow("Gameplay"));
        for (int i = 0; i < 3; ++i) e->Frame(1.0 / 60);
    }
    // The sorting layer tells a closed egg, "Egg", from an opened one, "Default". The name must
    // exist in the scene, as the lookup is dereferenced unchecked.
    std::string Layer(const std::string& name) {
        return GameObject::Find(name)->GetComponent<SpriteRenderer>()->sortingLayerName;
    }
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    // Declared after resources and store, so it is destroyed before them; the engine is given
    // pointers to both.
    std::unique_ptr<Engine> e;
};

TEST_F(SavedStage, AnOpenedEggComesBackBehindWithItsRarityAndItsCreaturesFigure) {
    store.SetInt(keys::NumeroFase, 12);
    WriteSavedStage(store, {3});
    Open();
    EXPECT_EQ(Layer("Egg03"), "Default");
    auto* egg3 = GameObject::Find("Egg03")->GetComponent<SmallEgg>();
    EXPECT_EQ(egg3->typeEgg, Eggs::rare);
    EXPECT_EQ(egg3->qtdeClicksOpen, 20);
    EXPECT_EQ(egg3->numZorblin, 28);
    ASSERT_NE(egg3->zorblinSmall, nullptr);
    EXPECT_EQ(egg3->zorblinSmall->name, "ZorblinSmall1");
    // The figure must carry its egg's own creature number, 28 on both.
    EXPECT_EQ(egg3->zorblinSmall->GetComponent<Zorblin>()->numZorblin, 28);
    EXPECT_EQ(Layer("Egg05"), "Egg");
    EXPECT_EQ(GameObject::Find("Egg05")->GetComponent<SmallEgg>()->numZorblin, 15);
    // The next egg is one of the closed ones, never the opened one.
    BigEgg* big = BigEgg::Find();
    ASSERT_NE(big->smallEgg, nullptr);
    EXPECT_NE(big->smallEgg->name, "Egg03");
    EXPECT_EQ(GameObject::FindWithTag("Background")->GetComponent<SpriteRenderer>()->SpriteName(),
              "Sprites/Backgrounds/000007");
}

TEST_F(SavedStage, SavingWritesEveryEggAndClearingLeavesNoKeyBehind) {
    store.SetInt(keys::NumeroFase, 4);
    Open();
    auto* reload = BigEgg::Find()->GetComponent<ReloadStage>();
    reload->SaveObjects();
    EXPECT_EQ(store.GetString(keys::GameplaySaves), "true");
    for (int n = 1; n <= 10; ++n) {
        auto* small = GameObject::Find(keys::EggName(n))->GetComponent<SmallEgg>();
        EXPECT_EQ(store.GetString(keys::EggVisible(n)), "true") << n;
        EXPECT_EQ(store.GetInt(keys::EggZrb(n)), small->numZorblin) << n;
        EXPECT_FALSE(store.GetString(keys::EggType(n)).empty()) << n;
    }
    // Checks only the length, six characters as in "000007", so the test holds whichever
    // background the stage drew.
    EXPECT_EQ(store.GetString(keys::BackgroundSave).size(), 6u);
    reload->ClearObjects();
    EXPECT_FALSE(store.HasKey(keys::GameplaySaves));
    EXPECT_FALSE(store.HasKey(keys::BackgroundSave));
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(store.HasKey(keys::EggZrb(n))) << n;
}

// A save a kill or a bad file left unplayable is dropped, and the stage starts afresh: ten
// closed eggs holding real creatures, nothing recorded for creature 0.
TEST_F(SavedStage, AnUnplayableSaveIsDiscardedAndAFreshStageLaidOut) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each edits the
        // store that the engine opens next.
        void (*spoil)(KeyStore&);
    };
    const Case cases[] = {
        {"a missing creature key", [](KeyStore& s) { s.DeleteKey(keys::EggZrb(2)); }},
        {"a missing state key", [](KeyStore& s) { s.DeleteKey(keys::EggVisible(9)); }},
        {"creature 0", [](KeyStore& s) { s.SetInt(keys::EggZrb(4), 0); }},
        {"a creature past the edition's last", [](KeyStore& s) { s.SetInt(keys::EggZrb(4), 151); }},
        {"every egg opened", [](KeyStore& s) {
             for (int n = 1; n <= 10; ++n) s.SetString(keys::EggVisible(n), "false");
         }},
        {"a state that is neither", [](KeyStore& s) { s.SetString(keys::EggVisible(5), "maybe"); }},
        {"no background", [](KeyStore& s) { s.DeleteKey(keys::BackgroundSave); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also wipes the stage number, so it has to be set again before each case.
        store.DeleteAll();
        store.SetInt(keys::NumeroFase, 12);
        // With eggs 1 and 3 opened, a partly restored save would show as a "Default" layer or a
        // leftover figure.
        WriteSavedStage(store, {1, 3});
        c.spoil(store);
        // Capturing starts before Open, since the message is logged while the scene starts.
        Log::SetCapture(true);
        Open();
        const std::string log = Log::TakeCaptured();
        Log::SetCapture(false);
        EXPECT_NE(log.find("saved stage is discarded"), std::string::npos) << log;
        EXPECT_FALSE(store.HasKey(keys::GameplaySaves));
        // No case spoils this key, so its absence shows that the whole save went, not just the bad
        // entry.
        EXPECT_FALSE(store.HasKey(keys::EggZrb(1)));
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(Layer(keys::EggName(n)), "Egg") << n;
            int number = GameObject::Find(keys::EggName(n))->GetComponent<SmallEgg>()->numZorblin;
            EXPECT_GE(number, 1) << n;
            EXPECT_LE(number, 150) << n;
        }
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("ZorblinSmallParte").size(), 0u);
    }
}

}  // namespace
