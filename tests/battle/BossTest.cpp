// The boss on the real battle scene: the beam's aim table by the boss's x and the side taken
// (a player at x = 0 stands "Center" and gets the right-hand table), the side taken at the
// moment the orb is full, its lives 10 -> 3 (dying, one interstitial request) -> 0 (dead),
// and the pauses between attacks in easy mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/BallMove.h"
#include "battle/BattleWorld.h"
#include "battle/MoveArt.h"
#include "battle/ShotArt.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// Checks the boss in two ways: the aim table is called directly as a pure function, and the rest
// plays the real battle scene step by step through BattleWorld. The scene tests open the battle,
// step to the moment play begins, then wait for a flag of the boss and read what the beam, the
// player or the store holds. Stored counts outlive a reopened scene within one test. Hits are made
// by moving a ball onto the boss, so they need no aiming or timing.
TEST(BossAim, TheBeamFollowsItsTableByBandAndSide) {
    struct Case {
        float x;
        const char* side;
        float offset, y, rotation;
    } cases[] = {
        {-1.6f, "Left", -0.11f, -0.87f, -5.13f},  {-1.5f, "Left", -0.11f, -0.87f, -5.13f},
        {-1.0f, "Left", -0.51f, -0.87f, -10},      {-0.75f, "Left", -0.51f, -0.87f, -10},
        {0, "Left", -0.94f, -0.87f, -14.13f},      {0.5f, "Left", -1.03f, -0.87f, -16.72f},
        {1.5f, "Left", -1.49f, -0.87f, -18.9f},    {1.51f, "Left", -1.8f, -0.87f, -23.5f},
        {-2, "Right", 2.0f, -0.45f, 23.5f},        {-1, "Right", 1.69f, -0.87f, 18.9f},
        {-0.1f, "Right", 1.23f, -0.87f, 16.72f},   {0.75f, "Right", 1.14f, -0.87f, 14.13f},
        {1.2f, "Center", 0.71f, -0.87f, 8},        {3, "Center", 0.31f, -0.87f, 5.13f},
    };
    // Exact float equality works because the expected values are the table's own literals. The
    // rows sit on band edges: Left at 1.5 gives offset -1.49 while 1.51 gives -1.8, so the edge
    // belongs to the lower band.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " at " + std::to_string(c.x));
        ShotArt::Aim a = ShotArt::AimFor(c.x, c.side);
        EXPECT_EQ(a.offsetX, c.offset);
        EXPECT_EQ(a.y, c.y);
        EXPECT_EQ(a.rotation, c.rotation);
    }
}

struct BossTest : ::testing::Test {
    // The log level is shared by the whole process, so TearDown puts it back for the tests that
    // follow.
    void SetUp() override { Log::SetStderrLevel(LogLevel::Error); }
    void TearDown() override { Log::SetStderrLevel(LogLevel::Info); }
    ShotArt* Beam() { return w.boss->shotObject->GetComponent<ShotArt>(); }
    // A ball fired and put on the boss's body: it takes the hit in this step's contacts.
    void Hit() {
        GameObject* vrb = nullptr;
        // Walks the engine's object list instead of calling Find, which does not return hidden
        // objects. There is no break, so the last "Vrb" in the list is the one used.
        for (const auto& o : w.e->Objects())
            if (o->name == "Vrb") vrb = o.get();
        ASSERT_NE(vrb, nullptr);
        BallMove* b = vrb->GetComponent<BallMove>();
        // The ball is set moving before it is placed, and the single step afterwards lets the
        // physics report the contact. Callers check the lives straight after this returns.
        b->SetMoveBall(true);
        vrb->transform().SetPosition(w.boss->transform().position());
        w.Steps(1);
    }
    BattleWorld w;
};

TEST_F(BossTest, APlayerAtTheCentreIsShotWithTheRightHandTable) {
    ASSERT_NO_FATAL_FAILURE(w.Open());
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    w.player->transform().SetPosition({0, -3.64f, 0});
    EXPECT_EQ(w.player->GetPlayerPosition(), "Center");
    ASSERT_GT(w.StepsUntil([&] { return w.boss->preparingShooting; }), 0);
    EXPECT_EQ(Beam()->positionShot, "Center");
    ASSERT_GT(w.StepsUntil([&] { return w.boss->shooting; }, 100), 0);
    // Asks for "Right" by name although the beam holds "Center", so a centre that fell through to
    // the left-hand table would fail here. The x offset counts from the boss, while y is an
    // absolute height.
    ShotArt::Aim right = ShotArt::AimFor(w.boss->transform().position().x, "Right");
    Vector3 p = w.boss->shotObject->transform().position();
    EXPECT_NEAR(p.x, w.boss->transform().position().x + right.offsetX, 1e-5);
    EXPECT_NEAR(p.y, right.y, 1e-5);
}

