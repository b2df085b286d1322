// The picture story's timings on the real "Animations" scene, and the battle's video panel:
// its counter from the stored count, five finished videos across battles skipping the
// battle without an interstitial, a video closed early counting nothing, taps within 3 s
// refused, and the panel closed starting the battle again.
#include <gtest/gtest.h>

#include <climits>

#include <string>

#include "battle/BattleWorld.h"
#include "battle/ButtonVideoBattle.h"
#include "battle/Movie.h"
#include "battle/MovieGlacor.h"
#include "battle/PanelVideo.h"
#include "creature/StageNumbers.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/AdsController.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

struct PictureStory : ::testing::Test {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(w.Open("Animations")); }
    bool Shown(int n) {
        GameObject* o = nullptr;
        for (const auto& obj : w.e->Objects())
            if (obj->name == "Image" + std::to_string(n)) o = obj.get();
        return o && o->activeSelf();
    }
    int Current() {
        int shown = 0, count = 0;
        for (int n = 1; n <= 15; ++n)
            if (Shown(n)) shown = n, ++count;
        return count == 1 ? shown : -count;
    }
    BattleWorld w;
};

TEST_F(PictureStory, TheFirstPictureStaysThreeSecondsThenOneFollowsEveryFifthOfASecond) {
    EXPECT_EQ(Current(), 1);
    // Frames of 1/60 s until the next picture: the change comes on the first frame past each
    // wait (or the one after, as the float clock rounds).
    auto framesToNext = [&](int next) {
        int frames = 0;
        while (Current() != next && frames < 400) {
            w.Frames(1);
            ++frames;
        }
        return frames;
    };
    int first = framesToNext(2);
    EXPECT_GE(first, 180);
    EXPECT_LE(first, 181);
    for (int n = 3; n <= 15; ++n) {
        SCOPED_TRACE("picture " + std::to_string(n));
        int frames = framesToNext(n);
        EXPECT_GE(frames, 12);
        EXPECT_LE(frames, 13);
    }
}

TEST_F(PictureStory, FifteenAndFourteenFlickerUntilTheSixthReturnToFourteenStartsTheFadeIntoTheBattle) {
    Movie* movie = w.Object("Movie")->GetComponent<Movie>();
    auto* story = w.Object("MovieGlacor")->GetComponent<MovieGlacor>();
    int returns = 0;
    int last = Current();
    for (int f = 0; f < 1200 && !movie->Finalize(); ++f) {
        w.Frames(1);
        int now = Current();
        if (last == 15 && now == 14) ++returns;
        last = now;
    }
    EXPECT_TRUE(movie->Finalize());
    EXPECT_EQ(returns, 6);
    EXPECT_EQ(story->Stage(), 14);
    // The flicker goes on under the fade, which loads the battle.
    int frames = 0;
    bool flickered = false;
    while (w.e->ActiveSceneName() != "Battle" && frames < 100) {
        flickered = flickered || Current() == 15;
        w.Frames(1);
        ++frames;
    }
    EXPECT_TRUE(flickered);
    EXPECT_EQ(w.e->ActiveSceneName(), "Battle");
    EXPECT_NEAR(frames, 34, 1);
}

struct VideoPanel : ::testing::Test {
    void SetUp() override { Log::SetStderrLevel(LogLevel::Error); }
    void TearDown() override { Log::SetStderrLevel(LogLevel::Info); }
    static LocalAdNetwork& network() { return LocalAdNetwork::Default(); }
    // The battle with its ads, a video loaded and the panel opened as after a fifth loss.
    void Open(int watched) {
        network().SetFill(true);
        if (watched >= 0) w.store.SetInt(keys::VideosWatchedBattle, watched);
        w.store.SetInt(keys::QtdBattleLost, 5);
        ASSERT_NO_FATAL_FAILURE(w.Open("Battle", true));
        w.Frames(1);  // the binding makes its video object before its first frame
        AdsController::RequestRewarded();  // as the beam asks: another one after each video
        // The scene faded in, as after a battle lost.
        ASSERT_GT(w.StepsUntil([&] { return !w.battle->ShowingPanelBlack(); }), 0);
        ASSERT_TRUE(AdsController::RewardedIsLoaded());
        for (const auto& o : w.e->Objects())
            if (o->name == "PanelVideos") panel = o->GetComponent<PanelVideo>();
        ASSERT_NE(panel, nullptr);
        panel->SetTurnVisible(true);
        ASSERT_GT(w.StepsUntil([&] { return panel->Open(); }, 30), 0);
        button = w.Object("ButtonVideoBattle")->GetComponent<ButtonVideoBattle>();
    }
    int Counter() {
        w.Steps(1);
        return w.Object("lbNumVideo")->GetComponent<StageNumbers>()->numeroEscolhido;
    }
    // A tap on the watch button and the video it shows, watched to its end or closed early.
    void Watch(bool toTheEnd) {
        w.Tap("ButtonVideoBattle");
        w.Steps(1);
        ASSERT_EQ(network().Showing(), LocalAdNetwork::FullScreen::Rewarded);
        if (toTheEnd) w.Frames(static_cast<int>(network().Settings().videoSeconds * 60) + 5);
        ASSERT_TRUE(network().Close());
        w.Steps(2);
    }
    BattleWorld w;
    PanelVideo* panel = nullptr;
    ButtonVideoBattle* button = nullptr;
};

