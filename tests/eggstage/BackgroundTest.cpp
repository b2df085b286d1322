// The egg stage's background: the stage picture and its restore, the day and night picture of
// the stage-end panel, and the drift.
#include <gtest/gtest.h>

#include <set>

#include "eggstage/Background.h"
#include "eggstage/BigEgg.h"
#include "eggstage/CameraScript.h"
#include "support/StageWorld.h"
#include "platform/app/Application.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// Outside the egg stage there is no "BigEgg": the drift never waits for a panel.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0.25, 0, -10] },
    "camera": {}, "components": [ { "type": "CameraScript", "velocidadeTela": 0.3 } ] },
  { "name": "GameManager", "components": [ { "type": "GameManager" } ] },
  { "name": "Background", "tag": "Background", "transform": { "position": [0, 0.5, 0.75] },
    "sprite": { "layer": "Background" },
    "components": [ { "type": "Background",
      "backgroundDay": "Sprites/Backgrounds/Day", "backgroundNight": "Sprites/Backgrounds/Night" } ] }
] })";

// Opening the scene is left to each test, so that stored keys can be set in w.store first.
struct BackgroundTest : ::testing::Test {
    void Open() {
        w.Open(kScene);
        bg = w.Get<Background>("Background");
        ASSERT_NE(bg, nullptr);
    }
    // The overridden clock is held by Application, not by the fixture, so it would otherwise carry
    // over into the next test.
    void TearDown() override { Application::ClearClockOverride(); }
    std::string Picture() { return bg->GetComponent<SpriteRenderer>()->SpriteName(); }
    Transform& T() { return bg->transform(); }
    StageWorld w;
    Background* bg = nullptr;
};

TEST_F(BackgroundTest, AStagePictureIsOneOfSeventeenShownLargeAtTheRightEachDrawIndependent) {
    // The mere presence of this key makes ChooseBackground draw at random; without it the result
    // is always picture 1.
    w.store.SetInt(keys::NumeroFase, 4);
    Open();
    std::set<int> drawn;
    bool repeated = false;
    // 0 lies outside 1 to 17, so the first draw can't count as a repeat.
    int previous = 0;
    // With even odds, one given picture is missed by all 200 draws with a chance of (16/17)^200,
    // about 5 in a million, so finding all seventeen is a dependable check.
    for (int i = 0; i < 200; ++i) {
        // Position and scale are put back before each draw, so the checks below prove that this
        // call set them and not an earlier one. Of the position, x and z change (z from 0.75 to 0)
        // while y keeps its 0.5.
        T().SetPosition({-1, 0.5f, 0.75f});
        T().SetLocalScale({1, 1, 1});
        bg->ChooseBackground();
        int n = bg->NumBackground();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 17);
        drawn.insert(n);
        repeated = repeated || n == previous;
        previous = n;
        // Picture names are padded to six digits: 7 gives "000007" and 12 gives "000012".
        std::string name = (n < 10 ? "00000" : "0000") + std::to_string(n);
        ASSERT_EQ(bg->NameBackground(), name);
        ASSERT_EQ(Picture(), "Sprites/Backgrounds/" + name);
        ASSERT_EQ(T().localScale(), Vector3(1.819092f, 1.819092f, 1.819092f));
        ASSERT_EQ(T().position(), Vector3(4.84f, 0.5f, 0));
    }
    EXPECT_EQ(drawn.size(), 17u);
    EXPECT_TRUE(repeated);  // two stages in a row may show the same picture
}

TEST_F(BackgroundTest, TheVeryFirstStageShowsTheFirstPicture) {
    Open();  // no "NumeroFase" stored yet
    for (int i = 0; i < 5; ++i) {
        bg->ChooseBackground();
        EXPECT_EQ(bg->NumBackground(), 1);
        EXPECT_EQ(Picture(), "Sprites/Backgrounds/000001");
    }
    // The scene is already open here, so this also shows that the key is looked up at each draw
    // and not just once at load.
    w.store.SetInt(keys::NumeroFase, 0);  // present, whatever its value: a random draw again
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) bg->ChooseBackground(), drawn.insert(bg->NumBackground());
    EXPECT_GT(drawn.size(), 1u);
}

TEST_F(BackgroundTest, ARestoreShowsThePictureByNameKeepingNumberAndScale) {
    w.store.SetInt(keys::NumeroFase, 12);
    Open();
    bg->ChooseBackground();
    int n = bg->NumBackground();
    // Three unequal factors, none of them the 1.819092 of a draw, so any rescaling by the restore
    // would show.
    T().SetLocalScale({1.2f, 1.3f, 1.4f});
    T().SetPosition({-2, 0.5f, 0.75f});
    // The restored name must differ from the drawn one, or the picture would not visibly change: a
    // draw of 7 restores 8, any other draw restores 7.
    bg->ChooseBackground(n == 7 ? "000008" : "000007");
    EXPECT_EQ(bg->NameBackground(), n == 7 ? "000008" : "000007");
    EXPECT_EQ(Picture(), "Sprites/Backgrounds/" + bg->NameBackground());
    // Number and name may disagree after a restore: the number still tells the last draw.
    EXPECT_EQ(bg->NumBackground(), n);
    EXPECT_EQ(T().localScale(), Vector3(1.2f, 1.3f, 1.4f));
    EXPECT_EQ(T().position(), Vector3(4.84f, 0.5f, 0));
}

