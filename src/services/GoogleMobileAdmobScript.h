#pragma once
// The binding to the advertising SDK. It owns the SDK's banner, interstitial and rewarded video,
// builds every request (with the consent extra "npa", and whether the ads are for children and
// the highest content rating the product accepts), writes one log line per SDK event and
// counts shows and clicks in the stored keys. Created with "Splash" and kept for the whole run;
// a copy made by a later visit of the menu removes itself at once.
//
// The SDK may raise its events on a thread of its own. The handlers therefore only log, set the
// atomic flags, raise stored counters (the store is thread-safe) and, when a video closes, load
// the next one; the game polls the flags in its fixed steps.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/core/Component.h"

namespace engine {
class KeyStore;
}

class GoogleMobileAdmobScript : public engine::Component {
    ZT_COMPONENT(GoogleMobileAdmobScript)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Bind(engine::Fields& f) override;

    engine::AdRequest CreateAdRequest();
    void RequestBanner();
    void HideBanner();
    bool BannerVisible();
    void RequestInterstitial();
    bool InterstitialIsLoaded();
    void ShowInterstitial();
    void RequestRewardBasedVideo();
    void RequestRewardBasedVideo(bool request);
    void ShowRewardBasedVideo();
    bool RewardedIsLoaded();
    // The last request of a video failed and nothing was asked since: worth asking again.
    bool RewardedLoadFailed() const { return rewardedLoadFailed; }

    bool RewardedVideoFinished() const { return rewardedVideoFinished; }
    void RewardedVideoFinished(bool finished) { rewardedVideoFinished = finished; }
    bool ClicksInterstitial() const { return clicksInterstitial; }
    void ClicksInterstitial(bool clicked) { clicksInterstitial = clicked; }

    // The SDK's events.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(const engine::AdReward& reward);
    void HandleRewardBasedVideoLeftApplication();

    static GoogleMobileAdmobScript* instance;

    std::shared_ptr<engine::AdBanner> bannerView;  // stays set after the banner is destroyed
    std::shared_ptr<engine::AdInterstitial> interstitial;
    std::shared_ptr<engine::AdRewardedVideo> rewardBasedVideo;
    std::atomic<bool> rewardedVideoFinished{false};
    std::atomic<bool> rewardedLoadFailed{false};
    std::atomic<bool> requestAtEnd{true};
    std::atomic<bool> clicksInterstitial{false};
    std::string appIdApk;
    std::string adUnitIdBanner;
    std::string adUnitIdInterstitial;
    std::string adUnitIdVideo;
    // The product's players are children: its requests ask for child-directed ads, rated no
    // higher than this ("G", "PG", "T" or "MA").
    bool childDirected = true;
    std::string maxAdContentRating = "G";

private:
    // Keeps a handler that the SDK raises late from reaching a binding that is gone.
    struct Lifeline;
    void MakeSingleton();
    void ApplySettings();
    template <class... Args>
    std::function<void(Args...)> Handler(void (GoogleMobileAdmobScript::*method)(Args...));
    template <class Ad>
    void WatchAd(Ad& ad, void (GoogleMobileAdmobScript::*loaded)(),
                 void (GoogleMobileAdmobScript::*failed)(const std::string&), void (GoogleMobileAdmobScript::*opened)(),
                 void (GoogleMobileAdmobScript::*closed)(), void (GoogleMobileAdmobScript::*left)());
    void Count(const char* key);

    std::shared_ptr<Lifeline> lifeline_;
    std::vector<std::function<void()>> unwatchVideo_;
    engine::KeyStore* store_ = nullptr;
};
