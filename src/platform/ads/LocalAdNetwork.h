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
// - Each load is filled with one of the network's ads (LocalAdSettings::houseAds, taken in
//   turn; the sample advertiser's when the list is empty) rated no higher than the request's
//   "max_ad_content_rating"; when none is, the load fails.
// - Showing a loaded interstitial or rewarded video pauses the game and covers the window until
//   it is closed; closing gives the game back its paused state. Opening (and, for a video,
//   started) come first; a video plays `videoSeconds` and the reward event comes only once it
//   has played to its end; closing it early pays nothing. Every full-screen ad can be closed
//   within kMostSecondsToClose: an interstitial at once, a video when it ends or at that limit,
//   whichever is first. An ad is shown once; the rewarded video needs a new load after each show.
// - A click is a tap (press and release) on the ad, away from its close button, that was meant
//   for it, as real networks judge it: not in the first kSettleSeconds after the ad appeared,
//   and not part of a run of taps (each less than kSettleSeconds after the one before) that was
//   going on as it appeared, since a child drumming on the game keeps drumming on the ad. A
//   click is the player leaving the application: the left-application event, and the ad's page
//   opened, once per ad. The full-screen ad stays up with its close button (a video's at once),
//   as it does when the player comes back to the game. Other taps on an ad do nothing.
// - A loaded banner is a strip at the bottom of the window until hidden or destroyed; a click
//   on it raises opening, left application and closed, and opens its page.
// - Each ad shown and each click goes to the analytics service as "ad_shown_<kind>" or
//   "ad_click_<kind>" with "seconds_since_tap": the loop time since the player's last tap
//   before it (-1 before the first), so a tester sees at a glance whether clicks were meant.
// - The network serves one engine at a time: the first call under a new engine forgets the
//   ads, events and screen of the previous one.
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json_fwd.hpp>

#include "platform/ads/AdSdk.h"
#include "platform/ads/HouseAds.h"

namespace engine {

class Overlay;
struct LocalAdNetworkCore;

struct LocalAdSettings {
    double latency = 0.5;  // seconds of loop time before a load answers
    bool fill = true;      // false: every load fails
    std::string advertiserLink = "https://zentorra.example/ads/sample-advertiser";  // the sample ad's page
    std::vector<HouseAd> houseAds;  // what the network serves; empty: the sample advertiser's ad
    double rewardAmount = 1;
    std::string rewardType = "coins";
    double videoSeconds = 5;  // a rewarded video's length, and so its close button's countdown
};

class LocalAdNetwork : public AdSdk {
public:
    static constexpr double kSettleSeconds = 1;
    static constexpr double kMostSecondsToClose = 5;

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
    // The same, the house ads' turns beginning at `firstTurn` (modulo their number).
    void SetSettings(const LocalAdSettings& settings, std::size_t firstTurn);
    void SetFill(bool fill);
    void SetLatency(double seconds);
    // Takes the keys of the "AdNetwork" settings section that are there; a key of the wrong
    // kind or that names no setting is logged as an error, naming `where`, and changes nothing.
    // `playing` is the product being played, whose own house ads are left out.
    void Configure(const nlohmann::json& section, const std::string& where, const std::string& playing = "");

    enum class FullScreen { None, Interstitial, Rewarded };
    FullScreen Showing() const;
    bool BannerVisible() const;
    bool CloseButtonShown() const;
    // Seconds of the rewarded video on screen that have played (0 when none is up).
    double VideoPlayed() const;
    // The rewarded video on screen has played to its end (its reward is due).
    bool VideoWatched() const;
    // Banners created and not yet destroyed.
    int LiveBanners() const;
    bool Initialized() const;
    std::string AppId() const;
    bool PauseOnBackground() const;
    // The extras of the last load of any kind; empty before the first.
    AdRequest LastRequest() const;
    // One line: each kind's state, what is on screen, the ads on show (for a house ad, the
    // product it advertises) and the last request's extras, e.g. "banner=shown
    // interstitial=loading rewarded=loaded showing=none ad=none banner-ad=vexlo extras=npa:1".
    std::string Describe() const;
    // The thread that raises the events (a default id until the first event).
    std::thread::id EventThread() const;

    // The player's actions. Close takes down the full-screen ad at once (its close button, or
    // the back key while a video's countdown runs); ClickAd and ClickBanner are the player's
    // tap on the full-screen ad or the banner, a click only when it was meant (the rules
    // above). Each is false, and does nothing, when there is no such ad on screen.
    bool Close();
    bool ClickAd();
    bool ClickBanner();

    // What covers the window: registered with Overlays while something is on screen.
    Overlay& ScreenOverlay();

private:
    std::shared_ptr<LocalAdNetworkCore> core_;
};

}  // namespace engine
