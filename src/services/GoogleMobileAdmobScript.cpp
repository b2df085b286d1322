/*
 * Binds the game to the advertising SDK's banner, interstitial and rewarded video. Awake claims
 * the singleton and reads the edition's settings; Start then initialises the SDK and hooks the
 * shared rewarded video, while banner and interstitial objects are created anew at each request.
 * Events come back through closures built by Handler, which reach this object only through a
 * locked Lifeline, so they may arrive on another thread or after its destruction. What they learn
 * is left in atomic flags and stored counters.
 */
#include "services/GoogleMobileAdmobScript.h"

#include <exception>
#include <iomanip>
#include <mutex>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Fields.h"
#include "platform/data/JsonFields.h"
#include "platform/data/Resources.h"
#include "platform/store/Prefs.h"
#include "platform/store/KeyStore.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

// Set by the first copy to wake and cleared only by that copy's OnDestroy.
GoogleMobileAdmobScript* GoogleMobileAdmobScript::instance = nullptr;

// Shared by the binding and every closure Handler makes, so the mutex outlives the component for
// as long as the SDK still holds a closure.
struct GoogleMobileAdmobScript::Lifeline {
    // Recursive: a handler may cause another event on the same thread (a load that answers at once).
    std::recursive_mutex mutex;
    // Handlers read this under the mutex; null means the binding is gone and the event is dropped.
    GoogleMobileAdmobScript* self = nullptr;
};

namespace {

// The reward's amount as the SDK's double prints by default: "1", "2.5", "0.1".
std::string AmountText(double amount) {
    std::ostringstream out;
    // Fifteen significant digits hide the binary rounding of a double: with 17, 0.1 would come out
    // as "0.10000000000000001".
    out << std::setprecision(15) << amount;
    return out.str();
}

}  // namespace

void GoogleMobileAdmobScript::Awake() { MakeSingleton(); }