TEST_F(VideoPanel, ThreeVideosWatchedShowTwoLeftAndTwoMoreSkipTheBattleWithoutAnInterstitial) {
    ASSERT_NO_FATAL_FAILURE(Open(3));
    EXPECT_EQ(Counter(), 2);
    ASSERT_NO_FATAL_FAILURE(Watch(true));
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedBattle), 4);
    EXPECT_FALSE(w.battle->Finalize());
    w.Frames(190);  // the next tap after 3 s, a new video loaded meanwhile
    ASSERT_NO_FATAL_FAILURE(Watch(true));
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedBattle), 0);
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedBattleTotal), 2);
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedTotal), 2);
    EXPECT_EQ(w.store.GetInt(keys::QtdBattleSkip), 1);
    EXPECT_FALSE(w.store.HasKey(keys::QtdBattleLost));
    EXPECT_TRUE(w.battle->Finalize());
    EXPECT_FALSE(w.battle->showInter);
    auto* r = button->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(r->color.a, 70 / 255.0f, 1e-6);
    w.Frames(182);  // past the 3 s between taps, before the slow fade ends
    w.Tap("ButtonVideoBattle");  // dimmed: refused while the scene fades out
    w.Steps(1);
    EXPECT_EQ(network().Showing(), LocalAdNetwork::FullScreen::None);
}

TEST_F(VideoPanel, AVideoClosedEarlyCountsNothingAndTapsWithinThreeSecondsAreRefused) {
    ASSERT_NO_FATAL_FAILURE(Open(-1));
    EXPECT_EQ(Counter(), 5);
    ASSERT_NO_FATAL_FAILURE(Watch(false));
    EXPECT_EQ(Counter(), 5);
    EXPECT_FALSE(w.store.HasKey(keys::VideosWatchedBattle));
    EXPECT_FALSE(w.store.HasKey(keys::VideosWatchedBattleTotal));
    w.Tap("ButtonVideoBattle");  // within 3 s of the last accepted tap
    w.Steps(1);
    EXPECT_EQ(network().Showing(), LocalAdNetwork::FullScreen::None);
}

// A stored run outside 0 to 4 reads into it: the counter shows 5 to 1 videos to go, and the
// next video counts on from there.
TEST_F(VideoPanel, AStoredRunOutsideItsRangeReadsIntoIt) {
    struct Case { int stored, shown, afterOne; } cases[] = {
        {INT_MIN, 5, 1}, {-7, 5, 1}, {0, 5, 1}, {4, 1, 0}, {9, 1, 0}, {INT_MAX, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        w.store.DeleteAll();
        w.store.SetInt(keys::VideosWatchedBattle, c.stored);
        ASSERT_NO_FATAL_FAILURE(Open(-1));
        EXPECT_EQ(Counter(), c.shown);
        ASSERT_NO_FATAL_FAILURE(Watch(true));
        EXPECT_EQ(w.store.GetInt(keys::VideosWatchedBattle), c.afterOne);
    }
}

TEST_F(VideoPanel, TheClosedPanelStartsTheBattleAgainKeepingTheCount) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    w.Tap("ButtonClose");
    ASSERT_GT(w.StepsUntil([&] { return !panel->gameObject()->activeSelf(); }, 30), 0);
    EXPECT_TRUE(w.battle->FinalizeRepeat());
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedBattle), 1);
}

// Once the fifth video has recorded the skip, nothing on the panel brings the battle back:
// the close button is dimmed and refused, and the scene goes on to the egg stage. A close
// tapped first shrinks the panel away, and the watch button takes no tap meanwhile.
TEST_F(VideoPanel, AfterTheSkipThePanelTakesNoTapAndThePlayerGoesToTheEggStage) {
    ASSERT_NO_FATAL_FAILURE(Open(4));
    ASSERT_NO_FATAL_FAILURE(Watch(true));
    ASSERT_EQ(w.store.GetInt(keys::QtdBattleSkip), 1);
    EXPECT_NEAR(w.Object("ButtonClose")->GetComponent<SpriteRenderer>()->color.a, 70 / 255.0f, 1e-6);
    w.Frames(30);
    w.Tap("ButtonClose");
    w.Frames(400);  // the slow fade of the skip is over
    EXPECT_EQ(w.e->ActiveSceneName(), "Gameplay");
}

TEST_F(VideoPanel, AClosingPanelTakesNoVideo) {
    ASSERT_NO_FATAL_FAILURE(Open(4));
    w.Tap("ButtonClose");
    w.Tap("ButtonVideoBattle");  // within the panel's shrinking
    w.Steps(1);
    EXPECT_EQ(network().Showing(), LocalAdNetwork::FullScreen::None);
    ASSERT_GT(w.StepsUntil([&] { return !panel->gameObject()->activeSelf(); }, 30), 0);
    EXPECT_TRUE(w.battle->FinalizeRepeat());
    EXPECT_FALSE(w.store.HasKey(keys::QtdBattleSkip));
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedBattle), 4);
}

}  // namespace