TEST_F(BossTest, TheSideIsTakenWhenTheOrbIsFullSoAPlayerWhoMovesThenIsMissed) {
    ASSERT_NO_FATAL_FAILURE(w.Open());
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    // The test needs a player who starts on the left; otherwise the tap on the right arrow would
    // not change sides and the miss would prove nothing.
    ASSERT_LT(w.player->transform().position().x, 0);
    ASSERT_GT(w.StepsUntil([&] { return w.boss->preparingShooting; }), 0);
    EXPECT_EQ(Beam()->positionShot, "Left");
    ASSERT_TRUE(w.Lit("RightArrow"));
    w.Tap("RightArrow");  // over to the right stop within the second before the beam
    ASSERT_GT(w.StepsUntil([&] { return w.boss->shooting; }, 100), 0);
    EXPECT_GT(w.player->transform().position().x, 0);
    EXPECT_EQ(Beam()->positionShot, "Left");
    // The lives are read after the beam has gone out, since a hit could land at a late moment of
    // it.
    ASSERT_GT(w.StepsUntil([&] { return !w.boss->shooting; }, 300), 0);
    EXPECT_EQ(w.player->qtdeLifes, 5);
    EXPECT_FALSE(w.player->hitted);
}

TEST_F(BossTest, TenHitsMakeTheBossDyingAtThreeWithOneInterstitialRequestAndDeadAtZero) {
    LocalAdNetwork::Default().SetFill(true);
    ASSERT_NO_FATAL_FAILURE(w.Open("Battle", true));
    // Gives the key a value, so that its absence after the tenth hit shows a deletion and not a
    // key that was not there.
    w.store.SetInt(keys::QtdBattleLost, 2);
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    auto interstitial = [] {
        // Cuts one "interstitial=state" word out of the network's description. If it is the last
        // word, find returns npos and substr simply runs to the end.
        std::string d = LocalAdNetwork::Default().Describe();
        std::size_t at = d.find("interstitial=");
        return d.substr(at, d.find(' ', at) - at);
    };
    const std::string before = interstitial();
    for (int hit = 1; hit <= 10; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit));
        ASSERT_NO_FATAL_FAILURE(Hit());
        EXPECT_EQ(w.boss->qtdeLifes, 10 - hit);
        EXPECT_TRUE(w.boss->hitted);
        EXPECT_FALSE(w.battle->canPlay);
        // Ten lives less seven hits leaves three, where dying starts; it stays set through the
        // tenth hit, when died joins it.
        EXPECT_EQ(w.boss->dying, hit >= 7);
        EXPECT_EQ(w.boss->died, hit == 10);
        if (hit < 7) {
            EXPECT_EQ(interstitial(), before);
        }
        if (hit == 7) {
            EXPECT_EQ(interstitial(), "interstitial=loading");
        }
        if (hit == 10) {
            EXPECT_FALSE(w.store.HasKey(keys::QtdBattleLost));
            EXPECT_EQ(GameObject::Find("ButtonBack"), nullptr);  // hidden at the same moment
        }
        w.Steps(110);  // the 2 s shake, and time for the network to answer
        if (hit >= 7) {
            EXPECT_EQ(interstitial(), "interstitial=loaded");  // not asked again
        }
    }
    EXPECT_EQ(GameObject::Find("LifeArt01"), nullptr);  // every piece gone
}

TEST_F(BossTest, EasyModeMakesThePausesBeforeEachAttackLonger) {
    struct Case {
        int lost;
        float pause, pauseDying;
    } cases[] = {{4, 5, 3}, {5, 15, 12}, {9, 15, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lost " + std::to_string(c.lost));
        // The count is stored before Open because the boss already has its pause when the scene
        // has loaded. Four losses keep the 5 s pause, five bring 15 s, and nine change nothing
        // more.
        w.store.SetInt(keys::QtdBattleLost, c.lost);
        ASSERT_NO_FATAL_FAILURE(w.Open());
        EXPECT_EQ(w.boss->timeShot, c.pause);
        ASSERT_GT(w.StepsUntil([&] { return w.boss->arrived; }), 0);
        const float shout = w.boss->hourShouting;
        ASSERT_GT(w.StepsUntil([&] { return w.boss->showingPower; }), 0);
        // Measured from the boss's own time stamp, not from the step in which the test noticed the
        // arrival, which allows the narrow 0.05 s margin.
        const float waited = Time::time() - shout;
        EXPECT_GT(waited, c.pause);
        EXPECT_LT(waited, c.pause + 0.05f);
        for (int hit = 0; hit < 7; ++hit) {
            ASSERT_NO_FATAL_FAILURE(Hit());
            // Lets the shake of one hit pass before the next ball. The seventh hit leaves three
            // lives and switches timeShot to the shorter dying pause.
            w.Steps(101);
        }
        EXPECT_EQ(w.boss->timeShot, c.pauseDying);
    }
}

}  // namespace