void GoogleMobileAdmobScript::MakeSingleton() {
    // A second copy leaves before it gets a store or a lifeline, which is why Count and OnDestroy
    // test those pointers for null.
    if (instance && instance != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    // Handlers on the SDK's thread reach the store through this pointer and need not go through
    // the game object.
    store_ = &gameObject()->engine().Store();
    // Must exist before Start, because each closure copies this pointer when it is made.
    lifeline_ = std::make_shared<Lifeline>();
    lifeline_->self = this;
    ApplySettings();
}

// Serves twice: for the scene's values, and again from ApplySettings with a reader over the
// edition's settings. A field added here can therefore be set in both places.
void GoogleMobileAdmobScript::Bind(Fields& f) {
    f.Field("appIdApk", appIdApk);
    f.Field("adUnitIdBanner", adUnitIdBanner);
    f.Field("adUnitIdInterstitial", adUnitIdInterstitial);
    f.Field("adUnitIdVideo", adUnitIdVideo);
    f.Field("childDirected", childDirected);
    f.Field("maxAdContentRating", maxAdContentRating);
}

// The ids are settings of the product, and so are the local ad network's own; done at creation
// so that a playtest's first lines may change the network's settings after them.
void GoogleMobileAdmobScript::ApplySettings() {
    const std::string& name = GameManager::EditionSettings();
    if (name.empty()) return;  // the scene's values stand
    Resources& res = gameObject()->engine().Assets();
    nlohmann::json settings = res.LoadSettings(name);
    // Settings that are not a JSON object change nothing, so the scene's values stay in force.
    if (!settings.is_object()) return;
    const std::string file = "settings/" + name + ".json";
    if (settings.contains("GoogleMobileAdmobScript")) {
        std::vector<std::string> errors;
        const std::string where = file + ": GoogleMobileAdmobScript";
        // Problems are collected in errors and logged after Finish; they do not stop the start-up.
        JsonFieldReader reader(settings["GoogleMobileAdmobScript"], res, where, errors);
        Bind(reader);
        reader.Finish();
        for (const auto& e : errors) Log::Error(e);
        AdContentRating rating;
        // The parsed rating is used only as a check, since requests send the text itself. An
        // unknown text such as "X" is logged and replaced by "G", so it never reaches a request.
        if (!ParseAdContentRating(maxAdContentRating, rating)) {
            Log::Error(Str(where, ".maxAdContentRating: expected G, PG, T or MA, found \"", maxAdContentRating,
                           "\"; G stands"));
            maxAdContentRating = "G";
        }
    }
    // Independent of the section above: the network is configured even when the settings have no
    // GoogleMobileAdmobScript entry.
    if (settings.contains("AdNetwork")) ConfigureAdNetwork(settings["AdNetwork"], file + ": AdNetwork", name);
}

// Wraps a member function as an SDK callback. The closure captures the lifeline and not this, so
// calling it after the component is destroyed is harmless. The lock is held for the whole handler,
// which makes OnDestroy on another thread wait until a running handler has returned.
template <class... Args>
std::function<void(Args...)> GoogleMobileAdmobScript::Handler(void (GoogleMobileAdmobScript::*method)(Args...)) {
    std::shared_ptr<Lifeline> life = lifeline_;
    return [life, method](Args... args) {
        std::lock_guard<std::recursive_mutex> lock(life->mutex);
        if (life->self) (life->self->*method)(args...);
    };
}

// Shared by banner and interstitial, whose events have the same shape. The ids returned by Add are
// not kept: a late event from a replaced or destroyed ad still passes through the lifeline check.
template <class Ad>
void GoogleMobileAdmobScript::WatchAd(Ad& ad, void (GoogleMobileAdmobScript::*loaded)(),
                                      void (GoogleMobileAdmobScript::*failed)(const std::string&),
                                      void (GoogleMobileAdmobScript::*opened)(), void (GoogleMobileAdmobScript::*closed)(),
                                      void (GoogleMobileAdmobScript::*left)()) {
    ad.OnAdLoaded.Add(Handler(loaded));
    ad.OnAdFailedToLoad.Add(Handler(failed));
    ad.OnAdOpening.Add(Handler(opened));
    ad.OnAdClosed.Add(Handler(closed));
    ad.OnAdLeftApplication.Add(Handler(left));
}

void GoogleMobileAdmobScript::Start() {
    try {
        AdSdk& sdk = AdNetwork();
        sdk.SetiOSAppPauseOnBackground(true);
        // Comes before the rewarded video is asked for and uses appIdApk, which ApplySettings may
        // have replaced during Awake.
        sdk.Initialize(appIdApk);
        rewardBasedVideo = sdk.RewardedVideo();
        // Without a video object the later calls degrade quietly: RewardedIsLoaded answers false
        // and a request only logs a warning.
        if (!rewardBasedVideo) return;
        AdRewardedVideo& v = *rewardBasedVideo;
        // Each Add returns the id that Remove needs later, so an event hooked here needs its own
        // Remove in the closure below.
        const int loaded = v.OnAdLoaded.Add(Handler(&GoogleMobileAdmobScript::HandleRewardBasedVideoLoaded));
        const int failed = v.OnAdFailedToLoad.Add(Handler(&GoogleMobileAdmobScript::HandleRewardBasedVideoFailedToLoad));
        const int opened = v.OnAdOpening.Add(Handler(&GoogleMobileAdmobScript::HandleRewardBasedVideoOpened));
        const int started = v.OnAdStarted.Add(Handler(&GoogleMobileAdmobScript::HandleRewardBasedVideoStarted));
        const int rewarded = v.OnAdRewarded.Add(Handler(&GoogleMobileAdmobScript::HandleRewardBasedVideoRewarded));
        const int closed = v.OnAdClosed.Add(Handler(&GoogleMobileAdmobScript::HandleRewardBasedVideoClosed));
        const int left = v.OnAdLeftApplication.Add(Handler(&GoogleMobileAdmobScript::HandleRewardBasedVideoLeftApplication));
        // The video object is the SDK's and outlives this binding: take the handlers back at the end.
        std::shared_ptr<AdRewardedVideo> video = rewardBasedVideo;
        unwatchVideo_.push_back([video, loaded, failed, opened, started, rewarded, closed, left] {
            video->OnAdLoaded.Remove(loaded);
            video->OnAdFailedToLoad.Remove(failed);
            video->OnAdOpening.Remove(opened);
            video->OnAdStarted.Remove(started);
            video->OnAdRewarded.Remove(rewarded);
            video->OnAdClosed.Remove(closed);
            video->OnAdLeftApplication.Remove(left);
        });
    } catch (const std::exception& e) {
        // Advertising must never stop the game: it goes on without ads.
        Log::Error(Str("the advertising SDK did not start: ", e.what()));
    }
}

void GoogleMobileAdmobScript::OnDestroy() {
    // Clearing self under the lock is the cut-off: a handler already running finishes first, and a
    // later one finds null. The lock is released before the handlers are removed, and an event
    // arriving in between does nothing.
    if (lifeline_) {
        std::lock_guard<std::recursive_mutex> lock(lifeline_->mutex);
        lifeline_->self = nullptr;
    }
    for (auto& unwatch : unwatchVideo_) unwatch();
    unwatchVideo_.clear();
    // A duplicate copy stops here; going on would clear the pointer to the surviving binding.
    if (instance != this) return;
    instance = nullptr;
    try {
        if (bannerView) bannerView->Destroy();
        if (interstitial) interstitial->Destroy();
    } catch (const std::exception& e) {
        Log::Error(Str("the advertising SDK failed to let go of its ads: ", e.what()));
    }
}

// Adds one to a stored counter, through SaturatingAdd and not a plain +. Called both from the
// game's own calls and from SDK handlers.
void GoogleMobileAdmobScript::Count(const char* key) {
    if (store_) store_->SetInt(key, engine::Prefs::SaturatingAdd(store_->GetInt(key), 1));
}

AdRequest GoogleMobileAdmobScript::CreateAdRequest() {
    // Read at every load, so that a change of consent counts from the next ad on.
    std::string gdpr = store_ ? store_->GetString(keys::Gdpr) : std::string();
    // A consent never stored is sent as "0"; any stored text is passed on unchanged. With "1"
    // stored and the default fields, the three extras are "1", "1" and "G".
    return AdRequest::Builder()
        .AddExtra(AdExtra::kNonPersonalized, gdpr.empty() ? "0" : gdpr)
        .AddExtra(AdExtra::kChildDirected, childDirected ? "1" : "0")
        .AddExtra(AdExtra::kMaxContentRating, maxAdContentRating)
        .Build();
}

void GoogleMobileAdmobScript::RequestBanner() {
    // The previous banner is destroyed first, so that two are not left at the bottom of the
    // screen.
    if (bannerView) bannerView->Destroy();
    bannerView = AdNetwork().CreateBanner(adUnitIdBanner, AdSize::Banner, AdPosition::Bottom);
    if (!bannerView) return;
    // The handlers go on before LoadAd, because a load may answer at once and its event would
    // otherwise be missed.
    WatchAd(*bannerView, &GoogleMobileAdmobScript::HandleAdLoaded, &GoogleMobileAdmobScript::HandleAdFailedToLoad,
            &GoogleMobileAdmobScript::HandleAdOpened, &GoogleMobileAdmobScript::HandleAdClosed,
            &GoogleMobileAdmobScript::HandleAdLeftApplication);
    bannerView->LoadAd(CreateAdRequest());
}

void GoogleMobileAdmobScript::HideBanner() {
    if (bannerView) bannerView->Destroy();
}

bool GoogleMobileAdmobScript::BannerVisible() { return bannerView != nullptr; }

void GoogleMobileAdmobScript::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    // The click flag belongs to one interstitial, so it is cleared before the next is created.
    clicksInterstitial = false;
    interstitial = AdNetwork().CreateInterstitial(adUnitIdInterstitial);
    if (!interstitial) return;
    WatchAd(*interstitial, &GoogleMobileAdmobScript::HandleInterstitialLoaded,
            &GoogleMobileAdmobScript::HandleInterstitialFailedToLoad, &GoogleMobileAdmobScript::HandleInterstitialOpened,
            &GoogleMobileAdmobScript::HandleInterstitialClosed,
            &GoogleMobileAdmobScript::HandleInterstitialLeftApplication);
    interstitial->LoadAd(CreateAdRequest());
}

