// The stage-end rules on the real egg-stage scene: the panel, the stage number it shows and
// stores, the mini-game offer of a stage, the interstitial's egg and the stage kept in memory.
#include <gtest/gtest.h>

#include "creature/StageNumbers.h"
#include "eggstage/BigEgg.h"
#include "eggstage/SmallEgg.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "support/SavedStageKeys.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// The store outlives each engine, so what one opening stored is there for the next. Resources and
// store are declared before the engine because it keeps pointers to them: members are destroyed in
// reverse order, so the engine goes first.
struct StageEnd : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    // The stage number must be stored before the scene loads, since the egg takes its stage from
    // there. The old engine is destroyed before the next one is built, so two never live at once.
    // A pointer returned by an earlier call is dead after this one.
    BigEgg* Open(int stage) {
        store.SetInt(keys::NumeroFase, stage);
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        e.reset();
        e = std::make_unique<Engine>(o);
        LocalAdNetwork::Default().SetFill(false);
        EXPECT_TRUE(e->LoadSceneNow("Gameplay"));
        for (int i = 0; i < 3; ++i) e->Frame(1.0 / 60);
        return BigEgg::Find();
    }
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
};

// Playing 12 shows 12 and stores 13; at 9999 there is no next stage, so 9999 is stored again.
TEST_F(StageEnd, ThePanelShowsTheClearedStageAndStoresTheNextUpTo9999) {
    struct Case { int playing, shown, stored; } cases[] = {{1, 1, 2}, {12, 12, 13}, {9999, 9999, 9999}};
    for (const Case& c : cases) {
        BigEgg* egg = Open(c.playing);
        egg->ShowPanelStage(true, false);
        EXPECT_TRUE(egg->PanelVisible()) << c.playing;
        EXPECT_EQ(store.GetInt(keys::NumeroFase), c.stored) << c.playing;
        // Only the units digit is compared, and stageNumbers runs from the right: for 12 the last
        // character is '2', and '2' - '0' gives 2 for index 0.
        std::string digits = std::to_string(c.shown);
        EXPECT_EQ(egg->stageNumbers[0]->numeroEscolhido, digits.back() - '0') << c.playing;
    }
}

// The stage is played as number 100 while its own number, 30, waits under a key of its own. The
// panel goes by that key: digits 0 and 3 from the right, and -1 for a place not used. The next
// stage is 31, not 101, and the key is removed once it has served.
TEST_F(StageEnd, AGoldenStageBelow100ShowsItsRealNumberAndLeadsToTheStageAfterIt) {
    store.SetInt(keys::StartGolden, 30);
    BigEgg* egg = Open(30);
    ASSERT_TRUE(egg->faseGolden);
    EXPECT_EQ(egg->numeroFase, 100);
    EXPECT_EQ(store.GetInt(keys::NumeroFaseReal), 30);
    egg->ShowPanelStage(true, false);
    EXPECT_EQ(egg->stageNumbers[0]->numeroEscolhido, 0);
    EXPECT_EQ(egg->stageNumbers[1]->numeroEscolhido, 3);
    EXPECT_EQ(egg->stageNumbers[2]->numeroEscolhido, -1);
    EXPECT_EQ(store.GetInt(keys::NumeroFase), 31);
    EXPECT_FALSE(store.HasKey(keys::NumeroFaseReal));
}

// The key is used up by the opening, so a later one starts a normal stage. The stored 40 must not
// move on again, because it was already advanced when stage 39 was cleared.
TEST_F(StageEnd, ComingBackWithShowPanelOpensOnThePanelOfTheLastClearedStage) {
    store.SetString(keys::ShowPanel, "true");
    BigEgg* egg = Open(40);  // stored 40: the stage to play next, 39 cleared
    EXPECT_FALSE(egg->faseGolden);
    EXPECT_TRUE(egg->PanelVisible());
    EXPECT_EQ(egg->stageNumbers[0]->numeroEscolhido, 9);
    EXPECT_EQ(egg->stageNumbers[1]->numeroEscolhido, 3);
    EXPECT_FALSE(store.HasKey(keys::ShowPanel));
    EXPECT_EQ(store.GetInt(keys::NumeroFase), 40);
}

