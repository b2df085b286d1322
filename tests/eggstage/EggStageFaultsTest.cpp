// Faults a player met on the real egg stage: each case plays the real scene with real taps.
#include <gtest/gtest.h>

#include <sstream>

#include "creature/ItemBreaker.h"
#include "creature/Weapons.h"
#include "eggstage/BigEgg.h"
#include "eggstage/SmallEgg.h"
#include "eggstage/TapHint.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

struct EggStage : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    void Open(int stage, std::uint64_t seed = 1) {
        store.SetInt(keys::NumeroFase, stage);
        store.SetString(keys::Gdpr, "0");
        EngineOptions o;
        o.seed = seed;
        o.resources = &resources;
        o.store = &store;
        e = std::make_unique<Engine>(o);
        LocalAdNetwork::Default().SetFill(false);
        ASSERT_TRUE(e->LoadSceneNow("Gameplay"));
        Play("wait 1\n");
        egg = BigEgg::Find();
        ASSERT_NE(egg, nullptr);
        breaker = GameObject::Find("ItemBreaker")->GetComponent<ItemBreaker>();
    }
    void Play(const std::string& text) {
        std::ostringstream out;
        PlaytestScript s(*e, 60, out);
        std::istringstream in(text);
        ASSERT_TRUE(s.Parse(in, "stage")) << s.Error();
        ASSERT_EQ(s.Run(), 0) << s.Error();
    }
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
    BigEgg* egg = nullptr;
    ItemBreaker* breaker = nullptr;
};

// A strike belongs to the egg it was aimed at: none starts while the egg swells open, and one
// under way when the egg opens ends there, so the next egg starts with no tap counted.
TEST_F(EggStage, NoStrikeOfAnOpeningEggCountsOnTheNextOne) {
    Open(12);
    egg->qtdeClicks = egg->qtdeClicksOpen;
    egg->horaOpenEgg = Time::time();
    Play("tap BigEgg\nframes 1\n");
    EXPECT_FALSE(breaker->Move()) << "a tap while the egg swells started a strike";

    // Colour the creature and end the reveal: the next egg comes.
    // (The tool offer that may follow a reveal holds the taps for its stay.)
    Play("wait 1.5\ntap BigEgg\nwait 2.5\ntap BigEgg\nwait 7\n");
    ASSERT_EQ(store.GetInt(keys::TotalZrb), 1);
    ASSERT_EQ(egg->qtdeClicks, 0);

    // Now a strike already on its way when the egg becomes ready.
    breaker->Move(true);
    egg->qtdeClicks = egg->qtdeClicksOpen;
    egg->horaOpenEgg = Time::time();
    Play("wait 0.5\n");
    EXPECT_TRUE(egg->isBlack);
    EXPECT_FALSE(breaker->Move()) << "the strike outlived its egg";
    Play("wait 1.5\ntap BigEgg\nwait 2.5\ntap BigEgg\nwait 3\n");
    EXPECT_EQ(store.GetInt(keys::TotalZrb), 2);
    EXPECT_EQ(egg->qtdeClicks, 0) << "the next egg starts a tap down";
}

// The picture on the big egg is the chosen egg's rarity's, at every moment, also on the first
// egg of a stage played in place.
void ExpectBigEggShowsItsEgg(BigEgg* egg) {
    ASSERT_NE(egg->smallEgg, nullptr);
    const Sprite* want = nullptr;
    switch (egg->smallEgg->GetComponent<SmallEgg>()->typeEgg) {
    case Eggs::common: want = egg->commonEgg; break;
    case Eggs::medium: want = egg->mediumEgg; break;
    case Eggs::rare: want = egg->rareEgg; break;
    case Eggs::mrare: want = egg->mrareEgg; break;
    default: return;
    }
    EXPECT_EQ(egg->GetComponent<SpriteRenderer>()->sprite, want) << egg->smallEgg->name;
}

// A rubber hammer earned with a video stays for the next stage played in place.
TEST_F(EggStage, TheNextStageInPlaceKeepsTheHammerAndShowsItsFirstEggsPicture) {
    Open(12);
    ExpectBigEggShowsItsEgg(egg);
    breaker->SetWeapon("");
    ASSERT_EQ(breaker->Weapon(), Weapons::rubberHammer);
    Play("tap-until BigEgg NumeroFase 13 0.4 300\nwait 2.5\ntap BigEgg\nwait 4\ntap ButtonPlay\nwait 3\n");
    ASSERT_EQ(egg->numeroFase, 13);
    EXPECT_EQ(breaker->Weapon(), Weapons::rubberHammer);
    ExpectBigEggShowsItsEgg(egg);
}

