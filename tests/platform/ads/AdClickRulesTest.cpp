// Which taps on an ad are clicks: only those meant for it, as a real network judges them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/AdTestSupport.h"
#include "platform/ads/LocalAdOverlay.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/core/Input.h"
#include "platform/render/Overlay.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

struct AdClickRules : ::testing::Test, LocalAdFixture {
    AdClickRules() {
        Analytics::Local().Reset();
        Analytics::Local().SetCollectionEnabled(true);
    }
    ~AdClickRules() override { Analytics::Local().Reset(); }

    // A player's press and release at a screen point, handed over as a back end does.
    void Tap(Vector2 p) {
        Overlays::PlayerPress(Eng(), p);
        Overlays::PlayerRelease(Eng(), p);
    }
    // Brings the ad of that kind on screen; returns where to tap it.
    Vector2 Show(const std::string& kind) {
        if (kind == "banner") {
            // A banner is on screen from the moment its load answers.
            Seconds(network.Settings().latency);
            return LocalAdOverlay::BannerStrip().Center();
        }
        if (kind == "interstitial") interstitial->Show();
        else video->Show();
        return LocalAdOverlay::FullScreenRect().Center();
    }
    void Prepare(const std::string& kind) {
        if (kind == "banner") {
            banner = network.CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
            journal.Watch(*banner, "ad");
            banner->LoadAd(Request());
            return;
        }
        if (kind == "interstitial") {
            interstitial = network.CreateInterstitial("unit");
            journal.Watch(*interstitial, "ad");
            interstitial->LoadAd(Request());
        } else {
            video = network.RewardedVideo();
            // The app's one video, whatever the engine: watched once.
            if (!videoWatched) journal.Watch(*video, "ad");
            videoWatched = true;
            video->LoadAd(Request(), "unit");
        }
        Seconds(network.Settings().latency);
    }
    int Clicks() {
        int n = 0;
        for (const auto& line : journal.Take()) n += line == "ad left";
        return n;
    }
    // The analytics lines of the ads, as "ad_click_banner 1.5".
    Lines AdRecords() {
        Lines out;
        for (const auto& line : Analytics::Local().Lines()) {
            nlohmann::json j = nlohmann::json::parse(line);
            if (j.value("call", "") != "LogEvent" || j.value("name", "").rfind("ad_", 0) != 0) continue;
            std::ostringstream s;
            s << j["name"].get<std::string>() << " " << j["value"].get<double>();
            out.push_back(s.str());
        }
        return out;
    }

    AdJournal journal;
    std::shared_ptr<AdBanner> banner;
    std::shared_ptr<AdInterstitial> interstitial;
    std::shared_ptr<AdRewardedVideo> video;
    bool videoWatched = false;
};

TEST_F(AdClickRules, OnlyATapAfterTheFingerRestedAndTheAdWasUpASecondIsAClickAndOnlyOnce) {
    struct Case {
        const char* what;
        std::vector<double> taps;  // seconds from the ad's appearing; below 0, taps on the game before it
        int clicks;
    } cases[] = {
        {"a tap in its first second", {0.6}, 0},
        {"drumming on the game that goes on over the ad", {-0.6, -0.3, 0.0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1, 2.4}, 0},
        {"drumming that begins on the ad", {0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1}, 0},
        {"a tap after a second of looking", {1.2}, 1},
        {"drumming, a rest of a second, then a tap", {-0.3, 0.0, 0.3, 0.6, 1.7}, 1},
        {"a second deliberate tap opens nothing more", {1.5, 3.0, 4.5}, 1},
    };
    for (const char* kind : {"interstitial", "video", "banner"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + ": " + c.what);
            NewEngine();
            Application::ClearOpenedUrls();
            Prepare(kind);
            double now = c.taps.front() < 0 ? c.taps.front() : 0;
            const Vector2 onGame = LocalAdOverlay::FullScreenRect().Center();
            Vector2 onAd = onGame;
            bool shown = false;
            for (double at : c.taps) {
                if (!shown && at >= 0) {
                    Seconds(-now);
                    now = 0;
                    onAd = Show(kind);
                    shown = true;
                }
                Seconds(at - now);
                now = at;
                Tap(at < 0 ? onGame : onAd);
            }
            Frames(1);
            EXPECT_EQ(Clicks(), c.clicks);
            EXPECT_EQ(Application::OpenedUrls().size(), static_cast<std::size_t>(c.clicks));
            network.Close();
        }
    }
}

TEST_F(AdClickRules, ATouchThatBeganOnTheGameEndsOnTheGame) {
    Prepare("interstitial");
    const Vector2 p = LocalAdOverlay::FullScreenRect().Center();
    Seconds(2);
    Overlays::PlayerPress(Eng(), p);
    Show("interstitial");
    Seconds(1.5);
    Overlays::PlayerRelease(Eng(), p);  // held down while the ad came up
    Frames(1);
    EXPECT_EQ(Clicks(), 0);
    Seconds(1);
    Tap(p);
    Frames(1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(AdClickRules, EveryVideoOffersItsCloseWithinFiveSecondsAndAtOnceAfterAClick) {
    LocalAdSettings s = network.Settings();
    s.videoSeconds = 30;
    network.SetSettings(s);
    Prepare("video");
    Show("video");
    Seconds(4.9);
    EXPECT_FALSE(network.CloseButtonShown());
    Seconds(0.1);
    EXPECT_TRUE(network.CloseButtonShown());
    network.Close();
    Frames(1);
    for (const auto& line : journal.Take()) EXPECT_NE(line.rfind("ad rewarded", 0), 0u) << "closed early, paid";

    Prepare("video");
    Show("video");
    Seconds(2);
    EXPECT_FALSE(network.CloseButtonShown());
    EXPECT_TRUE(network.ClickAd());
    EXPECT_TRUE(network.CloseButtonShown());
}

TEST_F(AdClickRules, TheAnalyticsLogHasEachAdShownAndEachClickWithTheSecondsSinceTheTapBefore) {
    Prepare("interstitial");
    const Vector2 p = Show("interstitial");
    Seconds(0.5);
    Tap(p);  // too soon: no click, no record
    Seconds(1.5);
    Tap(p);
    Frames(1);
    network.Close();
    Prepare("interstitial");
    Seconds(0.25);
    Show("interstitial");
    // The last tap was a frame and the second load's half second and a quarter before.
    EXPECT_EQ(AdRecords(), (Lines{"ad_shown_interstitial -1", "ad_click_interstitial 1.5", "ad_shown_interstitial 0.77"}));
}

}  // namespace
