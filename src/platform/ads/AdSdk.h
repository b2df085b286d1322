#pragma once
// What the game needs of a mobile advertising SDK, and nothing more: start it with the app's id,
// build requests with string extras, and load and show three kinds of ad (a bottom banner,
// interstitials made one per request, and the app's single rewarded-video object).
//
// Every ad reports what happens to it through events. A phone SDK may raise them on a thread
// of its own, so a handler must only do thread-safe work (log, set atomic flags, write stored
// keys, start another load). Handlers are registered with Add and stay until removed.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// One ad request; the SDK reads its extras (the consent flag "npa" among them).
class AdRequest {
public:
    class Builder {
    public:
        Builder& AddExtra(const std::string& key, const std::string& value);
        AdRequest Build() const;

    private:
        std::map<std::string, std::string> extras_;
    };
    const std::map<std::string, std::string>& Extras() const { return extras_; }

private:
    std::map<std::string, std::string> extras_;
};

// The request extras the game sets, by the names the SDK reads them under: consent to
// personalised ads ("1": not personalised), treatment as directed at children ("1": yes), and
// the highest content rating of the ads it accepts.
namespace AdExtra {
inline constexpr const char* kNonPersonalized = "npa";
inline constexpr const char* kChildDirected = "tag_for_child_directed_treatment";
inline constexpr const char* kMaxContentRating = "max_ad_content_rating";
}  // namespace AdExtra

// Content ratings, lowest first: general audiences, parental guidance, teen, mature.
enum class AdContentRating { G, PG, T, MA };
const char* AdContentRatingName(AdContentRating rating);
// "G", "PG", "T" or "MA"; false for anything else.
bool ParseAdContentRating(const std::string& text, AdContentRating& out);

struct AdReward {
    std::string type;
    double amount = 0;
};

// A notification with its handlers. Raise calls them outside the lock, so a handler may start
// a new load (which raises events of its own later) without deadlocking.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    // Returns a token for Remove.
    int Add(Handler handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void Remove(int token) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
    }
    std::size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return handlers_.size();
    }
    // For the SDK's side.
    void Raise(Args... args) const {
        std::vector<std::pair<int, Handler>> copy;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            copy = handlers_;
        }
        for (auto& h : copy) h.second(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

// The events every kind of ad has.
struct AdEvents {
    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;  // the SDK's message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeftApplication;  // the player tapped the ad and left the game
};

enum class AdSize { Banner };       // the standard 320 x 50 banner
enum class AdPosition { Bottom };

// Loaded banners show themselves; Hide and Show toggle them; Destroy ends them for good (a
// second Destroy does nothing).
class AdBanner : public AdEvents {
public:
    virtual ~AdBanner() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

// Shown at most once. Destroying one that is on screen leaves it there until the player
// closes it, as a phone does.
class AdInterstitial : public AdEvents {
public:
    virtual ~AdInterstitial() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// The app's one rewarded-video object: every load goes into it. OnAdRewarded comes when the
// player has watched the video to its end.
class AdRewardedVideo : public AdEvents {
public:
    virtual ~AdRewardedVideo() = default;
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvent<> OnAdStarted;
    AdEvent<const AdReward&> OnAdRewarded;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;
    // iOS only: pause the app while it is in the background (elsewhere a flag and no more).
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<AdBanner> CreateBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
    virtual std::shared_ptr<AdInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<AdRewardedVideo> RewardedVideo() = 0;
};

// The SDK the game talks to: the local stand-in (LocalAdNetwork::Default) unless another one
// has been installed. SetAdNetwork(nullptr) goes back to the stand-in. The installed network
// must outlive its use.
AdSdk& AdNetwork();
void SetAdNetwork(AdSdk* network);

// Settings of the network in use, from the product's settings ("AdNetwork"): the local stand-in
// takes them (errors are logged, naming `where`); a phone SDK has its own and ignores these.
// `playing` names the product being played.
void ConfigureAdNetwork(const nlohmann::json& section, const std::string& where, const std::string& playing);

}  // namespace engine
