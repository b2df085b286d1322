/*
 * Runs the static AdsController functions against an SDK whose calls all throw, to pin down which
 * functions swallow a failure and which let it out. The fixture installs that SDK, loads a scene
 * holding the GoogleMobileAdmobScript binding and the controller, and steps one frame before it
 * picks up the binding. Tests then put failing banners, interstitials and videos straight into the
 * binding's fields and call the controller. The fakes of a test share one Failures counter, which
 * tells a swallowed failure apart from a call that never got to the SDK.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ads/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/AdsController.h"
#include "services/GoogleMobileAdmobScript.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// An SDK whose every call fails, counting how often it was asked.
struct Failures {
    int count = 0;
    // The count goes up before the throw, so a swallowed exception still leaves a trace. Because
    // this is [[noreturn]], overrides that return a bool or a shared_ptr can consist of this call
    // alone.
    [[noreturn]] void Fail() {
        ++count;
        throw std::runtime_error("the SDK failed");
    }
};

class FailingBanner : public AdBanner {
public:
    explicit FailingBanner(Failures& f) : f_(f) {}
    void LoadAd(const AdRequest&) override { f_.Fail(); }
    void Show() override { f_.Fail(); }
    void Hide() override { f_.Fail(); }
    void Destroy() override { f_.Fail(); }

private:
    // Held by reference so that the fakes add to the same counter, which therefore has to outlive
    // them.
    Failures& f_;
};

class FailingInterstitial : public AdInterstitial {
public:
    explicit FailingInterstitial(Failures& f) : f_(f) {}
    void LoadAd(const AdRequest&) override { f_.Fail(); }
    // A const method may still raise the count, since constness does not reach through a reference
    // member.
    bool IsLoaded() const override { f_.Fail(); }
    void Show() override { f_.Fail(); }
    void Destroy() override { f_.Fail(); }

private:
    Failures& f_;
};

class FailingVideo : public AdRewardedVideo {
public:
    explicit FailingVideo(Failures& f) : f_(f) {}
    void LoadAd(const AdRequest&, const std::string&) override { f_.Fail(); }
    bool IsLoaded() const override { f_.Fail(); }
    void Show() override { f_.Fail(); }

private:
    Failures& f_;
};

class FailingSdk : public AdSdk {
public:
    explicit FailingSdk(Failures& f) : f_(f) {}
    void SetiOSAppPauseOnBackground(bool) override { f_.Fail(); }
    void Initialize(const std::string&) override { f_.Fail(); }
    // Creation throws as well, so a test that needs an existing banner, interstitial or video has
    // to place one in the binding by hand.
    std::shared_ptr<AdBanner> CreateBanner(const std::string&, AdSize, AdPosition) override { f_.Fail(); }
    std::shared_ptr<AdInterstitial> CreateInterstitial(const std::string&) override { f_.Fail(); }
    std::shared_ptr<AdRewardedVideo> RewardedVideo() override { f_.Fail(); }

private:
    Failures& f_;
};

struct AdsControllerTest : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        GameManager::SetEditionSettings("");
        // Must come before the scene runs: the binding starts the SDK during SetUp, and the
        // start-up test expects that failure and its log line.
        SetAdNetwork(&sdk);
        Log::SetCapture(true);
        Log::SetStderrLevel(LogLevel::Warning);
        assets.Scene("Splash", R"({"objects": [{"name": "AdsController", "components": [
            {"type": "GoogleMobileAdmobScript"}, {"type": "AdsController"}]}]})");
        resources = assets.MakeResources();
        EngineOptions o;
        o.resources = resources.get();
        engine = std::make_unique<Engine>(o);
        // A failed ASSERT leaves SetUp and gtest then skips the test body, so no test goes on with
        // a null b. TearDown still runs.
        ASSERT_TRUE(engine->LoadSceneNow("Splash"));
        engine->Frame(1.0 / 60);
        b = GoogleMobileAdmobScript::instance;
        ASSERT_NE(b, nullptr);
    }
    void TearDown() override {
        // The engine goes first, while the SDK and resources it uses still exist. The network
        // pointer is cleared next because sdk dies with the fixture.
        engine.reset();
        SetAdNetwork(nullptr);
        Log::SetStderrLevel(LogLevel::Info);
        Log::SetCapture(false);
    }
    Failures failures;
    FailingSdk sdk{failures};
    TempAssets assets;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Engine> engine;
    GoogleMobileAdmobScript* b = nullptr;
};

TEST(AdsControllerAlone, WithoutABindingEveryOperationIsHarmless) {
    // There is no fixture and so no scene here. A binding left over from another test in the same
    // process would make the checks below prove nothing.
    ASSERT_EQ(GoogleMobileAdmobScript::instance, nullptr);
    EXPECT_NO_THROW({
        AdsController::ShowBanner();
        AdsController::HideBanner();
        AdsController::RequestInterstitial();
        AdsController::ShowInterstitial();
        AdsController::RequestRewarded();
        AdsController::RequestRewarded(false);
        AdsController::ShowRewardedVideo();
        AdsController::RewardedVideoFinished(true);
    });
    EXPECT_FALSE(AdsController::BannerVisible());
    EXPECT_FALSE(AdsController::InterstitialIsLoaded());
    EXPECT_FALSE(AdsController::ClicksInterstitial());
    EXPECT_FALSE(AdsController::RewardedIsLoaded());
    // The true passed in above had no binding to be stored in, so the answer is still false.
    EXPECT_FALSE(AdsController::RewardedVideoFinished());
}

TEST_F(AdsControllerTest, AFailingSdkAtStartIsLoggedAndTheGameGoesOn) {
    EXPECT_NE(Log::TakeCaptured().find("error: the advertising SDK did not start: the SDK failed"), std::string::npos);
    // Each SDK call throws and counts, so 1 means that the start ended at its first failure and
    // tried no further call.
    EXPECT_EQ(failures.count, 1);
    EXPECT_NO_THROW(engine->Frame(1.0 / 60));
}

TEST_F(AdsControllerTest, TheGuardedOperationsSwallowTheSdksFailuresAndTheOthersPassThemOn) {
    // With guarded true the exception must stay inside the controller; with false it must reach
    // the caller. prepare fills the binding field that the call will use, and a null prepare
    // leaves the fields empty, so that a request has to go to the SDK to create its object.
    struct Case {
        const char* name;
        bool guarded;
        std::function<void(GoogleMobileAdmobScript&, Failures&)> prepare;
        std::function<void()> call;
    } cases[] = {
        {"ShowBanner, creating", true, nullptr, [] { AdsController::ShowBanner(); }},
        {"ShowBanner, destroying the last", true,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.bannerView = std::make_shared<FailingBanner>(f); },
         [] { AdsController::ShowBanner(); }},
        {"HideBanner", true,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.bannerView = std::make_shared<FailingBanner>(f); },
         [] { AdsController::HideBanner(); }},
        {"RequestInterstitial, creating", true, nullptr, [] { AdsController::RequestInterstitial(); }},
        {"RequestInterstitial, destroying the last", true,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.interstitial = std::make_shared<FailingInterstitial>(f); },
         [] { AdsController::RequestInterstitial(); }},
        {"ShowInterstitial", true,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.interstitial = std::make_shared<FailingInterstitial>(f); },
         [] { AdsController::ShowInterstitial(); }},
        {"RequestRewarded()", true,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.rewardBasedVideo = std::make_shared<FailingVideo>(f); },
         [] { AdsController::RequestRewarded(); }},
        {"RequestRewarded(false)", true,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.rewardBasedVideo = std::make_shared<FailingVideo>(f); },
         [] { AdsController::RequestRewarded(false); }},
        {"InterstitialIsLoaded", false,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.interstitial = std::make_shared<FailingInterstitial>(f); },
         [] { AdsController::InterstitialIsLoaded(); }},
        {"RewardedIsLoaded", false,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.rewardBasedVideo = std::make_shared<FailingVideo>(f); },
         [] { AdsController::RewardedIsLoaded(); }},
        {"ShowRewardedVideo", false,
         [](GoogleMobileAdmobScript& s, Failures& f) { s.rewardBasedVideo = std::make_shared<FailingVideo>(f); },
         [] { AdsController::ShowRewardedVideo(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left, so that a "creating" row cannot fail on an old object
        // instead of on the creation.
        b->bannerView.reset();
        b->interstitial.reset();
        b->rewardBasedVideo.reset();
        if (c.prepare) c.prepare(*b, failures);
        // SetUp has already added a failure, so only the difference counts: the first row goes
        // from 1 to 2.
        const int before = failures.count;
        if (c.guarded) {
            EXPECT_NO_THROW(c.call());
        } else {
            EXPECT_THROW(c.call(), std::runtime_error);
        }
        EXPECT_EQ(failures.count, before + 1);  // the call did reach the SDK
    }
}

TEST_F(AdsControllerTest, TheFlagsAndQueriesAreTheBindings) {
    AdsController::RewardedVideoFinished(true);
    EXPECT_TRUE(b->rewardedVideoFinished);
    EXPECT_TRUE(AdsController::RewardedVideoFinished());
    AdsController::RewardedVideoFinished(false);
    EXPECT_FALSE(b->RewardedVideoFinished());
    b->ClicksInterstitial(true);
    EXPECT_TRUE(AdsController::ClicksInterstitial());
    EXPECT_FALSE(AdsController::BannerVisible());
    b->bannerView = std::make_shared<FailingBanner>(failures);
    // Every FailingBanner method throws, so a true answer can only come from the pointer being
    // set, without asking the banner.
    EXPECT_TRUE(AdsController::BannerVisible());
    // The follow-up choice is taken even when there is no video to load into.
    AdsController::RequestRewarded(false);
    EXPECT_FALSE(b->requestAtEnd);
    // Leaving the argument out has the same effect on the flag as passing true.
    AdsController::RequestRewarded();
    EXPECT_TRUE(b->requestAtEnd);
}

}  // namespace
