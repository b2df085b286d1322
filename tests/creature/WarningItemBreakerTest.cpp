// The tool offer against the local ad network: free or for a video by stage and video, where
// it stops, the hand-over through the burst, a watched video paying it, a video closed early
// paying nothing, and the slide back out after three seconds.
#include <gtest/gtest.h>

#include "creature/Explosion.h"
#include "creature/ToolsWorld.h"
#include "creature/WarningItemBreaker.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AdsController.h"
#include "services/GoogleMobileAdmobScript.h"

using namespace engine;

namespace {

const char* const kAds = R"(
    {"name": "AdsController", "components": [
        {"type": "GoogleMobileAdmobScript", "appIdApk": "app-1", "adUnitIdBanner": "unit-b",
         "adUnitIdInterstitial": "unit-i", "adUnitIdVideo": "unit-v"},
        {"type": "AdsController"}]},)";

using Showing = LocalAdNetwork::FullScreen;

struct WarningItemBreakerTest : ::testing::Test {
    void SetUp() override { Log::SetStderrLevel(LogLevel::Error); }
    void TearDown() override {
        network().Close();
        w.e.reset();
        network().SetFill(true);
        Log::SetStderrLevel(LogLevel::Info);
    }
    static LocalAdNetwork& network() { return LocalAdNetwork::Default(); }
    // The stage with its ad singletons; with `fill`, a rewarded video is loaded as the stage asks.
    void Open(int stage, bool fill) {
        network().SetFill(fill);
        ASSERT_NO_FATAL_FAILURE(w.Open(stage, kAds));
        AdsController::RequestRewarded(false);
        w.Frames(45);  // the network answers after half a second
        ASSERT_EQ(AdsController::RewardedIsLoaded(), fill);
        // Hidden, it is found through the egg stage, which found it at creation.
        ASSERT_NE(w.egg->warningItemBreaker, nullptr);
        offer = w.egg->warningItemBreaker->GetComponent<WarningItemBreaker>();
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(offer->gameObject()->activeSelf());  // hidden before its first frame
    }
    // Offered as the egg stage offers it, and slid in to its stop.
    void Offer() {
        w.egg->warningOnScreen = true;
        offer->StartWarning();
        ASSERT_GT(w.StepsUntil([&] { return !offer->moveLeft; }), 0);
    }
    float X() const { return offer->transform().position().x; }
    void PlayVideoToItsEnd() {
        w.Frames(static_cast<int>(network().Settings().videoSeconds * 60) + 5);
        ASSERT_TRUE(network().Close());
        w.Frames(2);
    }

    ToolsWorld w;
    WarningItemBreaker* offer = nullptr;
};

TEST_F(WarningItemBreakerTest, TheOfferIsForAVideoOnlyFromStageTwoWithAVideoLoaded) {
    struct Case {
        int stage;
        bool fill;
        bool forVideo;
    } cases[] = {{1, false, false}, {1, true, false}, {2, false, false}, {2, true, true}, {7, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + (c.fill ? ", a video loaded" : ", no video"));
        ASSERT_NO_FATAL_FAILURE(Open(c.stage, c.fill));
        const float start = X();
        ASSERT_NO_FATAL_FAILURE(Offer());
        EXPECT_EQ(offer->spRenderer->sprite, c.forVideo ? offer->imageOnLine : offer->imageOffLine);
        EXPECT_EQ(X(), c.fill ? 2.136f : 2.426f);  // the stop follows the loaded video alone
        EXPECT_NEAR(offer->posXini, start, 0);
        EXPECT_TRUE(offer->sons[0]->isPlaying());

        w.Tap(offer->gameObject());
        if (c.forVideo) {
            EXPECT_TRUE(offer->gameObject()->activeSelf());
            w.Steps(1);
            EXPECT_EQ(network().Showing(), Showing::Rewarded);
            EXPECT_EQ(w.tool->weaponName, "hand");
        } else {  // handed over at once
            EXPECT_FALSE(offer->gameObject()->activeSelf());
            EXPECT_FALSE(w.egg->warningOnScreen);
            EXPECT_EQ(network().Showing(), Showing::None);
            w.Frames(40);
            EXPECT_EQ(w.tool->weaponName, "rubberHammer");
        }
        network().Close();
    }
}

TEST_F(WarningItemBreakerTest, AWatchedVideoHandsTheHammerOverThroughTheBurstAndIsCounted) {
    ASSERT_NO_FATAL_FAILURE(Open(3, true));
    ASSERT_NO_FATAL_FAILURE(Offer());
    w.Tap(offer->gameObject());
    w.Steps(1);
    ASSERT_EQ(network().Showing(), Showing::Rewarded);
    ASSERT_NO_FATAL_FAILURE(PlayVideoToItsEnd());

    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_EQ(X(), offer->posXini);
    EXPECT_FALSE(w.egg->warningOnScreen);
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedHammer), 1);
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedTotal), 1);
    EXPECT_FALSE(GoogleMobileAdmobScript::instance->RewardedVideoFinished());

    // The burst plays, hands the hammer over, and goes.
    GameObject* burst = offer->explosion;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->name, "Explosion");
    EXPECT_TRUE(burst->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(w.tool->weaponName, "hand");
    ASSERT_GT(w.StepsUntil([&] { return w.tool->weaponName == "rubberHammer"; }, 30), 0);
    EXPECT_EQ(w.egg->power, 2);
    EXPECT_TRUE(burst->activeSelf());
    ASSERT_GT(w.StepsUntil([&] { return !burst->activeSelf(); }, 30), 0);

    w.Steps(200);  // nothing pays twice
    EXPECT_EQ(w.store.GetInt(keys::VideosWatchedHammer), 1);
}

TEST_F(WarningItemBreakerTest, AVideoClosedEarlyPaysNothingAndTheOfferSlidesOutAfterThreeSeconds) {
    ASSERT_NO_FATAL_FAILURE(Open(2, true));
    ASSERT_NO_FATAL_FAILURE(Offer());
    w.Tap(offer->gameObject());
    w.Steps(1);
    ASSERT_EQ(network().Showing(), Showing::Rewarded);
    w.Frames(60);
    ASSERT_TRUE(network().Close());

    // It waits at its stop until three seconds after its start, then slides out.
    ASSERT_GT(w.StepsUntil([&] { return offer->moveRight; }), 0);
    EXPECT_GT(Time::time() - offer->horaStart, 3.0f);
    EXPECT_LE(Time::time() - offer->horaStart, 3.0f + Time::fixedDeltaTime() + 1e-4f);
    EXPECT_EQ(X(), 2.136f);
    EXPECT_TRUE(w.egg->warningOnScreen);
    ASSERT_GT(w.StepsUntil([&] { return offer->horaStart == 0; }), 0);
    EXPECT_EQ(X(), offer->posXini);
    EXPECT_FALSE(w.egg->warningOnScreen);
    EXPECT_FALSE(offer->moveRight);

    w.Steps(100);
    EXPECT_EQ(w.tool->weaponName, "hand");
    EXPECT_FALSE(w.store.HasKey(keys::VideosWatchedHammer));
    EXPECT_FALSE(w.store.HasKey(keys::VideosWatchedTotal));
}

}  // namespace
