// The rewards scene on its real scene file, entered from the real menu (which creates the ad
// singletons) against the local ad network: the milestone read at creation, the digits and their
// group, day and night, the play button's videos and their rewards, the pulse and the fade to
// the bonus stage of each edition, the 3 s between taps and the ways out.
#include <gtest/gtest.h>

#include <climits>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "creature/StageNumbers.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "services/AdsController.h"
#include "services/ButtonPlayVideo.h"
#include "services/Videos.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "support/TempAssets.h"
#include "support/Taps.h"

using namespace engine;

namespace {

using Showing = LocalAdNetwork::FullScreen;

struct VideosScene : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        Log::SetStderrLevel(LogLevel::Error);
        network().SetFill(true);
    }
    // An ad left on screen is closed while the engine still exists. After the engine is gone, the
    // fill, edition, clock and log level are put back, since all of them outlive this fixture.
    void TearDown() override {
        network().Close();
        e.reset();
        network().SetFill(true);
        GameManager::SetEditionSettings("");
        Application::ClearClockOverride();
        Log::SetStderrLevel(LogLevel::Info);
    }
    static LocalAdNetwork& network() { return LocalAdNetwork::Default(); }

    // The menu first (the ad singletons and the game manager live from there on), then the
    // rewards scene with these stored counts, at this local hour; without `fill` no video loads.
    void Open(int watched, int lastCollected, int hour = 10, const std::string& edition = "quorvia",
              bool fill = true) {
        GameManager::SetEditionSettings(edition);
        Application::OverrideClock({2026, 12, 23, hour, 0, 0});
        store.SetString(keys::Gdpr, "0");
        store.SetInt(keys::VideosWatched, watched);
        store.SetInt(keys::LastVideoEgg, lastCollected);
        EngineOptions o;
        o.resources = resources.get();
        o.store = &store;
        e.reset();
        e = std::make_unique<Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow("Splash"));
        Frames(1);
        network().SetFill(fill);  // after the menu's settings, which set it too
        ASSERT_TRUE(e->LoadSceneNow("Videos"));
        Frames(1);
        videos = Get<Videos>("Videos");
        button = Get<ButtonPlayVideo>("ButtonPlay");
        ASSERT_NE(videos, nullptr);
        ASSERT_NE(button, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->Frame(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    template <class T>
    T* Get(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(test::QueueTap(*e, GameObject::Find(name), name));
        Frames(1);
    }
    float ButtonAlpha() { return Get<SpriteRenderer>("ButtonPlay")->color.a; }
    float ButtonScale() { return GameObject::Find("ButtonPlay")->transform().localScale().x; }
    // Past the fade-in, the first check of the button and the 3 s after the engine's start.
    void Settle() { Seconds(3.2); }
    // Tap play, let the video play to its reward and close it.
    void WatchOne() {
        ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
        Frames(1);
        ASSERT_EQ(network().Showing(), Showing::Rewarded);
        for (int i = 0; i < 60 * 6 && !network().CloseButtonShown(); ++i) Frames(1);
        ASSERT_TRUE(network().Close());
        Frames(2);
    }

    // The engine gets plain pointers to the resources and the store. Both are declared before e,
    // so they are destroyed after it.
    std::unique_ptr<Resources> resources = std::make_unique<Resources>(Resources::DefaultRoots());
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
    Videos* videos = nullptr;
    ButtonPlayVideo* button = nullptr;
};

TEST(VideosRules, TheDigitsAndTheirGroupFollowTheCount) {
    // A place the number does not reach is -1, which differs from a zero inside it: 507 gives 7, 0
    // and 5, while 9 gives 9, -1 and -1. The x value shifts the group by the number of digits,
    // from -0.39 for one to 0 for three.
    struct Case {
        int count, units, tens, hundreds;
        float x;
    } cases[] = {{0, 0, -1, -1, -0.39f},  {9, 9, -1, -1, -0.39f},  {10, 0, 1, -1, -0.15f},
                 {99, 9, 9, -1, -0.15f},  {100, 0, 0, 1, 0.0f},    {507, 7, 0, 5, 0.0f}};
    for (const Case& c : cases) {
        int d[3];
        ButtonPlayVideo::CountDigits(c.count, d);
        EXPECT_EQ(d[0], c.units) << c.count;
        EXPECT_EQ(d[1], c.tens) << c.count;
        EXPECT_EQ(d[2], c.hundreds) << c.count;
        EXPECT_EQ(ButtonPlayVideo::GroupX(c.count), c.x) << c.count;
    }
    // Just these five counts are milestones. The second list tries their neighbours and 105, which
    // shows that the series does not go on past 100.
    for (int n : {5, 15, 30, 50, 100}) EXPECT_TRUE(Videos::IsMilestone(n)) << n;
    for (int n : {0, 4, 6, 14, 16, 25, 31, 99, 101, 105}) EXPECT_FALSE(Videos::IsMilestone(n)) << n;
}

TEST_F(VideosScene, TheSceneShowsTheStoredCountOnItsDigits) {
    struct Case {
        int count;
        float x;
        const char* units;
        const char* tens;
        const char* hundreds;
    } cases[] = {{9, -0.39f, "Sprites/Numbers/9", "", ""},
                 {10, -0.15f, "Sprites/Numbers/0", "Sprites/Numbers/1", ""},
                 {99, -0.15f, "Sprites/Numbers/9", "Sprites/Numbers/9", ""},
                 {100, 0.0f, "Sprites/Numbers/0", "Sprites/Numbers/0", "Sprites/Numbers/1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ASSERT_NO_FATAL_FAILURE(Open(c.count, 0));
        Frames(1);
        // Compared exactly, as the position must be the very constant of the case and not the
        // result of a movement.
        EXPECT_EQ(GameObject::Find("VideoNumbers")->transform().position().x, c.x);
        EXPECT_EQ(GameObject::Find("VideoNumbers")->transform().position().y, 3.3f);
        EXPECT_EQ(Get<SpriteRenderer>("VideoNumber1")->SpriteName(), c.units);
        // An unused place has an empty sprite name, so a lone 9 is not drawn with zeros before it.
        EXPECT_EQ(Get<SpriteRenderer>("VideoNumber2")->SpriteName(), c.tens);
        EXPECT_EQ(Get<SpriteRenderer>("VideoNumber3")->SpriteName(), c.hundreds);
    }
}

TEST_F(VideosScene, ACountBelowZeroReadsAsZeroAndTheNextVideoMakesItOne) {
    for (int count : {-7, INT_MIN}) {
        SCOPED_TRACE(count);
        ASSERT_NO_FATAL_FAILURE(Open(count, 0));
        Settle();
        EXPECT_EQ(Get<SpriteRenderer>("VideoNumber1")->SpriteName(), "Sprites/Numbers/0");
        ASSERT_NO_FATAL_FAILURE(WatchOne());
        EXPECT_EQ(store.GetInt(keys::VideosWatched), 1);
        EXPECT_EQ(Get<SpriteRenderer>("VideoNumber1")->SpriteName(), "Sprites/Numbers/1");
    }
}

TEST_F(VideosScene, TheBackgroundFollowsTheLocalHour) {
    struct Case {
        int hour;
        bool night;
    } cases[] = {{22, true}, {6, false}, {5, true}, {19, false}, {20, true}, {0, true}, {12, false}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Open(0, 0, c.hour));
        EXPECT_EQ(Get<SpriteRenderer>("Background")->SpriteName(),
                  c.night ? "Sprites/Videos/BackgroundNight" : "Sprites/Videos/BackgroundDay")
            << c.hour;
    }
}

// The button pulses when the stored count is a milestone other than the last one collected: 15
// after 5 does, 15 after 15 does not, and 7 after 5 does not because 7 is no milestone.
TEST_F(VideosScene, AStoredMilestoneNotYetCollectedPulsesAtOnceAndItsTapOpensTheBonusStage) {
    struct Case {
        int count, last;
        bool pulses;
    } cases[] = {{15, 15, false}, {15, 5, true}, {5, 0, true}, {7, 5, false}, {100, 50, true}, {0, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " watched, " + std::to_string(c.last) + " collected");
        ASSERT_NO_FATAL_FAILURE(Open(c.count, c.last));
        EXPECT_EQ(button->MakeZoom(), c.pulses);
        // This answer looks at the count alone, so it is true for 15 watched and 15 collected
        // although the button stays still.
        EXPECT_EQ(videos->IsFaseBonusReady(), Videos::IsMilestone(c.count));
        EXPECT_FLOAT_EQ(button->ScaleButtonDefault(), 0.6f);
        // Taken before half a second of frames, so a pulsing button has moved off this size by the
        // check and a still one has not.
        const float start = ButtonScale();
        Frames(30);
        EXPECT_EQ(ButtonScale() != start, c.pulses);
        if (c.pulses) {
            // The pulse swings around the default of 0.6 between 0.5 and 0.8, and the slack of
            // 0.005 allows for a step past either end.
            EXPECT_GE(ButtonScale(), 0.5f - 0.005f);
            EXPECT_LE(ButtonScale(), 0.8f + 0.005f);
        }
    }
    // The last case above is not a milestone; the pulsing one's tap fades into the bonus stage.
    ASSERT_NO_FATAL_FAILURE(Open(15, 5));
    network().SetFill(false);  // a bonus stage needs no video
    Settle();
    EXPECT_EQ(ButtonAlpha(), 1.0f);
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    EXPECT_EQ(network().Showing(), Showing::None);
    EXPECT_TRUE(button->ShowPanelBlack());
    // The tap only starts the fade. The key is written during the 0.8 s that follow, together with
    // the change of scene.
    EXPECT_FALSE(store.HasKey(keys::VideoEgg));
    Seconds(0.8);
    EXPECT_EQ(store.GetInt(keys::VideoEgg), 15);
    EXPECT_EQ(e->ActiveSceneName(), "Gameplay");
}

TEST_F(VideosScene, EachEditionOpensItsOwnBonusStage) {
    struct Case {
        const char* edition;
        const char* scene;
    } cases[] = {{"quorvia", "Gameplay"}, {"quorvia-g2", "Gameplay"}, {"vexlo", "Puzzle"}, {"drumlet", "Cards"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        ASSERT_NO_FATAL_FAILURE(Open(30, 15, 10, c.edition));
        Settle();
        ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
        Seconds(0.8);
        // Checks the scene that was asked for, so the result does not hang on which scene is
        // active by then.
        EXPECT_EQ(e->LastSceneRequest(), c.scene);
        EXPECT_EQ(store.GetInt(keys::VideoEgg), 30);
        // Otherwise the 30 of this case would still be stored and let the next one pass without
        // writing anything.
        store.DeleteKey(keys::VideoEgg);
    }
}

TEST_F(VideosScene, TheFifthVideoMakesTheButtonPulseWithItsSoundAndTheNextTapOpensTheBonusStage) {
    // Starts at 3, so the first video gives a plain 4 and the second gives the milestone 5.
    ASSERT_NO_FATAL_FAILURE(Open(3, 0));
    Settle();
    ASSERT_EQ(ButtonAlpha(), 1.0f);  // a video is loaded
    ASSERT_NO_FATAL_FAILURE(WatchOne());
    EXPECT_EQ(store.GetInt(keys::VideosWatched), 4);
    // This total and the trophies count start from nothing stored, so they go to 1 while the
    // watched count goes from 3 to 4.
    EXPECT_EQ(store.GetInt(keys::VideosWatchedTotal), 1);
    EXPECT_EQ(store.GetInt(keys::VideosWatchedTrophies), 1);
    EXPECT_FALSE(button->MakeZoom());
    EXPECT_FALSE(GameObject::Find("ButtonPlay")->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(Get<SpriteRenderer>("VideoNumber1")->SpriteName(), "Sprites/Numbers/4");

    // More than the 3 s that must lie between two taps; an earlier tap would be ignored and
    // WatchOne would fail.
    Seconds(3.1);
    ASSERT_NO_FATAL_FAILURE(WatchOne());
    EXPECT_EQ(store.GetInt(keys::VideosWatched), 5);
    EXPECT_EQ(store.GetInt(keys::VideosWatchedTotal), 2);
    EXPECT_TRUE(button->MakeZoom());
    EXPECT_TRUE(GameObject::Find("ButtonPlay")->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(Get<SpriteRenderer>("VideoNumber1")->SpriteName(), "Sprites/Numbers/5");
    Frames(20);
    EXPECT_NE(ButtonScale(), 0.6f);

    // The milestone was reached here, so the button still waits for a loaded video.
    Seconds(3.1);
    ASSERT_EQ(ButtonAlpha(), 1.0f);
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    // The loaded video is only the condition for the tap. With the button pulsing, the tap goes to
    // the bonus stage and no video is shown.
    EXPECT_EQ(network().Showing(), Showing::None);
    Seconds(0.8);
    EXPECT_EQ(store.GetInt(keys::VideoEgg), 5);
    EXPECT_EQ(e->ActiveSceneName(), "Gameplay");
}

TEST_F(VideosScene, AMilestoneReachedDuringTheVisitStillWaitsForAVideo) {
    // One video short of the milestone at 5, so the visit itself reaches it.
    ASSERT_NO_FATAL_FAILURE(Open(4, 0));
    Settle();
    network().SetFill(false);  // the next load, asked when this video closes, fails
    ASSERT_NO_FATAL_FAILURE(WatchOne());
    ASSERT_TRUE(button->MakeZoom());
    Seconds(3.2);
    // Pulsing and usable are separate: the button still pulses but stays dim without a video. A
    // milestone already stored when the scene opens needs none, as the test above with 15 and 5
    // shows.
    EXPECT_NEAR(ButtonAlpha(), 70 / 255.0f, 1e-6);
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    Seconds(1);
    EXPECT_FALSE(button->ShowPanelBlack());
    EXPECT_FALSE(store.HasKey(keys::VideoEgg));
    EXPECT_EQ(e->ActiveSceneName(), "Videos");
}

// The milestone reached here with no video to follow: the scene asks for one again once a
// second after each failed load, so the button lights as soon as the network has one, and its
// tap then opens the bonus stage.
TEST_F(VideosScene, AfterAFailedLoadTheSceneAsksAgainAndTheBonusButtonLights) {
    ASSERT_NO_FATAL_FAILURE(Open(4, 0));
    Settle();
    network().SetFill(false);  // the load asked when this video closes fails
    ASSERT_NO_FATAL_FAILURE(WatchOne());
    ASSERT_TRUE(button->MakeZoom());
    Seconds(3.2);
    EXPECT_NEAR(ButtonAlpha(), 70 / 255.0f, 1e-6);
    network().SetFill(true);  // nobody else asks: the scene must
    Seconds(2.2);
    EXPECT_EQ(ButtonAlpha(), 1.0f) << "the failed video was never asked for again";
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    Seconds(0.8);
    EXPECT_EQ(store.GetInt(keys::VideoEgg), 5);
    EXPECT_EQ(e->ActiveSceneName(), "Gameplay");
}

// The button's look is what its tap does, at every stored count: bright where a tap opens the
// bonus stage or shows a video, dim where a tap does nothing.
TEST_F(VideosScene, TheButtonIsBrightExactlyWhenATapDoesSomething) {
    struct Case {
        int watched, collected;
        bool fill, bright;
    } cases[] = {{15, 15, false, false},  // collected: a tap would want a video
                 {15, 5, false, true},    // to collect: the tap opens the bonus stage
                 {15, 15, true, true},    // collected, a video to show
                 {7, 5, false, false},
                 {7, 5, true, true}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Open(c.watched, c.collected, 10, "quorvia", c.fill));
        Settle();
        EXPECT_EQ(ButtonAlpha() == 1.0f, c.bright) << c.watched << "/" << c.collected << " fill " << c.fill;
        ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
        Frames(2);
        const bool acted = network().Showing() == Showing::Rewarded || button->ShowPanelBlack();
        EXPECT_EQ(acted, c.bright) << c.watched << "/" << c.collected << " fill " << c.fill;
        network().Close();
    }
}

TEST_F(VideosScene, WithoutAVideoTheButtonIsDimAndTapsDoNothing) {
    ASSERT_NO_FATAL_FAILURE(Open(2, 0, 10, "quorvia", false));
    EXPECT_NEAR(ButtonAlpha(), 70 / 255.0f, 1e-6);  // dim from the start
    Settle();
    EXPECT_NEAR(ButtonAlpha(), 70 / 255.0f, 1e-6);
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    Frames(2);
    EXPECT_EQ(network().Showing(), Showing::None);
    // A video that loads later lights the button within a second.
    network().SetFill(true);
    Frames(1);
    // Asked for by hand, because the load made with fill off has failed and left nothing pending.
    // The 1.6 s cover both the load and the button's next check.
    AdsController::RequestRewarded();
    Seconds(1.6);
    EXPECT_EQ(ButtonAlpha(), 1.0f);
    EXPECT_EQ(store.GetInt(keys::VideosWatched), 2);
}

TEST_F(VideosScene, TwoTapsWithinThreeSecondsAskForOneVideoAndAVideoClosedEarlyPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(Open(0, 0));
    Settle();
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    Frames(1);
    ASSERT_EQ(network().Showing(), Showing::Rewarded);
    Frames(60);  // a second of the video
    ASSERT_TRUE(network().Close());
    Frames(2);
    // One second of video brings no reward, so the count stays 0 and the total's key is never
    // created.
    EXPECT_EQ(store.GetInt(keys::VideosWatched), 0);
    EXPECT_FALSE(store.HasKey(keys::VideosWatchedTotal));
    // The next video has loaded and lit the button, but the 3 s since the first tap have not
    // passed (the game stood still while the video was up).
    Seconds(1.5);
    ASSERT_EQ(ButtonAlpha(), 1.0f);
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    Frames(2);
    EXPECT_EQ(network().Showing(), Showing::None);
    // With the first 1.5 s and the few frames between, this passes 3 s since the first tap. The
    // refused tap lies only half that far back, so a refused tap does not start the wait again.
    Seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    Frames(1);
    EXPECT_EQ(network().Showing(), Showing::Rewarded);
}

TEST_F(VideosScene, TheBackButtonLeavesForTheMenuOrTheEggStageAndCountsTheTime) {
    struct Case {
        bool fromMenu;
        const char* scene;
    } cases[] = {{true, "Splash"}, {false, "Gameplay"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The store is shared by both cases, so the panel flag and the time of the first would
        // otherwise show in the second.
        store.DeleteKey(keys::ShowPanel);
        store.DeleteKey(keys::TotalTimeTrophies);
        // This key chooses the way out: "true" leads back to Splash, and without it the button
        // leads to Gameplay and sets ShowPanel. It is used up on leaving, as the check below
        // shows.
        if (c.fromMenu) store.SetString(keys::ShowSplash, "true");
        else store.DeleteKey(keys::ShowSplash);
        ASSERT_NO_FATAL_FAILURE(Open(0, 0, 10, "quorvia", false));  // nothing pauses the scene
        EXPECT_NE(Get<SpriteRenderer>("ButtonBack")->color.r, 1.0f);  // disabled while fading in
        Seconds(10);
        ASSERT_EQ(Get<SpriteRenderer>("ButtonBack")->color.r, 1.0f);
        ASSERT_NO_FATAL_FAILURE(Tap("ButtonBack"));
        // Gives the fade up to two seconds and stops in the frame in which the scene has changed.
        for (int i = 0; i < 120 && e->ActiveSceneName() == "Videos"; ++i) Frames(1);
        EXPECT_EQ(e->ActiveSceneName(), c.scene);
        EXPECT_FALSE(store.HasKey(keys::ShowSplash));
        EXPECT_EQ(store.GetString(keys::ShowPanel), c.fromMenu ? "" : "true");
        // Ten seconds and the back button's fade of about half a second.
        EXPECT_NEAR(store.GetFloat(keys::TotalTimeTrophies) * 60, 10.6f, 0.1f);
    }
}

TEST_F(VideosScene, TheTestSettingStartsAtThirtyWithFifteenCollectedAndAButtonAlwaysUsable) {
    // The real scene with its test setting turned on, in a root searched first.
    std::ifstream in(std::string(ZT_SOURCE_ASSETS) + "/scenes/Videos.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    for (auto& o : scene["objects"])
        if (o["name"] == "Videos") o["components"][0]["testing"] = true;
    TempAssets assets;
    assets.Scene("Videos", scene.dump());
    std::vector<std::string> roots = Resources::DefaultRoots();
    // The changed scene comes first in the search order and hides the one in the default roots,
    // where everything else is still found.
    roots.insert(roots.begin(), assets.Root());
    // No engine exists yet in this test, so none still points at the resources being replaced.
    resources = std::make_unique<Resources>(roots);
    ASSERT_NO_FATAL_FAILURE(Open(2, 0, 10, "quorvia", false));
    // The 2 and 0 given to Open have been overwritten: the test setting stores its own counts when
    // the scene starts.
    EXPECT_EQ(store.GetInt(keys::VideosWatched), 30);
    EXPECT_EQ(store.GetInt(keys::LastVideoEgg), 15);
    EXPECT_TRUE(button->MakeZoom());
    Settle();
    EXPECT_EQ(ButtonAlpha(), 1.0f);  // no video, yet usable
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    Seconds(0.8);
    EXPECT_EQ(store.GetInt(keys::VideoEgg), 30);
    // The local assets folder object ends with this body, before TearDown runs, so the engine that
    // reads from it has to go first.
    e.reset();
}

// Builds its engine by hand, since Open would pass through the menu and create the singletons. The
// fixture's videos and button stay null here, so the test works through object names only.
TEST_F(VideosScene, WithoutTheAdSingletonsTheSceneGoesOn) {
    GameManager::SetEditionSettings("quorvia");
    store.SetInt(keys::VideosWatched, 3);
    EngineOptions o;
    o.resources = resources.get();
    o.store = &store;
    e = std::make_unique<Engine>(o);
    ASSERT_TRUE(e->LoadSceneNow("Videos"));
    // Long enough for the fade-in and the 3 s after the start, so the tap is refused for want of a
    // video and not because it came too early.
    Seconds(4);
    EXPECT_NEAR(ButtonAlpha(), 70 / 255.0f, 1e-6);
    ASSERT_NO_FATAL_FAILURE(Tap("ButtonPlay"));
    Frames(3);
    EXPECT_EQ(store.GetInt(keys::VideosWatched), 3);
    EXPECT_EQ(e->ActiveSceneName(), "Videos");
}

}  // namespace