// None requested yet reads as not loaded.
bool GoogleMobileAdmobScript::InterstitialIsLoaded() { return interstitial && interstitial->IsLoaded(); }

void GoogleMobileAdmobScript::ShowInterstitial() {
    // Only an ad that is loaded is shown and counted; a call made too early leaves the stored
    // total alone.
    if (!InterstitialIsLoaded()) {
        Log::Info("Interstitial is not ready yet");
        return;
    }
    interstitial->Show();
    Count(keys::QtdInterstitialTotal);
}

void GoogleMobileAdmobScript::RequestRewardBasedVideo() { RequestRewardBasedVideo(true); }

// The argument decides what happens when the video closes: true loads another, false skips that
// one reload. It is remembered even if the SDK has not started.
void GoogleMobileAdmobScript::RequestRewardBasedVideo(bool request) {
    requestAtEnd = request;
    if (!rewardBasedVideo) {
        // Asked for before the SDK was started: there is no video object to load into yet.
        Log::Warning("a rewarded video was requested before the advertising SDK started; nothing requested");
        return;
    }
    // Cleared before LoadAd, not after: a load that fails at once sets the flag during the call,
    // and clearing it later would lose that failure.
    rewardedLoadFailed = false;
    rewardBasedVideo->LoadAd(CreateAdRequest(), adUnitIdVideo);
}

