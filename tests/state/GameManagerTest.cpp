/*
 * Runs the game's Splash scene in a headless engine and checks the GameManager it creates: its
 * edition settings, its survival across a second Splash, its clocks and its stage data. The
 * fixture selects an edition before loading the scene, runs one frame and then takes the static
 * instance. The later tests need no fixture: one builds an engine for each broken settings file,
 * and one reads the settings with no engine at all. The edition is chosen through a static call,
 * so the tests that set it also reset it.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

struct GameManagerTest : ::testing::Test {
    // The edition has to be chosen before the scene loads, because the manager under test comes
    // from that scene. The instance is read only after the load and one frame.
    void SetUp() override {
        RegisterGameComponents();
        GameManager::SetEditionSettings("quorvia");
        EngineOptions o;
        o.resources = &resources;
        e = std::make_unique<Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow("Splash"));
        e->Frame(1.0 / 60);
        gm = GameManager::instance;
        ASSERT_NE(gm, nullptr);
    }
    void TearDown() override { GameManager::SetEditionSettings(""); }
    // Rounds to the nearest whole number of 0.02 s frames: 5.5 s gives int(275.5) = 275 frames,
    // which is again 5.5 s.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) e->Frame(0.02);
    }
    // Declared before the engine, so it is destroyed after it; the engine's options hold a pointer
    // to it.
    Resources resources{{ZT_SOURCE_ASSETS}};
    std::unique_ptr<Engine> e;
    GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, TakesTheEditionSettingsOfItsProduct) {
    EXPECT_TRUE(gm->quorvia);
    EXPECT_FALSE(gm->vexlo || gm->drumlet || gm->quorviaG2);
    EXPECT_EQ(gm->linkPrivacyPolicy.rfind("https://", 0), 0u);
    EXPECT_EQ(gm->subjectEmail, "Zentorra - Contact");
    EXPECT_FLOAT_EQ(gm->tempoExibirAdmob, 300);
    EXPECT_FLOAT_EQ(gm->sentidoBackground, -1);
}

// The fields are given values that a replaced or reset manager would not show. Objects are counted
// too, because the instance pointer alone would not reveal a second manager left in the scene.
TEST_F(GameManagerTest, ASecondSplashKeepsTheFirstGameManagerAndItsState) {
    gm->quorviaG2 = true;
    gm->horaInicioJogo = 12.5f;
    gm->stageData.loadData = true;
    gm->stageData.egg04Zor = 25;
    gm->stageData.background = "000007";
    e->LoadScene("Splash");
    e->Frame(1.0 / 60);
    e->Frame(1.0 / 60);
    EXPECT_EQ(GameManager::instance, gm);
    int managers = 0;
    for (const auto& o : e->Objects())
        if (o->GetComponent<GameManager>()) ++managers;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(gm->quorviaG2);
    EXPECT_FLOAT_EQ(gm->horaInicioJogo, 12.5f);
    EXPECT_TRUE(gm->stageData.loadData);
    EXPECT_EQ(gm->stageData.EggZor(4), 25);
    EXPECT_EQ(gm->stageData.background, "000007");
}

// A reading returns the time elapsed, and one above five seconds also restarts the clock. At 4 s
// the start stays put, so two seconds later the reading is 6; that one restarts it, so two more
// seconds read 2, not 8.
TEST_F(GameManagerTest, TheClocksRestartOnlyAfterAReadingAboveFiveSeconds) {
    gm->horaInicioAlmanix = Time::time();
    float start = gm->horaInicioAlmanix;
    Run(4);
    EXPECT_NEAR(gm->TempoAlmanix(), 4.0f, 1e-3);
    EXPECT_EQ(gm->horaInicioAlmanix, start);
    Run(2);
    EXPECT_NEAR(gm->TempoAlmanix(), 6.0f, 1e-3);
    EXPECT_NEAR(gm->tempoAlmanix, 6.0f, 1e-3);
    Run(2);
    EXPECT_NEAR(gm->TempoAlmanix(), 2.0f, 1e-3);

    gm->horaInicioJogo = Time::time();
    Run(5.5);
    EXPECT_NEAR(gm->TempoJogo(), 5.5f, 1e-3);
    EXPECT_NEAR(gm->TempoJogo(), 0.0f, 1e-3);
}

TEST_F(GameManagerTest, ClearStageDataClearsEveryField) {
    StageData& d = gm->stageData;
    d.loadData = true;
    // Even eggs are opened and the numbers run from 101 to 110, so a number left uncleared shows
    // up with its egg.
    for (int egg = 1; egg <= 10; ++egg) {
        d.EggOpen(egg) = egg % 2 == 0;
        d.EggZor(egg) = 100 + egg;
    }
    d.background = "000012";
    gm->ClearStageData();
    EXPECT_FALSE(d.loadData);
    for (int egg = 1; egg <= 10; ++egg) {
        EXPECT_FALSE(d.EggOpen(egg)) << egg;
        EXPECT_EQ(d.EggZor(egg), 0) << egg;
    }
    EXPECT_TRUE(d.background.empty());
    // The accessor must return the named field itself, not a copy or a neighbour.
    EXPECT_EQ(&d.EggZor(10), &d.egg10Zor);
}

// Settings that are not an object of fields are reported, and the product still has its
// edition, so the play button leads somewhere.
TEST(GameManagerSettings, BrokenSettingsAreReportedAndTheProductKeepsItsEdition) {
    RegisterGameComponents();
    struct Case {
        const char* product;
        const char* text;
        bool vexlo;
    };
    // The first text gives an array where the fields should be, the second an object with a single
    // field. The last column is the expected vexlo flag, and quorvia is expected to be its
    // opposite.
    const Case cases[] = {{"vexlo", R"({"GameManager": []})", true},
                          {"quorvia", R"({"GameManager": {"hasTrophy": false}})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempAssets assets;
        assets.Write(std::string("settings/") + c.product + ".json", c.text);
        std::vector<std::string> roots = Resources::DefaultRoots();
        // The temporary root is searched first, so the broken settings are found before the usual
        // ones, while Splash still comes from the default roots.
        roots.insert(roots.begin(), assets.Root());
        Resources resources(roots);
        GameManager::SetEditionSettings(c.product);
        EngineOptions o;
        o.resources = &resources;
        Engine e(o);
        Log::SetCapture(true);
        ASSERT_TRUE(e.LoadSceneNow("Splash"));
        e.Frame(1.0 / 60);
        const std::string log = Log::TakeCaptured();
        Log::SetCapture(false);
        GameManager::SetEditionSettings("");
        ASSERT_NE(GameManager::instance, nullptr);
        EXPECT_EQ(GameManager::instance->vexlo, c.vexlo);
        EXPECT_EQ(GameManager::instance->quorvia, !c.vexlo);
        EXPECT_NE(log.find(std::string("settings/") + c.product + ".json"), std::string::npos) << log;
    }
}

// Each product's two sibling buttons lead to its two siblings, never back to its own page.
TEST(GameManagerSettings, TheSiblingLinksOfEveryProductPointAtItsSiblings) {
    Resources resources{{ZT_SOURCE_ASSETS}};
    for (const char* product : {"quorvia", "quorvia-g2", "vexlo", "drumlet"}) {
        SCOPED_TRACE(product);
        // A missing link would be a null here, and turning that into a string throws, so the test
        // fails on it as well.
        nlohmann::json gm = resources.LoadSettings(product)["GameManager"];
        const std::string own = gm["linkPlayStore"];
        const std::string puzzle = gm["linkVexloSplash"], cards = gm["linkCards"];
        EXPECT_NE(puzzle, own);
        EXPECT_NE(cards, own);
        EXPECT_NE(puzzle, cards);
    }
}

}  // namespace
