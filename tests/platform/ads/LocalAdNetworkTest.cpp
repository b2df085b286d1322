/*
 * Runs the local ad network inside a real engine, at 60 frames to a second, and checks what a game
 * would see of it: events, the pause state, overlay quads and opened links. An ad is created,
 * watched and loaded; its answer needs frames to run out the latency, and after that it can be
 * shown. Watched events land in a journal that is emptied as it is read, so events not taken in
 * one step turn up in the next check. Calls on the network change its state at once, while the
 * events they cause arrive with a later frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/LocalAdOverlay.h"
#include "platform/ads/AdTestSupport.h"
#include "platform/render/Overlay.h"
#include "platform/render/Sprite.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// gtest builds a new fixture for each test, so settings, loaded ads and journal lines do not carry
// over. Within one test they do, which is why the tests that loop over cases clean up at the end
// of a round.
struct LocalAdNetworkTest : ::testing::Test, LocalAdFixture {
    bool OverlayUp() {
        const auto& all = Overlays::All();
        return std::find(all.begin(), all.end(), &network.ScreenOverlay()) != all.end();
    }
    // The order of the quads matters to the callers: the first is the ad's background, and the
    // last, for a video, is the badge in the close corner.
    std::vector<DrawQuad> Quads() {
        std::vector<DrawQuad> q;
        network.ScreenOverlay().AppendQuads(q);
        return q;
    }
    // Runs just enough frames for the latency in force, so a test may change the settings first.
    // The "i loaded" line is thrown away: the caller's next Take starts with what its own steps
    // cause.
    std::shared_ptr<AdInterstitial> LoadedInterstitial() {
        auto i = network.CreateInterstitial("unit");
        journal.Watch(*i, "i");
        i->LoadAd(Request());
        Seconds(network.Settings().latency);
        EXPECT_TRUE(i->IsLoaded());
        journal.Take();
        return i;
    }
    std::shared_ptr<AdRewardedVideo> LoadedVideo() {
        auto v = network.RewardedVideo();
        // The app's one video: watched once, whatever the number of loads.
        if (!videoWatched) journal.Watch(*v, "v");
        videoWatched = true;
        v->LoadAd(Request(), "unit");
        Seconds(network.Settings().latency);
        EXPECT_TRUE(v->IsLoaded());
        journal.Take();
        return v;
    }
    AdJournal journal;
    // The handlers stay on the one video between loads. Watching it again would note each event
    // twice, and a check for a single "v closed" would get two.
    bool videoWatched = false;
};

// The frame count is the latency times 60: 0.5 s is 30 frames and 2 s is 120. A latency of 0 still
// costs one frame.
TEST_F(LocalAdNetworkTest, ALoadAnswersAfterItsLatencyInLoopTimeEvenWhilePaused) {
    struct Case {
        double latency;
        bool fill, paused;
        int frames;  // at 60 a second
    } cases[] = {
        {0.5, true, false, 30}, {0.5, false, false, 30}, {0, true, false, 1}, {2, true, true, 120}, {0.5, false, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "latency " << c.latency << " fill " << c.fill << " paused " << c.paused);
        network.SetLatency(c.latency);
        network.SetFill(c.fill);
        Eng().SetPaused(c.paused);
        auto ad = network.CreateInterstitial("unit");
        journal.Watch(*ad, "i");
        ad->LoadAd(Request());
        // One frame short of the latency there must be no answer. With latency 0 this runs no
        // frame at all, which shows that LoadAd does not answer from inside the call.
        Frames(c.frames - 1);
        EXPECT_TRUE(journal.Take().empty());
        EXPECT_FALSE(ad->IsLoaded());
        Frames(1);
        Lines got = journal.Take();
        // An ASSERT, since the lines below read got[0], which an empty journal does not have.
        ASSERT_EQ(got.size(), 1u);
        if (c.fill) {
            EXPECT_EQ(got[0], "i loaded");
        } else {
            // rfind with position 0 matches at the start alone, so this is a "begins with" test.
            // The wording of the message is left open, but it may not be empty.
            EXPECT_EQ(got[0].rfind("i failed: ", 0), 0u) << got[0];
            EXPECT_GT(got[0].size(), std::string("i failed: ").size());
        }
        EXPECT_EQ(ad->IsLoaded(), c.fill);
        ad->Destroy();
    }
}

TEST_F(LocalAdNetworkTest, EventsComeOnTheNetworksOwnThreadBeforeTheFrameReturns) {
    auto banner = network.CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
    journal.Watch(*banner, "b");
    auto video = network.RewardedVideo();
    journal.Watch(*video, "v");
    banner->LoadAd(Request());
    video->LoadAd(Request(), "unit");
    Seconds(0.5);
    // Both loads have the same latency, so the answers follow the order of the requests. The
    // journal is read right after the last frame with no waiting: an event still on its way to the
    // other thread would be missing here.
    EXPECT_EQ(journal.Take(), (Lines{"b loaded", "v loaded"}));
    auto threads = journal.Threads();
    ASSERT_EQ(threads.size(), 1u);
    // Handlers run off the thread that calls Frame, so whatever they touch needs a lock, as the
    // journal has.
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
    EXPECT_EQ(*threads.begin(), network.EventThread());
}

TEST_F(LocalAdNetworkTest, AShownInterstitialPausesTheGameAndCoversTheWindowUntilClosed) {
    auto ad = LoadedInterstitial();
    ad->Show();
    EXPECT_TRUE(Eng().Paused());
    EXPECT_EQ(network.Showing(), LocalAdNetwork::FullScreen::Interstitial);
    EXPECT_FALSE(ad->IsLoaded());  // shown once
    EXPECT_TRUE(OverlayUp());
    std::vector<DrawQuad> quads = Quads();
    ASSERT_FALSE(quads.empty());
    // Corners 0 and 2 are opposite ones, so together they give the whole rectangle: the full 720
    // by 1280 window.
    EXPECT_EQ(quads[0].corners[0], Vector2(0, 0));
    EXPECT_EQ(quads[0].corners[2], Vector2(720, 1280));

    // Two clocks are compared: the fixed steps stand still under the ad while loop time goes on by
    // the full 2 s. Ads need the second one, or a video could not play in a game it has paused.
    const auto steps = Eng().FixedStepCount();
    const double loop = Eng().LoopTime();
    Seconds(2);
    EXPECT_EQ(Eng().FixedStepCount(), steps);
    EXPECT_NEAR(Eng().LoopTime(), loop + 2, 1e-9);
    EXPECT_EQ(journal.Take(), Lines{"i opening"});

    // True means that there was something to close; the same call at the end of this test, with
    // nothing up, returns false. The pause and the overlay end inside the call, but "i closed"
    // needs the next frame.
    EXPECT_TRUE(network.Close());
    EXPECT_FALSE(Eng().Paused());
    EXPECT_FALSE(OverlayUp());
    Frames(1);
    EXPECT_EQ(journal.Take(), Lines{"i closed"});
    Seconds(0.1);
    EXPECT_GT(Eng().FixedStepCount(), steps);
    ad->Show();  // spent: nothing
    EXPECT_EQ(network.Showing(), LocalAdNetwork::FullScreen::None);
    EXPECT_FALSE(network.Close());
}

TEST_F(LocalAdNetworkTest, ClosingGivesBackThePausedStateTheGameHadBefore) {
    auto ad = LoadedInterstitial();
    // Paused by the game before the ad opens, so Close must restore the earlier state. Simply
    // unpausing would set a game going behind its own pause menu.
    Eng().SetPaused(true);
    ad->Show();
    network.Close();
    EXPECT_TRUE(Eng().Paused());
}

TEST_F(LocalAdNetworkTest, AVideoPaysOnlyWhenWatchedToItsEndAndItsCloseButtonWaitsAsLong) {
    struct Case {
        double closeAt;
        Lines after;
    } cases[] = {
        {4.5, {"v closed"}},
        {5.0, {"v rewarded 3 gems", "v closed"}},
        {6.0, {"v closed"}},  // the reward came at 5 s
    };
    // Settings are replaced as a whole, so a copy of the current ones is changed and the rest keep
    // their values.
    LocalAdSettings s = network.Settings();
    s.rewardAmount = 3;
    s.rewardType = "gems";
    network.SetSettings(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeAt);
        auto v = LoadedVideo();
        v->Show();
        Frames(1);
        EXPECT_EQ(journal.Take(), (Lines{"v opening", "v started"}));
        // With the frame above this makes 240 frames, 4 s into a video that pays at 5 s.
        Frames(4 * 60 - 1);
        EXPECT_FALSE(network.CloseButtonShown());
        // The close corner is dead during the countdown: neither a close nor a tap on the ad.
        const ScreenRect corner = LocalAdOverlay::CloseTarget();
        // The press is reported as handled even though it does nothing, so it does not fall
        // through to the game under the ad.
        EXPECT_TRUE(network.ScreenOverlay().HandlePress(corner.Center()));
        EXPECT_EQ(network.Showing(), LocalAdNetwork::FullScreen::Rewarded);
        EXPECT_TRUE(Application::OpenedUrls().empty());
        // Runs the rest up to closeAt, less the 240 frames already gone: 4.5 s is frame 270, so 30
        // more; 5.0 s is frame 300, so 60 more, and that very frame already counts as the end.
        Frames(static_cast<int>(c.closeAt * 60 + 0.5) - 4 * 60);
        // Only the 6 s case reads the journal here. At 5.0 s the reward is left in it and must
        // come out below, ahead of "v closed".
        if (c.closeAt >= 6) {
            EXPECT_EQ(journal.Take(), Lines{"v rewarded 3 gems"});
        }
        EXPECT_EQ(network.CloseButtonShown(), c.closeAt >= 5);
        if (c.closeAt >= 5) {
            network.ScreenOverlay().HandlePress(corner.Center());  // the player's own close
        } else {
            // Closing through the network works during the countdown too, at the price of the
            // reward.
            network.Close();  // the back key
        }
        EXPECT_EQ(network.Showing(), LocalAdNetwork::FullScreen::None);
        // Long enough to pass the 5 s mark in the 4.5 s case as well, so a reward paid late to a
        // closed video would show up.
        Seconds(2);
        EXPECT_EQ(journal.Take(), c.after);
        EXPECT_FALSE(v->IsLoaded());  // the next show needs a new load
    }
}

TEST_F(LocalAdNetworkTest, TappingAnAdLeavesTheApplicationForTheAdvertisersLink) {
    LocalAdSettings s = network.Settings();
    s.advertiserLink = "https://advertiser.example/offer";
    network.SetSettings(s);
    struct Case {
        const char* kind;
        Lines events;
    } cases[] = {
        {"interstitial", {"i left"}},
        {"video", {"v left"}},
        {"banner", {"b opening", "b left", "b closed"}},
    };
    // A full-screen ad is already open when tapped and reports just "left". A banner has no such
    // state, so its tap is wrapped in "opening" and "closed".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string kind = c.kind;
        std::shared_ptr<AdBanner> banner;
        std::shared_ptr<AdInterstitial> interstitial;
        Vector2 point = LocalAdOverlay::FullScreenRect().Center();
        if (kind == "interstitial") {
            interstitial = LoadedInterstitial();
            interstitial->Show();
        } else if (kind == "video") {
            LoadedVideo()->Show();
        } else {
            banner = network.CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
            journal.Watch(*banner, "b");
            banner->LoadAd(Request());
            Seconds(0.5);
            EXPECT_TRUE(network.BannerVisible());
            // Above the strip the game keeps its taps.
            EXPECT_FALSE(network.ScreenOverlay().HandlePress(point));
            point = LocalAdOverlay::BannerStrip().Center();
        }
        // Looked at for a second first: a tap meant for the ad.
        Seconds(1);
        journal.Take();
        EXPECT_TRUE(network.ScreenOverlay().HandlePress(point));
        // Press and release on the same point make up the tap. The link is recorded without a
        // frame, while the events need the one below.
        EXPECT_TRUE(network.ScreenOverlay().HandleRelease(point));
        EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"https://advertiser.example/offer"});
        Frames(1);
        EXPECT_EQ(journal.Take(), c.events);
        if (kind == "banner") {
            EXPECT_TRUE(network.BannerVisible());
            banner->Destroy();
        } else {
            // Back from the advertiser, the ad is still up.
            EXPECT_NE(network.Showing(), LocalAdNetwork::FullScreen::None);
            network.Close();
        }
        Application::ClearOpenedUrls();
        // Lets the close event of this round arrive and drops it, or it would be counted in the
        // next case.
        Frames(1);
        journal.Take();
    }
}

TEST_F(LocalAdNetworkTest, ABannerIsAStripAtTheBottomWhileLoadedAndNotHiddenOrDestroyed) {
    auto banner = network.CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
    // Banners count from their creation, not from their load, and until Destroy.
    EXPECT_EQ(network.LiveBanners(), 1);
    banner->LoadAd(Request());
    EXPECT_FALSE(network.BannerVisible());
    Seconds(0.5);
    EXPECT_TRUE(network.BannerVisible());
    EXPECT_TRUE(OverlayUp());
    std::vector<DrawQuad> quads = Quads();
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0].corners[0], Vector2(0, 0));
    // The origin is the bottom left corner, so a strip from 0 to 112 lies at the bottom edge.
    EXPECT_EQ(quads[0].corners[2], Vector2(720, 112));
    EXPECT_FALSE(Eng().Paused());
    banner->Hide();
    EXPECT_FALSE(network.BannerVisible());
    EXPECT_FALSE(OverlayUp());
    // A hidden banner keeps its loaded ad: Show brings it back with no new request.
    banner->Show();
    EXPECT_TRUE(network.BannerVisible());
    banner->Destroy();
    banner->Destroy();  // a second time does nothing
    EXPECT_FALSE(network.BannerVisible());
    EXPECT_EQ(network.LiveBanners(), 0);
    // Destroy is final. A load asked for afterwards brings nothing back, even a full second later.
    banner->LoadAd(Request());
    Seconds(1);
    EXPECT_FALSE(network.BannerVisible());
}

TEST_F(LocalAdNetworkTest, TheAdsPicturesAreUsedWhenTheArtHasThem) {
    // Only the header of a PNG is read here.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\xd0\0\0\x05\0", 24);
    // The case without art must come first: the file, once written, stays in the asset root for
    // the rest of the test.
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn);
        if (drawn) assets.Write("Sprites/Ads/Interstitial.png", png);
        NewEngine();
        auto ad = LoadedInterstitial();
        ad->Show();
        std::vector<DrawQuad> quads = Quads();
        ASSERT_FALSE(quads.empty());
        if (drawn) {
            ASSERT_NE(quads[0].sprite, nullptr);
            EXPECT_EQ(quads[0].sprite->path, "Sprites/Ads/Interstitial");
            // The close button is still drawn from plain shapes.
            EXPECT_GT(quads.size(), 1u);
        } else {
            // A null sprite marks a plain shape, so without art the whole ad is still drawn, from
            // shapes alone.
            for (const DrawQuad& q : quads) EXPECT_EQ(q.sprite, nullptr);
            EXPECT_GT(quads.size(), 2u);  // panel, card, close button
        }
        network.Close();
    }
}

TEST_F(LocalAdNetworkTest, TheVideosCountdownTakesTheCloseButtonsPlaceUntilItHasPlayed) {
    // The length is given because the header contains zero bytes, at the first of which a plain C
    // string would end.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x60\0\0\0\x60", 24);
    for (int n = 1; n <= 5; ++n) assets.Write("Sprites/Ads/Countdown" + std::to_string(n) + ".png", png);
    assets.Write("Sprites/Ads/Close.png", png);
    // The pictures are written first, as NewEngine then builds the resources over the filled asset
    // root.
    NewEngine();
    LoadedVideo()->Show();
    const struct {
        double at;
        const char* badge;
    } steps[] = {{0.5, "Countdown5"}, {1.5, "Countdown4"}, {2.5, "Countdown3"},
                 {3.5, "Countdown2"}, {4.5, "Countdown1"}, {5.5, "Close"}};
    double now = 0;
    // Samples fall in the middle of each second, clear of the changeovers. The badge is the time
    // left rounded up: at 1.5 s, 3.5 s remain and Countdown4 shows.
    for (const auto& step : steps) {
        Seconds(step.at - now);
        now = step.at;
        std::vector<DrawQuad> quads = Quads();
        ASSERT_FALSE(quads.empty());
        ASSERT_NE(quads.back().sprite, nullptr) << step.at;
        EXPECT_EQ(quads.back().sprite->path, std::string("Sprites/Ads/") + step.badge) << step.at;
        EXPECT_EQ(quads.back().corners[0], Vector2(LocalAdOverlay::CloseButton().x0, LocalAdOverlay::CloseButton().y0));
    }
    network.Close();
}

TEST_F(LocalAdNetworkTest, AnInterstitialDestroyedOnScreenStaysUpUntilClosed) {
    // The game shows an interstitial and requests the next one, which destroys it, in one step.
    auto ad = LoadedInterstitial();
    ad->Show();
    // Both the ad and the test's own pointer to it are given up, yet the network must keep what it
    // is showing, handlers included: the click and the close are still reported.
    ad->Destroy();
    ad.reset();
    Seconds(1);
    EXPECT_EQ(network.Showing(), LocalAdNetwork::FullScreen::Interstitial);
    EXPECT_TRUE(network.ClickAd());
    network.Close();
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"i opening", "i left", "i closed"}));
}

TEST_F(LocalAdNetworkTest, ANewEngineStartsAFreshRun) {
    auto ad = LoadedInterstitial();
    ad->Show();
    auto pending = network.CreateInterstitial("unit");
    journal.Watch(*pending, "p");
    // Two things are now unfinished in the old run: an interstitial on screen and a load that has
    // not been answered.
    pending->LoadAd(Request());
    // The same address may well come back for the new engine: it must still be a new run.
    NewEngine();
    // Checked before the new engine has run a frame, so the old run must already be gone by the
    // first question asked of the network.
    EXPECT_EQ(network.Showing(), LocalAdNetwork::FullScreen::None);
    EXPECT_FALSE(Eng().Paused());
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(network.Initialized());
    Seconds(1);
    // Empty means that no event of the old run gets through: neither the opening and closing of
    // the shown ad nor an answer to the pending load.
    EXPECT_EQ(journal.Take(), Lines{});
    EXPECT_FALSE(pending->IsLoaded());
    // And the new run works.
    auto fresh = network.CreateInterstitial("unit");
    journal.Watch(*fresh, "f");
    fresh->LoadAd(Request());
    Seconds(0.5);
    EXPECT_EQ(journal.Take(), Lines{"f loaded"});
}

TEST_F(LocalAdNetworkTest, SettingsComeFromTheAdNetworkSectionAndBadKeysChangeNothing) {
    Log::SetCapture(true);
    network.Configure(nlohmann::json::parse(R"({"comment": "c", "latency": 2, "fill": false,
        "advertiserLink": "https://a.example/", "rewardAmount": 2.5, "rewardType": "gems", "videoSeconds": 3})"),
                      "settings/x.json: AdNetwork");
    LocalAdSettings s = network.Settings();
    EXPECT_EQ(s.latency, 2);
    EXPECT_FALSE(s.fill);
    EXPECT_EQ(s.advertiserLink, "https://a.example/");
    EXPECT_EQ(s.rewardAmount, 2.5);
    EXPECT_EQ(s.rewardType, "gems");
    EXPECT_EQ(s.videoSeconds, 3);
    // An empty log also shows that the "comment" key is accepted without a complaint.
    EXPECT_EQ(Log::TakeCaptured(), "");

    // Four kinds of bad key: a value out of range, two of the wrong type and an unknown name. Each
    // is logged under the label passed in, and the values of the first call stay.
    network.Configure(nlohmann::json::parse(R"({"latency": -1, "fill": "yes", "rewardType": 4, "colour": 1})"),
                      "settings/x.json: AdNetwork");
    s = network.Settings();
    EXPECT_EQ(s.latency, 2);
    EXPECT_FALSE(s.fill);
    EXPECT_EQ(s.rewardType, "gems");
    std::string log = Log::TakeCaptured();
    for (const char* key : {"latency", "fill", "rewardType", "colour"})
        EXPECT_NE(log.find(std::string("error: settings/x.json: AdNetwork: ") + key + ": "), std::string::npos) << log;
    // Capture belongs to the log as a whole, not to this fixture, so it must be switched off for
    // the tests that follow.
    Log::SetCapture(false);
}

}  // namespace
