/*
 * Drives the AdsController calls against a local ad network and checks what
 * GoogleMobileAdmobScript makes of them. The fixture loads a one-object scene, runs a frame and
 * keeps the live binding in b. A typical test then requests an ad, lets the load latency pass,
 * shows, clicks or closes it, and reads the effect from the network's state, the stored counters
 * and the captured log. Edition settings and log capture are set through static calls and outlast
 * an engine, so the fixture puts them back after each test. The last tests bring in the products'
 * real settings and deliberately bad ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdTestSupport.h"
#include "platform/data/Resources.h"
#include "platform/store/KeyStore.h"
#include "services/AdsController.h"
#include "services/GoogleMobileAdmobScript.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;
using Kind = LocalAdNetwork::FullScreen;

// Both components sit on one object, so loading this scene a second time brings in a second copy
// of each. The ids here are what the binding uses while no edition settings are chosen; "app-1" is
// checked at start-up.
const char* const kSplash = R"({"objects": [
    {"name": "AdsController", "components": [
        {"type": "GoogleMobileAdmobScript", "appIdApk": "app-1", "adUnitIdBanner": "unit-b",
         "adUnitIdInterstitial": "unit-i", "adUnitIdVideo": "unit-v"},
        {"type": "AdsController"}]}]})";

// The menu scene with the two ad singletons, over the test's own local ad network.
struct AdmobTest : ::testing::Test, LocalAdFixture {
    // The components, the settings and the scene have to be in place before StartRun, which loads
    // "Splash" at once. The capture is switched on before the run as well, so that messages
    // written while starting can be read by a test.
    void SetUp() override {
        RegisterGameComponents();
        GameManager::SetEditionSettings("");
        assets.Scene("Splash", kSplash);
        Log::SetCapture(true);
        StartRun();
    }
    // The engine goes first, while the settings and the log capture it ran with are still in
    // force. The two static settings are then put back for the next test.
    void TearDown() override {
        engine_.reset();
        GameManager::SetEditionSettings("");
        Log::SetCapture(false);
    }
    // Also called in the middle of a test to begin a second run, for instance after the edition
    // settings change. It fetches b afresh, because the pointer from the earlier run belongs to an
    // engine that has been replaced. A failed ASSERT here leaves this method but not the test that
    // called it.
    void StartRun() {
        NewEngine();
        ASSERT_TRUE(Eng().LoadSceneNow("Splash"));
        Frames(1);
        b = GoogleMobileAdmobScript::instance;
        ASSERT_NE(b, nullptr);
    }
    KeyStore& Store() { return Eng().Store(); }
    // Lets exactly one load latency pass, so a request made just before has been answered, with an
    // ad or with a failure. It reads the latency at the time of the call and so follows a change
    // of settings.
    void Settle() { Seconds(network.Settings().latency); }
    // The binding's log lines since the last call.
    static Lines Logged() {
        Lines out;
        std::istringstream in(Log::TakeCaptured());
        for (std::string line; std::getline(in, line);) {
            // Other levels are dropped, and the 6 characters of "info: " are cut off, so "info:
            // HandleAdLoaded event received" comes back as "HandleAdLoaded event received". Info
            // lines with neither of the two phrases below are left out, which keeps unrelated
            // messages from upsetting the exact comparisons.
            if (line.rfind("info: ", 0) != 0) continue;
            line = line.substr(6);
            if (line.find("event received") != std::string::npos || line.find("not ready yet") != std::string::npos)
                out.push_back(line);
        }
        return out;
    }
    GoogleMobileAdmobScript* b = nullptr;
};

TEST_F(AdmobTest, StartsTheSdkAndWatchesTheVideoButRequestsNothing) {
    EXPECT_TRUE(network.Initialized());
    EXPECT_EQ(network.AppId(), "app-1");
    EXPECT_TRUE(network.PauseOnBackground());
    ASSERT_EQ(b->rewardBasedVideo, network.RewardedVideo());
    AdRewardedVideo& v = *b->rewardBasedVideo;
    // Exactly one handler per event: none would lose the event, and two would handle it twice.
    for (std::size_t n : {v.OnAdLoaded.Count(), v.OnAdFailedToLoad.Count(), v.OnAdOpening.Count(), v.OnAdStarted.Count(),
                          v.OnAdRewarded.Count(), v.OnAdClosed.Count(), v.OnAdLeftApplication.Count()})
        EXPECT_EQ(n, 1u);
    EXPECT_EQ(network.Describe(), "banner=none interstitial=none rewarded=none showing=none ad=none banner-ad=none extras=(none)");
    EXPECT_FALSE(b->RewardedVideoFinished());
    EXPECT_TRUE(b->requestAtEnd);
    EXPECT_FALSE(b->ClicksInterstitial());
}

TEST_F(AdmobTest, EveryLoadCarriesNpaFromTheConsentAnswerAndTheChildDirectedExtras) {
    // In these rows npa is "1" for a stored "1", while an absent, empty or "0" answer gives "0".
    // The tag follows childDirected: true gives "1" and false gives "0".
    struct Case {
        const char* gdpr;  // null: never answered
        const char* npa;
        bool childDirected;
        const char* rating;
        const char* tag;
    } cases[] = {{nullptr, "0", true, "G", "1"}, {"", "0", true, "G", "1"}, {"0", "0", false, "PG", "0"},
                 {"1", "1", true, "T", "1"}};
    GoogleMobileAdmobScript* binding = GoogleMobileAdmobScript::instance;
    ASSERT_NE(binding, nullptr);
    // The defaults: every product's players are children.
    EXPECT_TRUE(binding->childDirected);
    EXPECT_EQ(binding->maxAdContentRating, "G");
    for (const Case& c : cases) {
        // An absent key and an empty string are separate cases, so the null row deletes the key
        // instead of storing "".
        if (c.gdpr) Store().SetString(keys::Gdpr, c.gdpr);
        else Store().DeleteKey(keys::Gdpr);
        binding->childDirected = c.childDirected;
        binding->maxAdContentRating = c.rating;
        const std::map<std::string, std::string> expected{
            {"npa", c.npa}, {"tag_for_child_directed_treatment", c.tag}, {"max_ad_content_rating", c.rating}};
        // The extras can be read as soon as the call returns, so none of these loads has to finish
        // before the next one is made.
        AdsController::ShowBanner();
        EXPECT_EQ(network.LastRequest().Extras(), expected) << "banner, GDPR " << (c.gdpr ? c.gdpr : "absent");
        AdsController::RequestInterstitial();
        EXPECT_EQ(network.LastRequest().Extras(), expected) << "interstitial, GDPR " << (c.gdpr ? c.gdpr : "absent");
        AdsController::RequestRewarded();
        EXPECT_EQ(network.LastRequest().Extras(), expected) << "video, GDPR " << (c.gdpr ? c.gdpr : "absent");
    }
}

TEST_F(AdmobTest, EachSdkEventWritesItsLogLineAndTheClicksAreCounted) {
    // Changes a copy of the current settings, so the latency and the rest stay as they were.
    LocalAdSettings s = network.Settings();
    s.rewardAmount = 2.5;
    s.rewardType = "gems";
    network.SetSettings(s);
    const std::string failed = "event received with message: ";
    auto expectLines = [](const Lines& got, const Lines& want) {
        // The sizes must match before the loop indexes got by want's positions. A failure ends
        // only this lambda; the test goes on to its next part.
        ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
        for (std::size_t i = 0; i < want.size(); ++i) {
            // A line ending in "message: " is followed by the SDK's own message.
            if (want[i].size() > 9 && want[i].compare(want[i].size() - 9, 9, "message: ") == 0) {
                // A search limited to position 0 tests for a prefix, and the size check after it
                // requires that some message text really follows.
                EXPECT_EQ(got[i].rfind(want[i], 0), 0u) << got[i];
                EXPECT_GT(got[i].size(), want[i].size()) << got[i];
            } else {
                EXPECT_EQ(got[i], want[i]);
            }
        }
    };

    AdsController::ShowBanner();
    Settle();
    Seconds(1);  // a tap after looking at the ad: meant for it
    network.ClickBanner();
    Frames(1);
    // With no fill the next request fails, which brings out the failure line as the last one
    // expected for the banner.
    network.SetFill(false);
    AdsController::ShowBanner();
    Settle();
    expectLines(Logged(), {"HandleAdLoaded event received", "HandleAdOpened event received",
                           "HandleAdLeftApplication event received", "HandleAdClosed event received",
                           "HandleFailedToReceiveAd " + failed});

    network.SetFill(true);
    AdsController::RequestInterstitial();
    Settle();
    AdsController::ShowInterstitial();
    Seconds(1);
    network.ClickAd();
    Frames(1);
    network.Close();
    Frames(1);
    network.SetFill(false);
    AdsController::RequestInterstitial();
    Settle();
    expectLines(Logged(), {"HandleInterstitialLoaded event received", "HandleInterstitialOpened event received",
                           "HandleInterstitialLeftApplication event received", "HandleInterstitialClosed event received",
                           "HandleInterstitialFailedToLoad " + failed});

    // The fill is still off from the interstitial part, so this first request gives the failure
    // line. Passing false keeps the later close from starting a request of its own.
    AdsController::RequestRewarded(false);
    Settle();
    network.SetFill(true);
    AdsController::RequestRewarded(false);
    Settle();
    AdsController::ShowRewardedVideo();
    Seconds(1);
    network.ClickAd();
    // Together with the second before the click the video has been on show for 5 seconds, long
    // enough for the reward; closing after 2 seconds, as a later test does, earns none.
    Seconds(4);
    network.Close();
    Frames(1);
    expectLines(Logged(), {"HandleRewardBasedVideoFailedToLoad " + failed, "HandleRewardBasedVideoLoaded event received",
                           "HandleRewardBasedVideoOpened event received", "HandleRewardBasedVideoStarted event received",
                           "HandleRewardBasedVideoLeftApplication event received",
                           "HandleRewardBasedVideoRewarded event received for 2.5 gems",
                           "HandleRewardBasedVideoClosed event received"});

    EXPECT_EQ(Store().GetInt(keys::ClicksBanner), 1);
    EXPECT_EQ(Store().GetInt(keys::ClicksInterstitial), 1);
    EXPECT_EQ(Store().GetInt(keys::ClicksRewarded), 1);
    EXPECT_EQ(Store().GetInt(keys::QtdInterstitialTotal), 1);
    // The network raises its events on a thread other than the test's, which is why the steps
    // above run frames before looking at the results.
    EXPECT_NE(network.EventThread(), std::this_thread::get_id());
}

TEST_F(AdmobTest, AnInterstitialIsCountedOnlyWhenItIsReallyShown) {
    AdsController::ShowInterstitial();  // none requested
    AdsController::RequestInterstitial();
    AdsController::ShowInterstitial();  // still loading
    EXPECT_EQ(Logged(), (Lines{"Interstitial is not ready yet", "Interstitial is not ready yet"}));
    // The key must be missing altogether, not stored as 0: a refused show writes nothing.
    EXPECT_FALSE(Store().HasKey(keys::QtdInterstitialTotal));
    EXPECT_EQ(network.Showing(), Kind::None);
    Settle();
    EXPECT_TRUE(AdsController::InterstitialIsLoaded());
    AdsController::ShowInterstitial();
    EXPECT_EQ(Store().GetInt(keys::QtdInterstitialTotal), 1);
    EXPECT_EQ(network.Showing(), Kind::Interstitial);
    EXPECT_TRUE(Eng().Paused());
    network.Close();
    // Showing does not request the next one: the spent one is not shown again.
    AdsController::ShowInterstitial();
    EXPECT_EQ(Store().GetInt(keys::QtdInterstitialTotal), 1);
}

TEST_F(AdmobTest, EachInterstitialRequestForgetsThePreviousClick) {
    AdsController::RequestInterstitial();
    Settle();
    AdsController::ShowInterstitial();
    // The game asks for the next one at once, which destroys the one on screen.
    AdsController::RequestInterstitial();
    Seconds(1);
    // The click falls on the ad still on show, after the second request was made, and must be
    // counted all the same. The flag it sets lasts until the request after the close.
    network.ClickAd();
    Frames(1);
    EXPECT_TRUE(AdsController::ClicksInterstitial());
    EXPECT_EQ(Store().GetInt(keys::ClicksInterstitial), 1);
    network.Close();
    AdsController::RequestInterstitial();
    EXPECT_FALSE(AdsController::ClicksInterstitial());
}

TEST_F(AdmobTest, TheBannerCountsAsVisibleFromTheFirstRequestOnAndThereIsOnlyEverOne) {
    EXPECT_FALSE(AdsController::BannerVisible());
    AdsController::ShowBanner();
    // Called again before the first banner has loaded; the second must replace it, leaving one
    // live banner and not two.
    AdsController::ShowBanner();
    EXPECT_EQ(network.LiveBanners(), 1);
    EXPECT_TRUE(AdsController::BannerVisible());
    Settle();
    EXPECT_TRUE(network.BannerVisible());
    AdsController::HideBanner();
    EXPECT_FALSE(network.BannerVisible());
    EXPECT_EQ(network.LiveBanners(), 0);
    // This answer stays true after hiding, although no banner is live. It tells that a banner was
    // requested, so what is on screen has to be asked of the network.
    EXPECT_TRUE(AdsController::BannerVisible());
    AdsController::HideBanner();  // the same banner again: nothing
    AdsController::ShowBanner();
    Settle();
    EXPECT_EQ(network.LiveBanners(), 1);
    EXPECT_TRUE(network.BannerVisible());
}

TEST_F(AdmobTest, AClosedVideoIsFollowedByANewRequestUnlessItWasAskedForWithout) {
    // Asked for without a follow-up: closing it requests nothing, and after that it is back on.
    AdsController::RequestRewarded(false);
    Settle();
    AdsController::ShowRewardedVideo();
    Seconds(5);
    EXPECT_TRUE(AdsController::RewardedVideoFinished());
    network.Close();
    // Leaves time for a follow-up request to show itself if one had been made; the state must
    // still be "rewarded=none".
    Seconds(1);
    EXPECT_FALSE(AdsController::RewardedIsLoaded());
    EXPECT_EQ(network.Describe().find("rewarded=none") != std::string::npos, true) << network.Describe();
    // The false passed to RequestRewarded holds for one video: after the close the flag is true
    // again, and the second half relies on that.
    EXPECT_TRUE(b->requestAtEnd);

    AdsController::RewardedVideoFinished(false);
    AdsController::RequestRewarded();
    Settle();
    AdsController::ShowRewardedVideo();
    Seconds(2);
    network.Close();  // early: no reward
    // A single frame is enough for the close to start the follow-up but too short for it to load,
    // so the state reads "loading" until Settle.
    Frames(1);
    EXPECT_FALSE(AdsController::RewardedVideoFinished());
    EXPECT_NE(network.Describe().find("rewarded=loading"), std::string::npos) << network.Describe();
    Settle();
    EXPECT_TRUE(AdsController::RewardedIsLoaded());
}

TEST_F(AdmobTest, ShowingAVideoThatHasNotLoadedOnlyClearsTheRewardFlag) {
    // Set by hand, as if an earlier video had earned a reward, so that the clearing can be seen.
    AdsController::RewardedVideoFinished(true);
    Logged();
    AdsController::ShowRewardedVideo();
    EXPECT_FALSE(AdsController::RewardedVideoFinished());
    EXPECT_EQ(Logged(), Lines{"Reward based video ad is not ready yet"});
    EXPECT_EQ(network.Showing(), Kind::None);
    EXPECT_FALSE(Eng().Paused());
}

TEST_F(AdmobTest, ASecondMenuKeepsTheFirstBindingWithItsAdsAndFlags) {
    AdsController* facade = AdsController::instance;
    AdsController::ShowBanner();
    // Kept to compare after the reload: the same object must still be there, not merely some
    // banner.
    auto banner = b->bannerView;
    b->RewardedVideoFinished(true);
    b->ClicksInterstitial(true);
    Eng().LoadScene("Splash");
    Frames(2);
    EXPECT_EQ(GoogleMobileAdmobScript::instance, b);
    EXPECT_EQ(AdsController::instance, facade);
    // Counts components over the live objects, because an unchanged instance pointer alone would
    // not reveal a leftover duplicate.
    int bindings = 0, facades = 0;
    for (const auto& o : Eng().Objects()) {
        bindings += o->GetComponent<GoogleMobileAdmobScript>() != nullptr;
        facades += o->GetComponent<AdsController>() != nullptr;
    }
    EXPECT_EQ(bindings, 1);
    EXPECT_EQ(facades, 1);
    EXPECT_EQ(b->bannerView, banner);
    EXPECT_TRUE(b->RewardedVideoFinished());
    EXPECT_TRUE(b->ClicksInterstitial());
    // Still one handler: the second copy must not leave one of its own on the shared video, or a
    // reward would be handled twice.
    EXPECT_EQ(network.RewardedVideo()->OnAdRewarded.Count(), 1u);
}

TEST_F(AdmobTest, TheBindingTakesItsHandlersBackWhenTheRunEnds) {
    // The video belongs to the network and outlives the engine, so its handler counts can be read
    // after the run has ended. A handler left behind would refer to a binding that is gone.
    auto video = network.RewardedVideo();
    AdsController::RequestRewarded();
    engine_.reset();
    EXPECT_EQ(GoogleMobileAdmobScript::instance, nullptr);
    EXPECT_EQ(AdsController::instance, nullptr);
    for (std::size_t n : {video->OnAdLoaded.Count(), video->OnAdFailedToLoad.Count(), video->OnAdOpening.Count(),
                          video->OnAdStarted.Count(), video->OnAdRewarded.Count(), video->OnAdClosed.Count(),
                          video->OnAdLeftApplication.Count()})
        EXPECT_EQ(n, 0u);
    // A new run starts with one binding watching the video again.
    StartRun();
    EXPECT_EQ(video->OnAdClosed.Count(), 1u);
}

TEST_F(AdmobTest, TheIdsAndTheNetworksSettingsComeFromTheProductsSettings) {
    assets.Write("settings/test.json", R"({
        "GoogleMobileAdmobScript": {"appIdApk": "app-9", "adUnitIdBanner": "b-9", "adUnitIdInterstitial": "i-9",
                                    "adUnitIdVideo": "v-9"},
        "AdNetwork": {"latency": 1.5, "advertiserLink": "https://advertiser.example/"}})");
    // The name selects settings/test.json. The new run is needed for the values to reach the
    // binding and the network; "app-9" then takes the place of the scene's "app-1".
    GameManager::SetEditionSettings("test");
    StartRun();
    EXPECT_EQ(b->appIdApk, "app-9");
    EXPECT_EQ(b->adUnitIdBanner, "b-9");
    EXPECT_EQ(b->adUnitIdInterstitial, "i-9");
    EXPECT_EQ(b->adUnitIdVideo, "v-9");
    EXPECT_EQ(network.AppId(), "app-9");
    EXPECT_EQ(network.Settings().latency, 1.5);
    EXPECT_EQ(network.Settings().advertiserLink, "https://advertiser.example/");
}

TEST(AdSettingsOfTheProducts, EveryProductHasItsAdIdsAndValidNetworkSettings) {
    Resources res({ZT_SOURCE_ASSETS});
    for (const char* product : {"quorvia", "quorvia-g2", "vexlo", "drumlet"}) {
        SCOPED_TRACE(product);
        nlohmann::json settings = res.LoadSettings(product);
        ASSERT_TRUE(settings.is_object());
        // A missing section becomes an empty object, so the loop below reports each id by name
        // instead of failing on the lookup.
        const nlohmann::json ids = settings.value("GoogleMobileAdmobScript", nlohmann::json::object());
        for (const char* key : {"appIdApk", "adUnitIdBanner", "adUnitIdInterstitial", "adUnitIdVideo"})
            EXPECT_FALSE(ids.value(key, std::string()).empty()) << key;
        LocalAdNetwork network;
        Log::SetCapture(true);
        network.Configure(settings.value("AdNetwork", nlohmann::json()), product);
        // Configure reports bad settings through the log, so an empty capture means it had no
        // complaint.
        EXPECT_EQ(Log::TakeCaptured(), "");
        Log::SetCapture(false);
        EXPECT_EQ(network.Settings().advertiserLink.rfind("https://", 0), 0u);
    }
}

}  // namespace

namespace {

// A part of the print-ads line: "ad" gives the full-screen ad on show.
std::string Part(const std::string& line, const std::string& what) {
    // The space in front keeps "ad" from matching inside "banner-ad=", and the one added to the
    // line lets its first part match too.
    const std::string key = " " + what + "=";
    const std::size_t at = (" " + line).find(key);
    if (at == std::string::npos) return "";
    // The 1 taken off makes up for the space added to the searched copy. In "banner=none ad=vexlo"
    // the key " ad=" is found at 12, so the value starts at 12 + 4 - 1 = 15. For the last part no
    // space follows, and the oversized count makes substr run to the end. A part that is absent
    // gives "".
    const std::size_t from = at + key.size() - 1;
    return line.substr(from, line.find(' ', from) - from);
}

TEST_F(AdmobTest, EachProductsHouseAdsAreItsSiblingsInTurnAndNeverItself) {
    Resources real({ZT_SOURCE_ASSETS});
    const std::vector<std::string> products = {"quorvia", "quorvia-g2", "vexlo", "drumlet"};
    for (const std::string& product : products) {
        SCOPED_TRACE(product);
        // Copies the product's real settings into the test's assets, so the run uses them with the
        // small test scene.
        assets.Write("settings/" + product + ".json", real.LoadSettings(product).dump());
        GameManager::SetEditionSettings(product);
        StartRun();
        Log::TakeCaptured();
        std::vector<std::string> fullScreen, banners;
        // Six rounds take three siblings through two full turns, which also covers the step from
        // the last one back to the first.
        for (int round = 0; round < 6; ++round) {
            AdsController::RequestInterstitial();
            AdsController::ShowBanner();
            Settle();
            AdsController::ShowInterstitial();
            // Read before the close, while the ad is still on show.
            fullScreen.push_back(Part(network.Describe(), "ad"));
            network.Close();
            Frames(1);
            banners.push_back(Part(network.Describe(), "banner-ad"));
        }
        EXPECT_EQ(Log::TakeCaptured().find("error"), std::string::npos);
        for (const auto* shown : {&fullScreen, &banners}) {
            std::set<std::string> names(shown->begin(), shown->end());
            std::set<std::string> siblings(products.begin(), products.end());
            siblings.erase(product);
            // Equal sets prove two things at once: each sibling turned up, and the product itself
            // did not.
            EXPECT_EQ(names, siblings) << ::testing::PrintToString(*shown);
            for (std::size_t i = 1; i < shown->size(); ++i) EXPECT_NE((*shown)[i], (*shown)[i - 1]);
        }
    }
}

TEST_F(AdmobTest, BadAdSettingsAreReportedByFileAndFieldAndTheDefaultsStand) {
    assets.Write("settings/test.json", R"({
        "GoogleMobileAdmobScript": {"appIdApk": "a", "adUnitIdBanner": "b", "adUnitIdInterstitial": "i",
                                    "adUnitIdVideo": "v", "childDirected": "yes", "maxAdContentRating": "R"},
        "AdNetwork": {"houseAds": [{"product": "test", "link": "https://test.example/"},
                                   {"product": "vexlo", "link": "https://vexlo.example/", "rating": "X"},
                                   {"product": "drumlet", "link": "https://drumlet.example/", "rating": "T"}]}})");
    GameManager::SetEditionSettings("test");
    StartRun();
    // Taken before any ad is requested, so it holds the messages from starting up and the later
    // search sees new lines only.
    const std::string log = Log::TakeCaptured();
    for (const char* error : {"settings/test.json: GoogleMobileAdmobScript.childDirected: expected true or false",
                              "settings/test.json: GoogleMobileAdmobScript.maxAdContentRating: expected G, PG, T or MA",
                              "settings/test.json: AdNetwork: houseAds[0]: product: \"test\" is the product being played",
                              "settings/test.json: AdNetwork: houseAds[1]: rating"})
        EXPECT_NE(log.find(error), std::string::npos) << error << "\n" << log;
    // The rejected "yes" and "R" leave the defaults in place, true and "G".
    EXPECT_TRUE(b->childDirected);
    EXPECT_EQ(b->maxAdContentRating, "G");
    // Only the teen-rated ad is left, above every request's G: nothing is served.
    AdsController::RequestInterstitial();
    Settle();
    EXPECT_FALSE(AdsController::InterstitialIsLoaded());
    EXPECT_NE(Log::TakeCaptured().find("no ad rated G or lower"), std::string::npos);
    // Raising the limit from G to T lets the one remaining house ad through, which shows that the
    // rating, not a broken entry, had held it back.
    b->maxAdContentRating = "T";
    AdsController::RequestInterstitial();
    Settle();
    AdsController::ShowInterstitial();
    EXPECT_EQ(Part(network.Describe(), "ad"), "drumlet");
}

}  // namespace
