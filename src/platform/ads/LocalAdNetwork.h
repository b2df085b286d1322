#pragma once
// An ad network that runs here: the stand-in for a phone's advertising SDK, so that the game,
// its tests and its playtests see ads load, show, pay and get tapped.
//
// The rules, in the order things happen:
// - Time is loop time (Engine::LoopTime), which runs on while the game is paused, so headless
//   runs repeat exactly. A load answers `latency` seconds after it was asked for: loaded, or
//   failed to load when `fill` is off (decided when it is asked for). A new load of the same ad
//   replaces the one under way.
// - Every event is raised on the network's own worker thread, as a phone SDK's may be. The
//   events that are due are handed to the worker at the start of each frame (the engine's loop
//   listener), and the frame waits until the worker has raised them all: the thread is real,
//   the order is repeatable. Events that handlers cause come in a later frame.
// - Showing a loaded interstitial or rewarded video pauses the game and covers the window until
//   it is closed; closing gives the game back its paused state. Opening (and, for a video,
//   started) come first; a video plays `videoSeconds`, its close button appears only then, and
//   the reward event comes only once it has played to its end. Closing a video early pays
//   nothing. An ad is shown once; the rewarded video needs a new load after each show.
// - Tapping the ad anywhere but its close button is the player leaving the application: the
//   left-application event, and the advertiser's link opened. The ad stays up, as it does when
//   the player comes back to the game.
// - A loaded banner is a strip at the bottom of the window until hidden or destroyed; tapping it
//   raises opening, left application and closed, and opens the link.
// - The network serves one engine at a time: the first call under a new engine forgets the
//   ads, events and screen of the previous one.
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json_fwd.hpp>

#include "platform/ads/AdSdk.h"

namespace engine {

class Overlay;
struct LocalAdNetworkCore;

struct LocalAdSettings {
    double latency = 0.5;  // seconds of loop time before a load answers
    bool fill = true;      // false: every load fails
    std::string advertiserLink = "https://zentorra.example/ads/sample-advertiser";
    double rewardAmount = 1;
    std::string rewardType = "coins";
    double videoSeconds = 5;  // a rewarded video's length, and so its close button's countdown
};

class LocalAdNetwork : public AdSdk {
public:
    LocalAdNetwork();
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;
    // The process's own network, which AdNetwork() gives unless another one is installed.
    static LocalAdNetwork& Default();

    void SetiOSAppPauseOnBackground(bool pause) override;
    void Initialize(const std::string& appId) override;
    std::shared_ptr<AdBanner> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
    std::shared_ptr<AdInterstitial> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<AdRewardedVideo> RewardedVideo() override;

    LocalAdSettings Settings() const;
    void SetSettings(const LocalAdSettings& settings);
    void SetFill(bool fill);
    void SetLatency(double seconds);
    // Takes the keys of the "AdNetwork" settings section that are there; a key of the wrong
    // kind or that names no setting is logged as an error, naming `where`, and changes nothing.
    void Configure(const nlohmann::json& section, const std::string& where);

    enum class FullScreen { None, Interstitial, Rewarded };
    FullScreen Showing() const;
    bool BannerVisible() const;
    bool CloseButtonShown() const;
    // Seconds of the rewarded video on screen that have played (0 when none is up).
    double VideoPlayed() const;
    // Banners created and not yet destroyed.
    int LiveBanners() const;
    bool Initialized() const;
    std::string AppId() const;
    bool PauseOnBackground() const;
    // The extras of the last load of any kind; empty before the first.
    AdRequest LastRequest() const;
    // One line: each kind's state, what is on screen and the last request's extras, e.g.
    // "banner=shown interstitial=loading rewarded=loaded showing=none extras=npa:1".
    std::string Describe() const;
    // The thread that raises the events (a default id until the first event).
    std::thread::id EventThread() const;

    // The player's actions. Close takes down the full-screen ad at once (its close button, or
    // the back key while a video's countdown runs); ClickAd and ClickBanner tap the ad. Each is
    // false, and does nothing, when there is no such ad on screen.
    bool Close();
    bool ClickAd();
    bool ClickBanner();

    // What covers the window: registered with Overlays while something is on screen.
    Overlay& ScreenOverlay();

private:
    std::shared_ptr<LocalAdNetworkCore> core_;
};

}  // namespace engine
