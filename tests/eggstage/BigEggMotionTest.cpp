// The big egg's counting and motion, in a small stage: taps counted and capped, the crack
// overlays' thresholds, the swing's passes through 0, the very rare build-up and the golden
// countdown's leaf phases.
#include <gtest/gtest.h>

#include "creature/Zorblin.h"
#include "eggstage/BigEgg.h"
#include "eggstage/EggMovements.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/KeyStore.h"
#include "services/AdsController.h"
#include "state/GameComponents.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

struct StageFixture : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        std::string rachados;
        for (int i = 1; i <= 5; ++i)
            rachados += R"(, {"name": "Rachado)" + std::to_string(i) + R"(", "sprite": {"layer": "Egg"}})";
        w.assets.Scene("Stage", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "camera": {}, "components": [{"type": "CameraScript"}]},
            {"name": "ZorblinGrupo", "sprite": {}, "components": [{"type": "Zorblin"}]},
            {"name": "BigEgg", "tag": "BigEgg", "sprite": {"layer": "Egg"}, "circle": {"radius": 1},
             "rigidbody": {"gravityScale": 0},
             "components": [{"type": "BigEgg"}, {"type": "EggMovements"}]},
            {"name": "Ads", "components": [{"type": "GoogleMobileAdmobScript"}, {"type": "AdsController"}]})" + rachados + R"(
        ]})");
        // The layers the stage's sprites name (a layer the project lacks is refused at load).
        w.assets.Write("settings/sorting-layers.json", R"({"layers": ["Default", "Egg"]})");
        w.Start();
        w.engine->Store().SetInt("NumeroFase", 3);
        ASSERT_TRUE(w.engine->LoadSceneNow("Stage"));
        egg = BigEgg::Find();
        ASSERT_NE(egg, nullptr);
        egg->showPanelBlack = false;
        w.Frames(1);
    }
    // One counted hit as the tool would deliver it.
    void Hit() {
        egg->clickMouseButton = true;
        egg->CheckEggClick();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) w.engine->RunFixedStep();
    }
    // A jump from its hit: the speed it is launched at, then steps until it has landed.
    float JumpLaunch() {
        auto* body = egg->GetComponent<Rigidbody2D>();
        float launch = 0;
        for (int i = 0; i < 300 && launch == 0; ++i) {
            Steps(1);
            if (body->velocity.y > 0) launch = body->velocity.y;
        }
        for (int i = 0; i < 600 && egg->jumping; ++i) Steps(1);
        return launch;
    }
    TestWorld w;
    BigEgg* egg = nullptr;
};

TEST_F(StageFixture, AHitCountsItsPowerCappedAtTheTapsNeeded) {
    egg->numMovimento = 1;
    egg->qtdeClicksOpen = 10;
    egg->qtdeClicks = 9;
    egg->power = 3;
    Hit();
    EXPECT_EQ(egg->qtdeClicks, 10);
    egg->faseGolden = true;  // the golden egg's count is not capped
    egg->moveEgg = false;
    egg->qtdeClicksOpen = 100;
    egg->qtdeClicks = 99;
    Hit();
    EXPECT_EQ(egg->qtdeClicks, 102);
}

TEST_F(StageFixture, CracksAppearAtOneSixthOfTheTapsPerRank) {
    egg->qtdeClicksOpen = 20;
    std::vector<int> shownAt;
    for (int taps = 1; taps <= 20; ++taps) {
        egg->qtdeClicks = taps;
        int before = 0;
        for (GameObject* r : egg->rachado) before += r->activeSelf();
        egg->ChangeEggImage();
        int after = 0;
        for (GameObject* r : egg->rachado) after += r->activeSelf();
        if (after > before) shownAt.push_back(taps);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{4, 7, 10, 14, 17}));
}

// A jump calls for its crack once, when it lands: a power-2 hit that passes two thresholds
// shows both cracks (the hammer on stage 1: 8 taps, cracks due at 1.3, 2.7, 4, 5.3, 6.7).
TEST_F(StageFixture, OneCallShowsEveryCrackTheCountHasPassed) {
    egg->qtdeClicksOpen = 8;
    for (int taps : {2, 4, 6, 8}) {
        egg->qtdeClicks = taps;
        egg->ChangeEggImage();
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(egg->rachado[k - 1]->activeSelf(), 8.0f / 6.0f * static_cast<float>(k) <= static_cast<float>(taps))
                << "Rachado" << k << " at " << taps;
    }
}