TEST_F(StageEnd, TheMiniGameOfAStage) {
    BigEgg* egg = Open(1);
    EXPECT_TRUE(egg->faseOpenMinigame);
    EXPECT_EQ(egg->numEggOpenMinigame, 10);
    EXPECT_EQ(egg->numMinigame, 1);  // the roulette
    // Stored before the next opening because the choice of game is made while the scene starts;
    // the last game played decides which one follows.
    store.SetInt(keys::LastMinigame, 2);
    egg = Open(3);
    EXPECT_TRUE(egg->faseOpenMinigame);  // odd and at most 7: always
    EXPECT_EQ(egg->numMinigame, 3);      // after the puzzle, the cards
    EXPECT_GE(egg->numEggOpenMinigame, 2);
    EXPECT_LE(egg->numEggOpenMinigame, 10);
    egg = Open(4);
    EXPECT_FALSE(egg->faseOpenMinigame);
    // A stage restored from the stored keys whose offer was already made offers none again.
    WriteSavedStage(store, {2});
    // Stage 5 is odd and below 7, so the rule above would offer a game; the last warned stage
    // being the one opened is what prevents it.
    store.SetInt(keys::LastWarningStage, 5);
    egg = Open(5);
    EXPECT_FALSE(egg->faseOpenMinigame);
}

TEST_F(StageEnd, TheInterstitialsEggIsTheSixthOnStage1AndElseFiveSixOrSevenByOneThirdFourNinthsTwoNinths) {
    BigEgg* egg = Open(1);
    EXPECT_EQ(egg->numEggShowIntersticial, 6);
    egg = Open(2);
    // Indexed by the egg number itself, so eight places cover 0 to 7. The range assertions come
    // before the increment and keep the index inside the array.
    int counts[8] = {};
    const int draws = 9000;
    for (int i = 0; i < draws; ++i) {
        egg->CalcNumEggIntersticial();
        ASSERT_GE(egg->numEggShowIntersticial, 5);
        ASSERT_LE(egg->numEggShowIntersticial, 7);
        ++counts[egg->numEggShowIntersticial];
    }
    // With 9000 draws the expected counts are 3000, 4000 and 2000. The margin of 0.03 is 270
    // draws, over five standard deviations (at most about 47 draws), so chance alone hardly ever
    // fails this.
    EXPECT_NEAR(counts[5] / double(draws), 1.0 / 3, 0.03);
    EXPECT_NEAR(counts[6] / double(draws), 4.0 / 9, 0.03);
    EXPECT_NEAR(counts[7] / double(draws), 2.0 / 9, 0.03);
}

TEST_F(StageEnd, TheStageKeptForAMiniGameComesBackWithItsFiguresAndBackground) {
    GameManager::SetEditionSettings("quorvia");
    EngineOptions o;
    o.resources = &resources;
    o.store = &store;
    e = std::make_unique<Engine>(o);
    ASSERT_TRUE(e->LoadSceneNow("Splash"));  // the game manager lives from the menu on
    e->Frame(1.0 / 60);
    store.SetInt(keys::NumeroFase, 6);
    LocalAdNetwork::Default().SetFill(false);
    ASSERT_TRUE(e->LoadSceneNow("Gameplay"));
    e->Frame(1.0 / 60);
    BigEgg* egg = BigEgg::Find();
    egg->CreateSmallZorblin(3, 25, 0);
    egg->SaveDataStage();
    // A copy, because the second load clears the flag in the manager while the background name is
    // still needed for the last check.
    StageData kept = GameManager::instance->stageData;
    EXPECT_TRUE(kept.loadData);
    EXPECT_EQ(kept.EggZor(3), 25);
    EXPECT_EQ(kept.background.size(), 6u);
    ASSERT_TRUE(e->LoadSceneNow("Gameplay"));
    e->Frame(1.0 / 60);
    // The first egg went with its scene, so the pointer must be fetched again after the load.
    egg = BigEgg::Find();
    EXPECT_TRUE(egg->loadedStageData);
    EXPECT_FALSE(GameManager::instance->stageData.loadData);  // read and cleared
    EXPECT_EQ(GameObject::Find("Egg03")->GetComponent<SmallEgg>()->zorblinSmall != nullptr, true);
    EXPECT_EQ(GameObject::FindWithTag("Background")->GetComponent<SpriteRenderer>()->SpriteName(),
              "Sprites/Backgrounds/" + kept.background);
    // The edition is set through a static call and not on the fixture, so it would otherwise carry
    // over into tests run later in the same process.
    GameManager::SetEditionSettings("");
}

}  // namespace
