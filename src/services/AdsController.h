#pragma once
// The facade every scene calls for advertising. It holds no state: each operation goes to the
// binding (GoogleMobileAdmobScript). The operations that change something swallow every
// failure, a missing binding included, so that advertising can never stop the game; the
// queries answer false, and the others do nothing, while there is no binding.
//
// The operations are static, so a caller needs no live facade to call them; `instance` is the
// one facade object of the run, kept like GameManager's.
#include "platform/core/Component.h"

class AdsController : public engine::Component {
    ZT_COMPONENT(AdsController)
public:
    void Awake() override;
    void OnDestroy() override;

    void MakeSingleton();

    static void ShowBanner();
    static void HideBanner();
    static bool BannerVisible();
    static void RequestInterstitial();
    static bool InterstitialIsLoaded();
    static void ShowInterstitial();
    static bool ClicksInterstitial();
    static void RequestRewarded();
    static void RequestRewarded(bool requestAtEnd);
    static bool RewardedIsLoaded();
    static bool RewardedLoadFailed();
    static void ShowRewardedVideo();
    static bool RewardedVideoFinished();
    static void RewardedVideoFinished(bool finish);

    static AdsController* instance;
};