TEST_F(StageFixture, AFirstHitSwingsThreePassesThroughZeroThenTheNextHitIsAccepted) {
    egg->numMovimento = 1;
    egg->qtdeClicksOpen = 10;
    Hit();
    EXPECT_TRUE(egg->moveEgg);
    int steps = 0;
    while (egg->moveEgg && steps < 500) Steps(1), ++steps;
    // 4 -> 24 (6 steps), back through 0 to -24 (12), up through 0 (12), and down to 0 (6):
    // the third pass through 0 comes on the 30th step of rocking.
    EXPECT_EQ(egg->qtdeMovs, 3);
    EXPECT_EQ(egg->horaOpenEgg, 0);
    EXPECT_EQ(egg->qtdeClicks, 1);
}

TEST_F(StageFixture, AVeryRareCreaturesLastHitBuildsUpFor220StepsBeforeTheEggIsReady) {
    egg->zorblinGrupoClass->ChooseZorblin(3, true);  // 3 is very rare
    egg->numMovimento = 1;
    egg->qtdeClicksOpen = 10;
    egg->qtdeClicks = 9;
    Hit();
    int passes = 0, buildUp = 0;
    while (egg->horaOpenEgg == 0 && passes + buildUp < 2000) {
        Steps(1);
        if (egg->velocidade > egg->velocidadePadrao) ++buildUp;
        else ++passes;
    }
    EXPECT_EQ(buildUp, 220);
    EXPECT_GE(egg->velocidade, 15);
}

TEST_F(StageFixture, TheCompletingJumpLaunchesAt15AndLandsAtZeroWithoutABanner) {
    egg->numMovimento = 2;
    egg->qtdeClicksOpen = 10;
    egg->qtdeClicks = 9;
    Hit();
    EXPECT_EQ(JumpLaunch(), 15);
    EXPECT_FALSE(egg->jumping);
    EXPECT_EQ(egg->transform().position().y, EggMovements::GetPosYInitial());  // landed at rest
    EXPECT_EQ(egg->qtdeClicks, 10);
    EXPECT_GT(egg->horaOpenEgg, 0);  // the completing landing readies an ordinary egg at once
}

TEST_F(StageFixture, AnOrdinaryJumpLaunchesAt8AndLandsAboveAShownBanner) {
    AdsController::ShowBanner();
    w.Frames(60);  // the banner's load answers after its latency
    ASSERT_TRUE(AdsController::BannerVisible());
    EXPECT_FLOAT_EQ(EggMovements::GetPosYInitial(), 0.14f);
    egg->numMovimento = 2;
    egg->qtdeClicksOpen = 10;
    egg->qtdeClicks = 3;
    Hit();
    EXPECT_EQ(JumpLaunch(), 8);
    EXPECT_FLOAT_EQ(egg->transform().position().y, 0.14f);
    EXPECT_EQ(egg->qtdeClicks, 4);
    EXPECT_EQ(egg->horaOpenEgg, 0);
}

TEST_F(StageFixture, TheGoldenCountdownWalksTheLeafPhases) {
    egg->numeroFase = 100;
    egg->qtdeClicksGoldenTotal = 100;
    egg->qtdeClicksGoldenEtapa1 = 83, egg->qtdeClicksGoldenEtapa2 = 66, egg->qtdeClicksGoldenEtapa3 = 50;
    egg->qtdeClicksGoldenEtapa4 = 33, egg->qtdeClicksGoldenEtapa5 = 16;
    struct Case { int left; float phase; } cases[] = {{100, 1}, {85, 1}, {84, 2}, {51, 3}, {50, 4}, {15, 6}};
    for (const Case& c : cases) {
        egg->AtualizaContadorClicks(c.left);
        EXPECT_EQ(egg->etapaFolhas, c.phase) << c.left << " left";
    }
}

}  // namespace