void GoogleMobileAdmobScript::ShowRewardBasedVideo() {
    // Cleared even when nothing is ready to show, so a reward earned by an earlier video cannot be
    // taken for this one's.
    rewardedVideoFinished = false;
    if (RewardedIsLoaded()) rewardBasedVideo->Show();
    else Log::Info("Reward based video ad is not ready yet");
}

bool GoogleMobileAdmobScript::RewardedIsLoaded() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

// --- the SDK's events ---

void GoogleMobileAdmobScript::HandleAdLoaded() { Log::Info("HandleAdLoaded event received"); }

void GoogleMobileAdmobScript::HandleAdFailedToLoad(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void GoogleMobileAdmobScript::HandleAdOpened() { Log::Info("HandleAdOpened event received"); }

void GoogleMobileAdmobScript::HandleAdClosed() { Log::Info("HandleAdClosed event received"); }

void GoogleMobileAdmobScript::HandleAdLeftApplication() {
    Log::Info("HandleAdLeftApplication event received");
    Count(keys::ClicksBanner);
}

void GoogleMobileAdmobScript::HandleInterstitialLoaded() { Log::Info("HandleInterstitialLoaded event received"); }

void GoogleMobileAdmobScript::HandleInterstitialFailedToLoad(const std::string& message) {
    Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
}

void GoogleMobileAdmobScript::HandleInterstitialOpened() { Log::Info("HandleInterstitialOpened event received"); }

void GoogleMobileAdmobScript::HandleInterstitialClosed() { Log::Info("HandleInterstitialClosed event received"); }

// Besides the stored total, raises the flag that the game reads and resets through
// ClicksInterstitial.
void GoogleMobileAdmobScript::HandleInterstitialLeftApplication() {
    Log::Info("HandleInterstitialLeftApplication event received");
    clicksInterstitial = true;
    Count(keys::ClicksInterstitial);
}

void GoogleMobileAdmobScript::HandleRewardBasedVideoLoaded() { Log::Info("HandleRewardBasedVideoLoaded event received"); }

void GoogleMobileAdmobScript::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    // Stays set until the next request, which lets a poller such as Videos::CheckPlayButton ask
    // again.
    rewardedLoadFailed = true;
}

void GoogleMobileAdmobScript::HandleRewardBasedVideoOpened() { Log::Info("HandleRewardBasedVideoOpened event received"); }

void GoogleMobileAdmobScript::HandleRewardBasedVideoStarted() { Log::Info("HandleRewardBasedVideoStarted event received"); }

void GoogleMobileAdmobScript::HandleRewardBasedVideoClosed() {
    Log::Info("HandleRewardBasedVideoClosed event received");
    // After RequestRewardBasedVideo(false), the first close loads nothing and turns the flag back
    // to true, so the close after that reloads as usual. The request runs with the handler's lock
    // held, and its load may raise another event on this thread.
    if (requestAtEnd) RequestRewardBasedVideo(true);
    requestAtEnd = true;
}

void GoogleMobileAdmobScript::HandleRewardBasedVideoRewarded(const AdReward& reward) {
    Log::Info("HandleRewardBasedVideoRewarded event received for " + AmountText(reward.amount) + " " + reward.type);
    // Set by the reward event and not by closing, so a video closed early leaves it false.
    rewardedVideoFinished = true;
}

void GoogleMobileAdmobScript::HandleRewardBasedVideoLeftApplication() {
    Log::Info("HandleRewardBasedVideoLeftApplication event received");
    Count(keys::ClicksRewarded);
}