TEST_F(BackgroundTest, ThePanelShowsTheNightPictureBeforeSixAndFromEightInTheEvening) {
    Open();
    // Each change of picture is tested on both sides, one minute apart: 5:59 is still night and
    // 6:00 is day, 19:59 is still day and 20:00 is night.
    struct Case { int hour, minute; const char* picture; } cases[] = {
        {0, 0, "Night"}, {5, 59, "Night"}, {6, 0, "Day"}, {19, 59, "Day"}, {20, 0, "Night"}, {23, 59, "Night"},
    };
    for (const Case& c : cases) {
        Application::OverrideClock({2026, 3, 14, c.hour, c.minute, 0});
        // Starts from the scale and x a stage picture leaves behind, which the panel's picture has
        // to replace.
        T().SetLocalScale({1.819092f, 1.819092f, 1.819092f});
        T().SetPosition({4.84f, 0.5f, 0.75f});
        bg->ChooseBackgroundDefault();
        EXPECT_EQ(Picture(), std::string("Sprites/Backgrounds/") + c.picture) << c.hour << ":" << c.minute;
        // Only x and y shrink; z keeps the value set above.
        EXPECT_EQ(T().localScale(), Vector3(1.119653f, 1.119653f, 1.819092f));
        // 0.25 is the camera's x in kScene, off zero so that centring on the camera differs from
        // centring on the origin.
        EXPECT_EQ(T().position(), Vector3(0.25f, 0.5f, 0.75f));  // at the screen centre
    }
    // The scene gives the camera a speed of 0.3, so the 0 comes from choosing the panel's picture.
    EXPECT_EQ(w.Get<CameraScript>("Main Camera")->velocidadeTela, 0);
}

TEST_F(BackgroundTest, TheDriftFollowsTheDirectionTurningTheSpeedOnTheFirstFrame) {
    Open();
    // The direction gives the sign and the speed only its size: direction 1 with speed -0.002
    // becomes 0.002, while a speed that already agrees is left alone.
    struct Case { float direction, speed, expected; } cases[] = {
        {-1, 0.001f, -0.001f}, {-1, -0.001f, -0.001f}, {1, -0.002f, 0.002f}, {1, 0.002f, 0.002f},
    };
    for (const Case& c : cases) {
        GameManager::instance->sentidoBackground = c.direction;
        bg->velocidadeTela = c.speed;
        T().SetPosition({1, 0.5f, 0.75f});
        // The sign is corrected before the move, so even this first frame goes the right way.
        w.Frames(1);
        EXPECT_EQ(bg->velocidadeTela, c.expected);
        EXPECT_FLOAT_EQ(T().position().x, 1 + c.expected);
        w.Frames(9);
        EXPECT_NEAR(T().position().x, 1 + 10 * c.expected, 1e-5);  // per frame, not per step
        EXPECT_EQ(T().position().y, 0.5f);
    }
}

TEST(BackgroundInTheEggStage, ItStandsStillWhileTheStageEndPanelIsUp) {
    StageWorld w;
    w.Open(R"({ "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 0, -10] },
        "camera": {}, "components": [ { "type": "CameraScript" } ] },
      { "name": "GameManager", "components": [ { "type": "GameManager" } ] },
      { "name": "BigEgg", "tag": "BigEgg", "components": [ { "type": "BigEgg" } ] },
      { "name": "Panel", "transform": { "position": [0, 0] } },
      { "name": "Background", "tag": "Background", "sprite": { "layer": "Background" },
        "components": [ { "type": "Background" } ] }
    ] })");
    Transform& bg = w.Object("Background")->transform();
    // Lets the scene run one frame before the resting x is taken as the baseline.
    w.Frames(1);
    float x = bg.position().x;
    w.Frames(30);
    EXPECT_EQ(bg.position().x, x);
    // Moving the panel away from x 0 is all that changes here, and it is enough to let the drift
    // go.
    w.Object("Panel")->transform().SetPosition({-600, 0, 0});
    w.Frames(30);
    // The scene sets no speed, so this is the default: 30 frames of 0.001 to the left, 0.03 in
    // all.
    EXPECT_NEAR(bg.position().x, x - 30 * 0.001f, 1e-5);
}

}  // namespace
