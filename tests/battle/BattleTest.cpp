// The battle on its real scene: the player's arrival and stops, the arrows, the cannon's
// swing and the taps it refuses, the ice that freezes, frees and kills once, the fades out
// by outcome, and the centre egg that sends the player home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BallMove.h"
#include "battle/BattleWorld.h"
#include "battle/EggMove.h"
#include "battle/MovePlayer.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// Opens the battle scene before the test body runs. The log level is set through a static call,
// outside the world, so TearDown puts it back to Info.
struct BattleTest : ::testing::Test {
    void SetUp() override {
        Log::SetStderrLevel(LogLevel::Error);
        // A fatal assertion inside a helper only leaves that helper; the wrapper makes the caller
        // stop too.
        ASSERT_NO_FATAL_FAILURE(w.Open());
    }
    void TearDown() override { Log::SetStderrLevel(LogLevel::Info); }
    // Frozen as by the beam, with `lives` left afterwards; the boss holds its fire meanwhile
    // (a second beam on the ice would freeze the player again).
    void Freeze(float lives) {
        w.boss->timeShot = 1000;
        w.player->SetHitted(true);
        w.player->SetQtdeLifes(lives);
        w.player->ShowIceBlocks(true);
        // With both arrows dimmed here, an arrow found lit later was lit by the thaw.
        w.battle->EnableArrows(false, false);
    }
    BattleWorld w;
};

TEST_F(BattleTest, ThePlayerWalksInToItsLeftStopAndTheRightStopMirrorsIt) {
    EXPECT_FALSE(w.battle->canStart);
    // Find gives null for a hidden object, so this says the arrows are not on show yet.
    EXPECT_EQ(GameObject::Find("Arrows"), nullptr);
    ASSERT_GT(w.StepsUntil([&] { return w.player->arrived; }), 0);
    Vector3 p = w.player->transform().position();
    EXPECT_EQ(p.x, -1.950016f);
    EXPECT_EQ(p.y, -3.639946f);
    EXPECT_EQ(w.player->posXRight, 1.950016f);
    EXPECT_FALSE(w.player->walking);
}

TEST_F(BattleTest, ADimmedArrowIsRefusedAndALitOneDimsBothUntilTheNextStop) {
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    // At the left stop only the right arrow is lit, so this tap must change nothing.
    EXPECT_FALSE(w.Lit("LeftArrow"));
    w.Tap("LeftArrow");
    EXPECT_FALSE(w.player->walking);
    w.Tap("RightArrow");
    w.Steps(1);
    EXPECT_TRUE(w.player->walking);
    EXPECT_FALSE(w.Lit("LeftArrow"));
    EXPECT_FALSE(w.Lit("RightArrow"));
    ASSERT_GT(w.StepsUntil([&] { return !w.player->walking; }), 0);
    EXPECT_EQ(w.X("Player"), 1.950016f);
    EXPECT_TRUE(w.Lit("LeftArrow"));
    EXPECT_FALSE(w.Lit("RightArrow"));
    EXPECT_FALSE(w.player->directionRight);
}

TEST_F(BattleTest, TheBarrelSwingsToMinusThirtyThenToThirtyTurningOnTheLimits) {
    ASSERT_GT(w.StepsUntil([&] { return w.cannon->startMove; }), 0);
    std::vector<float> angles;
    // The barrel turns one degree a step, and angles[i] is its angle after step i + 1. Thirty
    // steps reach -30 at index 29, sixty more reach 30 at index 89, and another sixty are back at
    // -30 at index 149. The 151st step shows the second turn.
    for (int i = 0; i < 151; ++i) {
        w.Steps(1);
        angles.push_back(w.cannon->Angle());
    }
    EXPECT_EQ(angles[0], -1);
    EXPECT_EQ(angles[29], -30);
    EXPECT_EQ(angles[30], -29);  // turned on the step that reached the limit
    EXPECT_EQ(angles[89], 30);
    EXPECT_EQ(angles[90], 29);
    EXPECT_EQ(angles[149], -30);  // back down 60 steps later, and turning again
    EXPECT_EQ(angles[150], -29);
}

// The walk and the freeze are waited out before the next state is set up, so a refusal can be put
// down to one cause. The same tap is accepted at the end, which shows that the earlier ones failed
// because of the state and not because they missed the cannon.
TEST_F(BattleTest, TheCannonRefusesTapsWhileThePlayerWalksIsFrozenOrTheBossShakes) {
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    w.Tap("RightArrow");
    w.Tap("CannonCenter");
    EXPECT_FALSE(w.player->GetComponent<MovePlayer>()->activeCannon);
    ASSERT_GT(w.StepsUntil([&] { return !w.player->walking; }), 0);
    Freeze(4);
    w.Tap("CannonCenter");
    EXPECT_FALSE(w.player->GetComponent<MovePlayer>()->activeCannon);
    ASSERT_GT(w.StepsUntil([&] { return !w.player->hitted; }), 0);
    w.boss->SetHitted(true);
    w.Tap("CannonCenter");
    EXPECT_FALSE(w.player->GetComponent<MovePlayer>()->activeCannon);
    ASSERT_GT(w.StepsUntil([&] { return w.battle->canPlay; }), 0);
    w.Tap("CannonCenter");
    MovePlayer* move = w.player->GetComponent<MovePlayer>();
    EXPECT_TRUE(move->activeCannon);
    EXPECT_FALSE(w.cannon->startMove);  // the barrel holds its angle
    ASSERT_GT(w.StepsUntil([&] { return move->backFromCannon; }), 0);
    EXPECT_EQ(w.X("Player"), w.X("Cannon") + 0.4f);  // from the right half, right of it
}

