// The versus screen played through its real scene: the level of the next boss and how its
// digits stand, the stored "LastLevelShowed", the order of the card and the hand-over to
// "Gameplay"; and a beam that arrives early does not cut the other one short.
#include <gtest/gtest.h>

#include <climits>

#include <memory>
#include <string>

#include "battle/BattlePanel.h"
#include "creature/StageNumbers.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"
#include "support/StageWorld.h"

using namespace engine;

namespace {

struct VersusScreen : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    void Open(int stage) {
        store.SetInt(keys::NumeroFase, stage);
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        e.reset();
        e = std::make_unique<Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow("BattlePanel"));
        panel = Object("BattlePanel")->GetComponent<BattlePanel>();
        ASSERT_NE(panel, nullptr);
    }
    void Step() { e->Frame(Engine::kFixedStep); }
    // Fixed steps until the text is up; false when it never comes.
    bool RunToText(int limit = 1000) {
        for (int i = 0; i < limit && !panel->TextShown(); ++i) Step();
        return panel->TextShown();
    }
    GameObject* Object(const std::string& name) {
        for (const auto& o : e->Objects())
            if (o->name == name && !o->IsDestroyed()) return o.get();
        ADD_FAILURE() << "no object " << name;
        static GameObject* none = nullptr;
        return none;
    }
    bool Active(const std::string& name) { return Object(name)->activeInHierarchy(); }
    Vector3 Position(const std::string& name) { return Object(name)->transform().position(); }

    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
    BattlePanel* panel = nullptr;
};

struct LevelCase {
    int stage;
    int level;          // the level the card names; 0: the plain text, no digits
    const char* shown;  // digits shown, thousands first
    float dx, dy;       // the digit group's move from its scene place
};

TEST_F(VersusScreen, NamesTheNextBossLevelWithItsDigitsLeftAlignedAfterTheText) {
    const LevelCase cases[] = {
        {2, 0, "", 0, 0},
        {10, 0, "", 0, 0},
        {11, 20, "20", -0.7f, 0},
        {15, 20, "20", -0.7f, 0},
        {20, 30, "30", -0.7f, 0},  // a multiple of ten names the next one
        {21, 30, "30", -0.7f, 0},
        {95, 100, "100", -0.35f, 0},
        {995, 1000, "1000", 0, -0.4f},
        {9995, 0, "", 0, 0},  // 10000 does not fit four digits: the plain text
        {INT_MAX, 0, "", 0, 0},
        {-7, 0, "", 0, 0},  // read as stage 1
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        Open(c.stage);
        const Vector3 group0 = Position("GameLevels"), text0 = Position("PlayBattleNext");
        EXPECT_FALSE(Active("PlayBattleText"));
        EXPECT_FALSE(Active("PlayBattleNext"));
        EXPECT_FALSE(Active("GameLevels"));
        ASSERT_TRUE(RunToText());
        const bool digits = c.level != 0;
        EXPECT_EQ(Active("PlayBattleText"), !digits);
        EXPECT_EQ(Active("PlayBattleNext"), digits);
        EXPECT_EQ(Active("GameLevels"), digits);
        if (!digits) continue;
        EXPECT_EQ(panel->NumeroFase(), c.level);
        Step();  // the digits take their pictures on their next step
        const std::string shown = c.shown;
        const std::size_t n = shown.size();
        for (std::size_t place = 0; place < 4; ++place) {
            const std::string name = "LevelNumber" + std::to_string(place + 1);
            SCOPED_TRACE(name);
            auto* d = Object(name)->GetComponent<StageNumbers>();
            if (place < n) {
                const char digit = shown[n - 1 - place];
                EXPECT_TRUE(Active(name));
                EXPECT_EQ(d->numeroEscolhido, digit - '0');
                EXPECT_EQ(Object(name)->GetComponent<SpriteRenderer>()->SpriteName(),
                          std::string("Sprites/Numbers/") + digit);
            } else {
                // A place above the number is hidden (three and four) or shows nothing.
                EXPECT_TRUE(!Active(name) || d->numeroEscolhido == -1);
            }
        }
        const Vector3 group = Position("GameLevels"), text = Position("PlayBattleNext");
        EXPECT_NEAR(group.x - group0.x, c.dx, 1e-4);
        EXPECT_NEAR(group.y - group0.y, c.dy, 1e-4);
        EXPECT_NEAR(text.y - text0.y, c.dy, 1e-4);
        EXPECT_NEAR(text.x, text0.x, 1e-6);
    }
}