// Without coins the home button is the play HUD's way out: it greys, fades to black and
// leaves for the menu, booking the minutes played and forgetting the way back marker.
TEST_F(EggStage, WithoutCoinsTheHomeButtonLeavesForTheMenu) {
    Open(3);
    egg->versionWithCoins = false;
    egg->ShowHomeButton(true);
    store.SetString(keys::ShowSplash, "true");
    Play("tap-until BigEgg TOTALZRB 1 0.5 60\nexpect-object ButtonHome active true\ntap ButtonHome\n"
         "wait-scene-request Splash 3\n");
    EXPECT_FALSE(store.HasKey(keys::ShowSplash));
    EXPECT_GT(store.GetFloat(keys::TotalTimeEggs), 0);
    EXPECT_EQ(store.GetString(keys::GameplaySaves), "true");
}

// The level digits stay where they are when a stage is played in place, clear of the home
// button's circle.
TEST_F(EggStage, TheLevelDigitsStayClearOfTheButtons) {
    Open(1233);
    egg->versionWithCoins = false;
    egg->ShowHomeButton(true);
    auto rightEdge = [] { return GameObject::Find("LevelNumber1")->transform().position().x + 0.25f; };
    GameObject* home = GameObject::Find("ButtonHome");
    const float homeLeft = home->transform().position().x - 0.6f * home->transform().lossyScale().x;
    const float before = GameObject::Find("GameLevels")->transform().position().x;
    EXPECT_LT(rightEdge(), homeLeft);
    Play("tap-until BigEgg NumeroFase 1234 0.4 300\nwait 2.5\ntap BigEgg\nwait 4\ntap ButtonPlay\nwait 3\n");
    ASSERT_EQ(egg->numeroFase, 1234);
    EXPECT_FLOAT_EQ(GameObject::Find("GameLevels")->transform().position().x, before);
    EXPECT_LT(rightEdge(), homeLeft);
}

// A silhouette that waits for its colouring tap gets a pointing hand after a moment; the
// tap takes it away.
TEST_F(EggStage, AWaitingSilhouetteGetsAHintUntilItsTap) {
    Open(4);
    auto* hint = GameObject::Find("TapHint")->GetComponent<TapHint>();
    egg->qtdeClicks = egg->qtdeClicksOpen;
    egg->horaOpenEgg = Time::time();
    Play("wait 1\n");
    ASSERT_TRUE(egg->isBlack);
    EXPECT_FALSE(hint->Showing());
    Play("wait 2\n");
    EXPECT_TRUE(hint->Showing());
    Play("tap BigEgg\nframes 2\n");
    EXPECT_FALSE(egg->isBlack);
    EXPECT_FALSE(hint->Showing());
}

}  // namespace

// A resting tool sits among the small eggs (the axes on the top-right one) and must not hide
// them; striking, it passes in front of the big egg and its cracks; back at rest it is behind
// the small eggs again.
TEST_F(EggStage, EveryToolRestsBehindTheSmallEggsAndStrikesInFrontOfTheBigEgg) {
    Open(2);
    auto drawnAbove = [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->SortingLayerIndex() != b->SortingLayerIndex() ? a->SortingLayerIndex() > b->SortingLayerIndex()
                                                                : a->sortingOrder > b->sortingOrder;
    };
    std::vector<const SpriteRenderer*> smallEggs;
    const SpriteRenderer* crack = nullptr;  // hidden until the egg cracks
    for (const auto& o : e->Objects()) {
        if (o->GetComponent<SmallEgg>()) smallEggs.push_back(o->GetComponent<SpriteRenderer>());
        if (o->name == "Rachado5") crack = o->GetComponent<SpriteRenderer>();
    }
    ASSERT_EQ(smallEggs.size(), 10u);
    ASSERT_NE(crack, nullptr);
    for (const SpriteRenderer* small : smallEggs) ASSERT_EQ(small->sortingLayerName, "Egg");  // all closed
    const SpriteRenderer* bigEgg = egg->GetComponent<SpriteRenderer>();
    const SpriteRenderer* tool = breaker->spRenderer;
    for (const std::string& name : WeaponsNames()) {
        if (name == "arrow") continue;  // the bow does not move; its arrows fly
        SCOPED_TRACE(name);
        breaker->SetWeapon(name);
        for (const SpriteRenderer* small : smallEggs) EXPECT_TRUE(drawnAbove(small, tool)) << small->gameObject()->name;
        egg->qtdeClicks = 0;  // no strike opens the egg
        egg->numMovimento = 1;
        Play("tap BigEgg\nframes 2\n");
        ASSERT_TRUE(breaker->Move());
        EXPECT_TRUE(drawnAbove(tool, bigEgg));
        EXPECT_TRUE(drawnAbove(tool, crack));
        Play("frames 120\n");
        ASSERT_FALSE(breaker->Move());
        for (const SpriteRenderer* small : smallEggs) EXPECT_TRUE(drawnAbove(small, tool)) << small->gameObject()->name;
    }
}