TEST_F(BattleTest, AHitOnTheWayToTheCannonSendsThePlayerBackWithoutFiring) {
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    w.Tap("CannonCenter");
    MovePlayer* move = w.player->GetComponent<MovePlayer>();
    ASSERT_TRUE(move->activeCannon);
    w.Steps(5);
    // Five steps leave the player still on the way. No step runs between the freeze and the two
    // checks after it, so the hit itself must call off the shot and start the return, which ends
    // at the left stop the player set out from.
    Freeze(4);
    EXPECT_FALSE(move->activeCannon);
    EXPECT_TRUE(move->backFromCannon);
    ASSERT_GT(w.StepsUntil([&] { return !w.player->walking; }), 0);
    EXPECT_EQ(w.X("Player"), -1.950016f);
    EXPECT_EQ(GameObject::Find("Vrb"), nullptr);  // no ball was fired
}

TEST_F(BattleTest, TheIceFreesThePlayerAfterFourAndAHalfSecondsLightingTheArrowTowardTheCentre) {
    struct Case {
        bool right;
        const char* lit;
        const char* dim;
    } cases[] = {{false, "RightArrow", "LeftArrow"}, {true, "LeftArrow", "RightArrow"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lit);
        // The scene is opened afresh for both cases, so the second does not start with the first
        // one's position and ice.
        ASSERT_NO_FATAL_FAILURE(w.Open());
        ASSERT_NO_FATAL_FAILURE(w.ToPlay());
        if (c.right) {
            w.Tap("RightArrow");
            ASSERT_GT(w.StepsUntil([&] { return !w.player->walking; }), 0);
        }
        Freeze(3);
        // No step has run since Freeze, so this is the moment the ice closed.
        const float at = Time::time();
        EXPECT_TRUE(GameObject::Find("IceBlock1") && GameObject::Find("IceBlock2"));
        ASSERT_GT(w.StepsUntil([&] { return !w.player->hitted; }), 0);
        // The range is 4.509 to 4.531 s: the thaw is seen a little after 4.5 s, and a player freed
        // at exactly 4.5 would fail.
        EXPECT_NEAR(Time::time() - at, 4.52f, 0.011f);
        EXPECT_TRUE(w.Lit(c.lit));
        EXPECT_FALSE(w.Lit(c.dim));
        EXPECT_FALSE(w.player->kill);
        w.Steps(45);  // the fall is over: both blocks hidden
        EXPECT_EQ(GameObject::Find("IceBlock1"), nullptr);
        EXPECT_EQ(GameObject::Find("IceBlock2"), nullptr);
    }
}

TEST_F(BattleTest, WithNoLivesLeftTheIceKillsThePlayerOnceAndTheBattleStartsAgain) {
    // Starting from 7 tells the two counters apart: one loss takes this one to 8 and the other to
    // 1.
    w.store.SetInt(keys::QtdBattleLostAll, 7);
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    Freeze(0);
    ASSERT_GT(w.StepsUntil([&] { return w.player->kill; }), 0);
    // Further steps give a repeated kill time to show; a second count would make the stored
    // numbers 2 and 9.
    w.Steps(20);
    EXPECT_EQ(w.store.GetInt(keys::QtdBattleLost), 1);
    EXPECT_EQ(w.store.GetInt(keys::QtdBattleLostAll), 8);
    EXPECT_EQ(w.battle->qtdeBattleLost, 1);
    EXPECT_EQ(GameObject::Find("ButtonBack"), nullptr);
    EXPECT_NE(GameObject::Find("IceBlock1"), nullptr);  // the ice stays
    // 4 s after the kill the battle starts again: a fast fade, then a new "Battle".
    ASSERT_GT(w.StepsUntil([&] { return w.battle->FinalizeRepeat(); }, 220), 0);
    // The new scene is also called "Battle", so its name cannot tell when the change came. The
    // reference turns false once the old Battle is gone, and that ends the loop.
    Ref<Battle> old(w.battle);
    int frames = 0;
    while (old && frames < 100) {
        w.Frames(1);
        ++frames;
    }
    EXPECT_EQ(w.e->ActiveSceneName(), "Battle");
    // The repeat fades in about 34 frames, against about 200 after the win in the next test.
    EXPECT_NEAR(frames, 34, 1);
}

