/*
 * Passes each advertising call to the one binding object, looked up afresh every time. Requests,
 * the banner and the interstitial go through Guarded; showing a rewarded video and setting its
 * finished mark do not, so an exception there reaches the caller, as it does from the queries.
 */
#include "services/AdsController.h"

#include "platform/core/Engine.h"
#include "services/GoogleMobileAdmobScript.h"

using namespace engine;

AdsController* AdsController::instance = nullptr;

namespace {

GoogleMobileAdmobScript* Binding() { return GoogleMobileAdmobScript::instance; }

// Runs a state-changing operation; whatever goes wrong in it is ignored.
template <class Operation>
void Guarded(Operation operation) noexcept {
    // The catch-all has to stay: an exception leaving a noexcept function would end the program.
    try {
        if (GoogleMobileAdmobScript* b = Binding()) operation(*b);
    } catch (...) {
    }
}

}  // namespace

void AdsController::Awake() { MakeSingleton(); }

void AdsController::MakeSingleton() {
    // A second facade destroys its own object and leaves the first registered. Calling this again
    // on the registered one is not taken for a duplicate.
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void AdsController::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the facade that stays.
    if (instance == this) instance = nullptr;
}

void AdsController::ShowBanner() {
    Guarded([](GoogleMobileAdmobScript& b) { b.RequestBanner(); });
}

void AdsController::HideBanner() {
    Guarded([](GoogleMobileAdmobScript& b) { b.HideBanner(); });
}

bool AdsController::BannerVisible() { return Binding() && Binding()->BannerVisible(); }

void AdsController::RequestInterstitial() {
    Guarded([](GoogleMobileAdmobScript& b) { b.RequestInterstitial(); });
}

bool AdsController::InterstitialIsLoaded() { return Binding() && Binding()->InterstitialIsLoaded(); }

void AdsController::ShowInterstitial() {
    Guarded([](GoogleMobileAdmobScript& b) { b.ShowInterstitial(); });
}

bool AdsController::ClicksInterstitial() { return Binding() && Binding()->ClicksInterstitial(); }

void AdsController::RequestRewarded() { RequestRewarded(true); }

void AdsController::RequestRewarded(bool requestAtEnd) {
    Guarded([requestAtEnd](GoogleMobileAdmobScript& b) { b.RequestRewardBasedVideo(requestAtEnd); });
}

bool AdsController::RewardedIsLoaded() { return Binding() && Binding()->RewardedIsLoaded(); }

bool AdsController::RewardedLoadFailed() { return Binding() && Binding()->RewardedLoadFailed(); }

void AdsController::ShowRewardedVideo() {
    if (GoogleMobileAdmobScript* b = Binding()) b->ShowRewardBasedVideo();
}

bool AdsController::RewardedVideoFinished() { return Binding() && Binding()->RewardedVideoFinished(); }

// ButtonPlayVideo passes false here once it has paid the reward.
void AdsController::RewardedVideoFinished(bool finish) {
    if (GoogleMobileAdmobScript* b = Binding()) b->RewardedVideoFinished(finish);
}