TEST_F(VersusScreen, StoresAStageBelowOneAsStageOne) {
    for (int stage : {0, -7, INT_MIN}) {
        SCOPED_TRACE(stage);
        Open(stage);
        EXPECT_EQ(store.GetInt(keys::LastLevelShowed), 1);
    }
}

TEST_F(VersusScreen, StoresTheStageAtOnceAndStartsBlack) {
    store.SetInt(keys::LastLevelShowed, 3);
    Open(7);
    // Before any frame: a player who quits now does not see the card again for stage 7.
    EXPECT_EQ(store.GetInt(keys::LastLevelShowed), 7);
    GameObject* black = Object("PanelBlack(Clone)");
    EXPECT_EQ(black->GetComponent<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_EQ(Position("PanelBlack(Clone)"), Vector3(0, 0, 0));
}

TEST_F(VersusScreen, PlaysPlayerBossLightsThenTextAndHandsOverToTheEggStage) {
    Open(21);
    const Vector3 player = Position("Player"), boss = Position("Glacor");
    const Vector3 light1 = Position("Light1"), light2 = Position("Light2");
    EXPECT_EQ(Position("Player"), Vector3(-6, player.y, player.z));
    EXPECT_EQ(Position("Glacor"), Vector3(6, boss.y, boss.z));

    // The boss waits off screen while the player slides in.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_GT(Position("Player").x, -6.0f);
    EXPECT_EQ(Position("Glacor").x, 6.0f);
    EXPECT_FALSE(panel->TextShown());

    ASSERT_TRUE(RunToText());
    const float textAt = Time::time();
    // Each figure stops within one slide step of its place in the scene (-1.25 and 1.3).
    EXPECT_NEAR(Position("Player").x, -1.25f, 0.15f);
    EXPECT_LE(Position("Player").x, -1.25f);
    EXPECT_NEAR(Position("Glacor").x, 1.3f, 0.15f);
    EXPECT_GE(Position("Glacor").x, 1.3f);
    EXPECT_TRUE(Object("ParticlesIce")->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_TRUE(Active("PanelWhite(Clone)"));
    EXPECT_EQ(Position("Light1"), Vector3(-1.75f, 3.203f, light1.z));
    EXPECT_EQ(Position("Light2"), Vector3(1.75f, -3.203f, light2.z));

    // The text stays four seconds, then the black fade-out (34 steps) ends in the egg stage.
    while (e->LastSceneRequest() != "Gameplay" && Time::time() - textAt < 10) Step();
    EXPECT_EQ(e->ActiveSceneName(), "Gameplay");
    EXPECT_GT(Time::time() - textAt, 4.0f + 33 * Engine::kFixedStep);
}

// A beam placed on its own starting x arrives "at once" in x; the text still waits for both
// beams to be home.
TEST(VersusBeams, TheTextWaitsForBothBeams) {
    StageWorld w;
    w.store.SetInt(keys::NumeroFase, 5);
    w.Open(R"({"objects": [
        {"name": "BattlePanel", "components": [ { "type": "BattlePanel" } ]},
        {"name": "Player", "transform": { "position": [-1, -3] }},
        {"name": "Glacor", "transform": { "position": [1, 3] }},
        {"name": "Light1", "transform": { "position": [-5.08, 0] }},
        {"name": "Light2", "transform": { "position": [0, 0] }},
        {"name": "PlayBattleText"}, {"name": "PlayBattleNext"}, {"name": "GameLevels"}
    ]})");
    auto* panel = w.Get<BattlePanel>("BattlePanel");
    int steps = 0;
    while (!panel->TextShown() && steps < 1000) w.Steps(1), ++steps;
    ASSERT_TRUE(panel->TextShown());
    EXPECT_EQ(w.Object("Light1")->transform().position(), Vector3(-5.08f, 0, 0));
    EXPECT_EQ(w.Object("Light2")->transform().position(), Vector3(0, 0, 0));
}

}  // namespace