TEST_F(BattleTest, TheCentreEggTakesTheTapOnlyAfterTheStageEndedAndOnceAndTheWinFadesSlowly) {
    // The win is expected to store this same number under StartGolden, checked near the end.
    w.store.SetInt(keys::NumeroFase, 20);
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    EggMove* egg = w.Object("CenterEgg")->GetComponent<EggMove>();
    // The boss still lives, so the egg must ignore this tap; the same tap counts once finish is
    // set.
    w.Tap("CenterEgg");
    EXPECT_FALSE(w.player->goHome);
    w.boss->SetDied(true);
    ASSERT_GT(w.StepsUntil([&] { return egg->finish; }, 1000), 0);
    EXPECT_EQ(GameObject::Find("Glacorvane"), nullptr);
    EXPECT_EQ(GameObject::Find("LifePlayer"), nullptr);
    EXPECT_EQ(GameObject::Find("Arrows"), nullptr);
    w.Tap("CenterEgg");
    EXPECT_TRUE(w.player->goHome);
    ASSERT_GT(w.StepsUntil([&] { return w.battle->Finalize(); }, 1000), 0);
    EXPECT_EQ(w.store.GetInt(keys::StartGolden), 20);
    EXPECT_EQ(w.store.GetInt(keys::QtdBattleWin), 1);
    int frames = 0;
    // Here the scene's name does change, so it can end the count. The limit of 400, twice the
    // expected length, keeps a fade that does not finish from hanging the test.
    while (w.e->ActiveSceneName() != "Gameplay" && frames < 400) {
        w.Frames(1);
        ++frames;
    }
    EXPECT_EQ(w.e->ActiveSceneName(), "Gameplay");
    EXPECT_NEAR(frames, 200, 1);
}

// The battle of stage 20 with its boss killed as play begins, holding its fire: the stage
// ends when it has flown off, the same number of steps later on every run.
void KillBoss(BattleWorld& w) {
    w.store.SetInt(keys::NumeroFase, 20);
    ASSERT_NO_FATAL_FAILURE(w.Open());
    ASSERT_NO_FATAL_FAILURE(w.ToPlay());
    w.boss->timeShot = 1000;
    w.boss->SetDied(true);
}

int StepsToTheEnd(BattleWorld& w) {
    KillBoss(w);
    EggMove* egg = w.Object("CenterEgg")->GetComponent<EggMove>();
    return w.StepsUntil([&] { return egg->finish; }, 2000);
}

// A shot fired just before the boss flies off: whatever the ball is doing when the stage
// ends, the cannon sinks away (so it takes no more taps). Each case fires that many steps
// before the stage's end; some of them are still in the air then.
TEST_F(BattleTest, TheCannonSinksAfterTheStageWhateverTheBallIsDoing) {
    const int toEnd = StepsToTheEnd(w);
    ASSERT_GT(toEnd, 100);
    int inFlight = 0;
    for (int lead : {10, 20, 30, 40, 50, 60, 70, 80}) {
        ASSERT_NO_FATAL_FAILURE(KillBoss(w));
        w.Steps(toEnd - lead);
        ASSERT_TRUE(w.cannon->TakesTap()) << lead;
        w.Tap("CannonCenter");
        EggMove* egg = w.Object("CenterEgg")->GetComponent<EggMove>();
        ASSERT_GT(w.StepsUntil([&] { return egg->finish; }, 200), 0) << lead;
        GameObject* ball = GameObject::Find("Vrb");
        if (ball && ball->GetComponent<BallMove>()->MoveBall()) ++inFlight;
        w.Steps(300);
        EXPECT_FALSE(w.cannon->gameObject()->activeSelf()) << "shot " << lead << " steps before the end: the cannon stayed";
    }
    EXPECT_GT(inFlight, 0) << "no case had the ball in the air at the stage's end";
}

// The player still walking to its right stop when the stage ends: the egg's tap sends it
// home to the centre at its pace, not straight out of the battle. Each case starts the walk
// that many steps before the end; some are still under way then.
TEST_F(BattleTest, ThePlayerWalksHomeFromTheRightToo) {
    const int toEnd = StepsToTheEnd(w);
    ASSERT_GT(toEnd, 100);
    int fromTheRight = 0;
    for (int lead : {5, 15, 25, 35, 45, 60, 80}) {
        ASSERT_NO_FATAL_FAILURE(KillBoss(w));
        w.Steps(toEnd - lead);
        w.Tap("RightArrow");
        EggMove* egg = w.Object("CenterEgg")->GetComponent<EggMove>();
        ASSERT_GT(w.StepsUntil([&] { return egg->TakesTap(); }, 2000), 0) << lead;
        if (w.player->transform().position().x > 0) ++fromTheRight;
        w.Tap("CenterEgg");
        ASSERT_TRUE(w.player->goHome) << lead;
        const int walked = w.StepsUntil([&] { return w.battle->Finalize(); }, 1000);
        EXPECT_GT(walked, 10) << "walk started " << lead << " steps before the end: the battle ended without the walk home";
        const Vector3 home = w.Object("FinishTarget")->transform().position();
        EXPECT_EQ(w.player->transform().position().x, home.x) << lead;
        EXPECT_EQ(w.player->transform().position().y, home.y) << lead;
    }
    EXPECT_GT(fromTheRight, 0) << "no case had the player on the right at the egg's tap";
}

}  // namespace
