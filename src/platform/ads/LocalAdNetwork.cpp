/*
 * Acts as an ad SDK inside the game's process: loads are answered after a set latency, a
 * full-screen ad goes up as an overlay with the game paused, and presses and closes turn into
 * events. One core under one mutex holds the state of a run, and Attach wipes it when a new engine
 * has taken over. Events are queued with a due loop time; the engine's loop listener hands the due
 * ones to a worker and waits, or raises them itself without threads. Handlers run with the mutex
 * free, so they can call back in.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <sstream>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/LocalAdOverlay.h"
#include "platform/analytics/Analytics.h"
#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Threads.h"

namespace engine {
namespace {

enum class LoadState { None, Loading, Loaded, Failed };

const char* Word(LoadState s) {
    switch (s) {
        case LoadState::None: return "none";
        case LoadState::Loading: return "loading";
        case LoadState::Loaded: return "loaded";
        case LoadState::Failed: return "failed";
    }
    return "?";
}

// Frame times such as 1/60 s add up a hair short of the second they make.
constexpr double kDueSlack = 1e-9;
// Handed to OnAdFailedToLoad as its message. A failure text must not be empty, because an empty
// one means the load was filled.
const char* const kNoFill = "No fill: the local ad network has no ad to give (its fill is off)";
const char* const kSampleAdvertiser = "advertiser";

// The seconds for the analytics log: to the hundredth, -1 when there was no tap before.
double SinceTap(double now, double tap) {
    if (tap == InputState::kNever) return -1;
    // For example 3.14159 s becomes 314.159, rounds to 314 and is logged as 3.14. A tap noted
    // later than now counts as 0 rather than as a negative time.
    return std::round(std::max(0.0, now - tap) * 100) / 100;
}

// The event's name is put together from the parts: "shown" and "banner" give ad_shown_banner.
void Record(const char* what, const char* kind, double sinceTap) {
    Analytics::Sdk().LogEvent(Str("ad_", what, "_", kind), {"seconds_since_tap", sinceTap});
}

struct LoopMark;

}  // namespace

// What every local ad keeps, guarded by the network's mutex.
struct LocalAdState {
    LoadState load = LoadState::None;
    std::uint64_t loadGeneration = 0;  // a new load makes the answer of the old one void
    bool destroyed = false;
    // Set by Show of an interstitial or the video and not cleared by a later load; Describe reads
    // it to call an interstitial spent.
    bool shown = false;
    HouseAd creative;          // what the load was filled with
    double visibleSince = 0;   // a banner's loop time of coming on screen
    bool clicked = false;      // a click opens its page once
};

// The game owns its banners: the core lists them by weak pointer, and the banner in turn holds the
// core weakly, so a banner kept longer than the network just stops reacting. The state is public
// because the core changes it directly, under its mutex.
class LocalBanner final : public AdBanner, public std::enable_shared_from_this<LocalBanner> {
public:
    explicit LocalBanner(std::weak_ptr<LocalAdNetworkCore> core) : core_(std::move(core)) {}
    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    LocalAdState state;
    bool hidden = false;

private:
    std::weak_ptr<LocalAdNetworkCore> core_;
};

class LocalInterstitial final : public AdInterstitial, public std::enable_shared_from_this<LocalInterstitial> {
public:
    explicit LocalInterstitial(std::weak_ptr<LocalAdNetworkCore> core) : core_(std::move(core)) {}
    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override;
    void Show() override;
    void Destroy() override;
    LocalAdState state;

private:
    std::weak_ptr<LocalAdNetworkCore> core_;
};

// Unlike the other two kinds, this object is owned by the core, so a strong pointer back to the
// core would make a cycle and neither would be freed.
class LocalRewardedVideo final : public AdRewardedVideo, public std::enable_shared_from_this<LocalRewardedVideo> {
public:
    explicit LocalRewardedVideo(std::weak_ptr<LocalAdNetworkCore> core) : core_(std::move(core)) {}
    void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override;
    void Show() override;
    LocalAdState state;

private:
    std::weak_ptr<LocalAdNetworkCore> core_;
};

namespace {
// Marks an engine that already calls a network every frame. It lives in the engine's loop
// listener, so it goes with the engine: an engine made later at the same address is new, and
// the network can tell that the engine it served is gone.
struct LoopMark : std::enable_shared_from_this<LoopMark> {
    // Weak, so that an engine's listener does not keep a network alive after its owner has let it
    // go.
    std::weak_ptr<LocalAdNetworkCore> core;
};
}  // namespace

// The mutex is not recursive, so the split below matters: a method that takes it must not be
// called from one that already holds it. CloseLocked, Aimed and Click sit among the locking
// methods but expect the mutex to be held by their caller.
struct LocalAdNetworkCore : std::enable_shared_from_this<LocalAdNetworkCore> {
    using Kind = LocalAdNetwork::FullScreen;

    // The overlay asks for what to draw and reports presses through these three callbacks. Screen,
    // Press and Release each take the mutex themselves, so the overlay must not be made to call
    // them while it is held.
    LocalAdNetworkCore()
        : overlay({[this] { return Screen(); }, [this](AdTarget t) { Press(t); }, [this](AdTarget t) { Release(t); }}) {}

    mutable std::mutex mutex;
    std::condition_variable wake;
    LocalAdSettings settings;
    HouseAds houseAds;

    // The run of one engine.
    Engine* engine = nullptr;
    // Expires together with the engine's loop listener, which owns the mark; from then on Live
    // gives null and the raw engine pointer is not touched.
    std::weak_ptr<LoopMark> engineAlive;
    bool initialized = false;
    std::string appId;
    bool pauseOnBackground = false;
    bool anyRequest = false;
    AdRequest lastRequest;
    std::vector<std::weak_ptr<LocalBanner>> banners;  // oldest first
    std::weak_ptr<LocalBanner> latestBanner;
    std::vector<std::weak_ptr<LocalInterstitial>> interstitials;
    // The interstitial made last, which Describe reports on; it need not be the one on screen.
    std::weak_ptr<LocalInterstitial> latestInterstitial;
    std::shared_ptr<LocalRewardedVideo> video;  // the app's one rewarded video, made on first use

    // The full-screen ad on screen.
    Kind showing = Kind::None;
    std::shared_ptr<AdEvents> shownAd;  // held until its closed event has gone out
    double shownAt = 0, shownLength = 0;
    // The sequence number of the queued reward, kept so that closing the video early can cancel
    // it.
    std::uint64_t rewardEvent = 0;
    // What the game's pause was before the ad, so that an ad shown over a paused game leaves it
    // paused when it closes.
    bool pausedBefore = false;
    HouseAd shownCreative;
    bool shownClicked = false;

    // The press that is down on an ad, and whether it was meant for it.
    struct Touch {
        AdTarget target = AdTarget::None;
        bool aimed = false;
        double sinceTap = 0;
    } touch;

    // One event waiting for its moment. The due time is in loop time, and seq, which grows with
    // each scheduling, orders events that are due together.
    struct Pending {
        double due;
        std::uint64_t seq;
        std::function<void()> raise;
    };
    std::vector<Pending> pending;
    std::uint64_t nextSeq = 1;

    // The worker that raises the events.
    std::thread worker;
    // Stays the default id until the worker starts, which OnWorker takes as there being no worker.
    std::thread::id workerId;
    std::vector<std::function<void()>> batch;
    // True from the moment a batch is handed over until its handlers have returned. The batch
    // itself cannot serve as that sign: the worker empties it before raising anything.
    bool batchOut = false;
    bool stopping = false;

    LocalAdOverlay overlay;
    bool overlayUp = false;

    // --- with the mutex held ---

    Engine* Live() const { return engineAlive.expired() ? nullptr : engine; }
    // Without a live engine the time is 0, so a load asked for then is due at the latency itself.
    double Now() const { return Live() ? engine->LoopTime() : 0.0; }
    bool OnWorker() const { return workerId != std::thread::id() && std::this_thread::get_id() == workerId; }

    // Every call from the game's thread comes through here first: a new engine is a new run.
    void Attach() {
        // A handler on the worker belongs to the run whose frame is waiting for it, so it must not
        // start another one. Without a current engine there is nothing to attach to, and the old
        // state stays.
        if (OnWorker() || !Engine::HasCurrent()) return;
        Engine* e = &Engine::Current();
        auto& marks = e->Registry<LoopMark>();
        LoopMark* mine = nullptr;
        // Several networks can serve the same engine, so the mark has to be the one that points at
        // this core.
        for (LoopMark* m : marks)
            if (m->core.lock().get() == this) mine = m;
        // Three cases: our mark on the engine already served means nothing to do; our mark on
        // another engine means a new run that reuses its listener; no mark means a new run with a
        // new listener. Adding a listener without this check would run OnLoop more than once a
        // frame.
        if (mine && e == Live()) return;
        ResetRun();
        engine = e;
        if (!mine) {
            auto mark = std::make_shared<LoopMark>();
            mark->core = weak_from_this();
            marks.push_back(mark.get());
            // The lambda's copy of the shared pointer is what keeps the mark alive; the registry
            // has only a raw pointer to it. OnLoop locks the mutex itself, later, when the engine
            // runs the listener.
            e->AddLoopListener([mark, e] {
                if (auto core = mark->core.lock()) core->OnLoop(e);
            });
            mine = mark.get();
        }
        engineAlive = mine->weak_from_this();
    }

    // Settings and house ads are left alone, so they carry over from one engine to the next.
    // Banners and interstitials the game may still hold are marked destroyed, which makes their
    // later loads and shows do nothing but log or return.
    void ResetRun() {
        pending.clear();
        for (auto& w : banners)
            if (auto b = w.lock()) b->state.destroyed = true;
        banners.clear();
        latestBanner.reset();
        for (auto& w : interstitials)
            if (auto i = w.lock()) i->state.destroyed = true;
        interstitials.clear();
        latestInterstitial.reset();
        // The video object outlives the run along with the handlers added to it, so it is emptied
        // rather than marked destroyed. The new generation voids an answer that is still on its
        // way.
        if (video) {
            video->state.load = LoadState::None;
            ++video->state.loadGeneration;
        }
        showing = Kind::None;
        shownAd.reset();
        shownClicked = false;
        touch = {};
        anyRequest = false;
        lastRequest = AdRequest();
        initialized = false;
        appId.clear();
        pauseOnBackground = false;
        if (overlayUp) Overlays::Remove(&overlay);
        overlayUp = false;
        overlay.ForgetPictures();
    }

    // Nothing is raised here, even for an event due now: it waits for OnLoop. The caller holds the
    // mutex, and a handler run at this point would lock up on its first call into the network.
    std::uint64_t Schedule(double due, std::function<void()> raise) {
        pending.push_back({due, nextSeq, std::move(raise)});
        return nextSeq++;
    }

    // A number that is no longer queued is no error, so an event that has already gone out can be
    // cancelled without effect.
    void Cancel(std::uint64_t seq) {
        pending.erase(std::remove_if(pending.begin(), pending.end(), [seq](const Pending& p) { return p.seq == seq; }),
                      pending.end());
    }

    // Searches from the newest, so only one banner is visible at a time; when it is hidden,
    // destroyed or loading again, an older loaded one takes its place.
    std::shared_ptr<LocalBanner> VisibleBanner() const {
        for (auto it = banners.rbegin(); it != banners.rend(); ++it)
            if (auto b = it->lock())
                if (!b->state.destroyed && !b->hidden && b->state.load == LoadState::Loaded) return b;
        return nullptr;
    }

    // A video's close comes at its end, or sooner: no ad keeps a child for longer.
    double CloseAt() const { return shownAt + std::min(shownLength, LocalAdNetwork::kMostSecondsToClose); }

    // An interstitial can be closed at once. A video gets its button at CloseAt, or as soon as it
    // has been clicked. For a video longer than kMostSecondsToClose that is before the end, so a
    // player using the button then gives up the reward.
    bool CloseButtonShownLocked() const {
        if (showing == Kind::Interstitial) return true;
        return showing == Kind::Rewarded && (shownClicked || Now() + kDueSlack >= CloseAt());
    }

    double LastTap() const { return Live() ? engine->Input().LastPressTime() : InputState::kNever; }

    // Clamped to the video's length: once a 20 s video has been up for 25 s, 20 s count as played.
    double VideoPlayedLocked() const {
        return showing == Kind::Rewarded ? std::min(std::max(0.0, Now() - shownAt), shownLength) : 0.0;
    }

    // Call it after any change to what is visible. It touches the overlay list only when the wish
    // differs from overlayUp, so the overlay is neither added twice nor removed when absent.
    void UpdateOverlay() {
        if (OnWorker()) return;  // the game's thread does it once the worker is done
        const bool want = showing != Kind::None || VisibleBanner() != nullptr;
        if (want && !overlayUp) Overlays::Add(&overlay);
        if (!want && overlayUp) Overlays::Remove(&overlay);
        overlayUp = want;
    }

    // Callers check first that nothing is on screen, since a second show would overwrite shownAd
    // and pausedBefore. The length is 0 for an interstitial.
    void BeginShow(Kind kind, std::shared_ptr<AdEvents> ad, const HouseAd& creative, double length) {
        showing = kind;
        shownAd = std::move(ad);
        shownAt = Now();
        shownLength = length;
        shownCreative = creative;
        shownClicked = false;
        Record("shown", kind == Kind::Rewarded ? "rewarded" : "interstitial", SinceTap(shownAt, LastTap()));
        if (Engine* e = Live()) {
            // Read before pausing; the other way round every close would leave the game paused.
            pausedBefore = e->Paused();
            e->SetPaused(true);
        }
        // On the worker the overlay is left alone; UpdateOverlay at the end of OnLoop adds it if
        // it is not up yet.
        if (OnWorker()) return;
        // On top of anything else drawn over the scene: the ad covers the window.
        Overlays::Remove(&overlay);
        Overlays::Add(&overlay);
        overlayUp = true;
    }

    // The ad a load is filled with, decided when it is asked for; false, with the reason, when none.
    bool Fill(HouseAds::Slot slot, const AdRequest& request, HouseAd& creative, std::string& why) {
        // The callbacks of Load tell success from failure by whether why is empty, so each way of
        // returning false has to set it and success must leave it alone.
        if (!settings.fill) {
            why = kNoFill;
            return false;
        }
        // A request without the rating extra accepts everything up to MA. One whose rating cannot
        // be read gets no ad at all, rather than one that might be rated too high.
        AdContentRating highest = AdContentRating::MA;
        auto extra = request.Extras().find(AdExtra::kMaxContentRating);
        if (extra != request.Extras().end() && !ParseAdContentRating(extra->second, highest)) {
            why = Str("No fill: the request's ", AdExtra::kMaxContentRating, " \"", extra->second, "\" is no rating");
            return false;
        }
        // With no house ads set, a sample advertiser rated G stands in, which passes any limit.
        if (houseAds.Empty()) {
            creative = {kSampleAdvertiser, settings.advertiserLink, AdContentRating::G};
            return true;
        }
        if (houseAds.Next(slot, highest, creative)) return true;
        why = Str("No fill: the local ad network has no ad rated ", AdContentRatingName(highest), " or lower");
        return false;
    }

    template <class Ad, class Raise>
    void Load(Ad& ad, HouseAds::Slot slot, const AdRequest& request, Raise raiseAnswer) {
        // Checked before anything changes, so a destroyed ad neither takes a turn from the house
        // ads nor becomes the last request.
        if (ad.state.destroyed) {
            Log::Warning("local ad network: a destroyed ad was asked to load; nothing happens");
            return;
        }
        anyRequest = true;
        lastRequest = request;
        // A loaded ad that is asked to load again stops being loaded at once: a banner is no
        // longer the visible one, and an interstitial cannot be shown, until the new answer
        // arrives.
        ad.state.load = LoadState::Loading;
        const std::uint64_t generation = ++ad.state.loadGeneration;
        HouseAd creative;
        std::string why;
        // Decided now and only delivered later, so switching the fill during the latency does not
        // change this answer. The house ads' turn also moves now, even if a newer load makes this
        // one void.
        const bool filled = Fill(slot, request, creative, why);
        std::weak_ptr<Ad> weak = ad.weak_from_this();
        // The weak pointer lets an ad the game has dropped go away during the latency; its answer
        // is then skipped.
        Schedule(Now() + settings.latency, [this, weak, generation, filled, creative, why, raiseAnswer] {
            std::shared_ptr<Ad> a = weak.lock();
            if (!a) return;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Two quick loads get generations 1 and 2. The first answer finds 2 in the state
                // and leaves without raising anything, so the game hears one answer, that of the
                // newest load.
                if (a->state.destroyed || a->state.loadGeneration != generation) return;
                a->state.load = filled ? LoadState::Loaded : LoadState::Failed;
                a->state.creative = creative;
                a->state.visibleSince = Now();
                // A new creative can be clicked again.
                a->state.clicked = false;
                // A banner shows itself once loaded.
                if constexpr (std::is_same_v<Ad, LocalBanner>)
                    if (filled && !a->hidden) Record("shown", "banner", SinceTap(Now(), LastTap()));
            }
            // The mutex is free here and the state already set, so a handler of OnAdLoaded that
            // asks IsLoaded gets true and can show the ad straight away.
            raiseAnswer(*a, why);
        });
    }

    // --- taking the mutex ---

    void OnLoop(Engine* e) {
        std::unique_lock<std::mutex> lock(mutex);
        // The listener of an engine this network no longer serves; its clock means nothing to the
        // events queued now.
        if (e != engine) return;
        const double now = Now();
        // Moves the events that must still wait to the front and the due ones to the back, where
        // due points at the first of them. With the slack, an event due at 2.0 counts as due when
        // the loop time is 1.9999999999.
        auto due = std::stable_partition(pending.begin(), pending.end(),
                                         [now](const Pending& p) { return p.due > now + kDueSlack; });
        if (due == pending.end()) return;
        std::vector<Pending> ready(std::make_move_iterator(due), std::make_move_iterator(pending.end()));
        pending.erase(due, pending.end());
        // A long frame can make several events due: one due at 4.98 goes before one due at 5.00
        // even if it was scheduled later, and equal times go in the order of scheduling.
        std::stable_sort(ready.begin(), ready.end(),
                         [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
        if (!kThreads) {
            std::vector<std::function<void()>> work;
            for (Pending& p : ready) work.push_back(std::move(p.raise));
            // The handlers run on the game's own thread here, so the mutex has to be free for
            // their calls; it is taken again for the overlay.
            lock.unlock();
            RaiseAll(work);
            lock.lock();
            UpdateOverlay();
            return;
        }
        // The worker starts with the first due event. Its id is stored before the mutex is
        // released, and WorkerLoop begins by taking the mutex, so no handler can run before
        // OnWorker recognises the thread.
        if (!worker.joinable()) {
            worker = std::thread([this] { WorkerLoop(); });
            workerId = worker.get_id();
        }
        for (Pending& p : ready) batch.push_back(std::move(p.raise));
        // The wait below releases the mutex, which lets handlers call into the network while the
        // frame stands still. A handler that itself waits for the game's thread would hang both.
        batchOut = true;
        wake.notify_all();
        // The frame goes on only once every due event is out: a repeatable order.
        wake.wait(lock, [this] { return !batchOut; });
        UpdateOverlay();
    }

    // Without the mutex: handlers call back into the network.
    static void RaiseAll(std::vector<std::function<void()>>& work) {
        // Each event is caught on its own, so a throwing handler costs only the remaining handlers
        // of its event. An exception that escaped on the worker would end the process.
        for (auto& raise : work) {
            try {
                raise();
            } catch (const std::exception& ex) {
                Log::Error(Str("local ad network: an event handler failed: ", ex.what()));
            } catch (...) {
                Log::Error("local ad network: an event handler failed");
            }
        }
        work.clear();  // the ads they held go here, not under the lock
    }

    void WorkerLoop() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !batch.empty(); });
            // Leaves only when the batch is empty, so events handed over before the stop are still
            // raised.
            if (batch.empty()) return;  // stopping
            std::vector<std::function<void()>> work;
            // Taking the whole batch lets the handlers run from a local list with the mutex
            // released.
            work.swap(batch);
            lock.unlock();
            RaiseAll(work);
            lock.lock();
            batchOut = false;
            // One condition variable serves both directions: OnLoop waits on it for batchOut to
            // clear, the worker for a new batch or the stop. Hence notify_all, as each waiter
            // checks its own condition.
            wake.notify_all();
        }
    }

    void Shutdown() {
        {
            // The lock must end before the join: the worker needs the mutex to wake up and see
            // that it should stop.
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            if (overlayUp) Overlays::Remove(&overlay);
            overlayUp = false;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }

    // A copy of everything the overlay draws, taken under one lock so that its parts agree. It
    // does not attach, so drawing never starts a new run.
    AdScreen Screen() const {
        std::lock_guard<std::mutex> lock(mutex);
        AdScreen s;
        if (!Live()) return s;  // the run it belonged to is over
        s.fullScreen = showing == Kind::Interstitial ? AdScreen::Kind::Interstitial
                       : showing == Kind::Rewarded   ? AdScreen::Kind::Rewarded
                                                     : AdScreen::Kind::None;
        s.banner = VisibleBanner() != nullptr;
        s.closeButton = CloseButtonShownLocked();
        if (showing != Kind::None) s.fullScreenAd = shownCreative.product;
        if (auto b = VisibleBanner()) s.bannerAd = b->state.creative.product;
        // An interstitial has length 0, which must not be divided by.
        s.played = shownLength > 0 ? static_cast<float>(VideoPlayedLocked() / shownLength) : 0.0f;
        // Whole seconds, rounded up: with the close due at 15 and the time at 12.3 it shows 3. The
        // slack keeps a remainder a hair above 3 from showing 4, and the last fraction of a second
        // shows 1, not 0.
        if (showing == Kind::Rewarded && !s.closeButton)
            s.countdown = std::max(1, static_cast<int>(std::ceil(CloseAt() - Now() - kDueSlack)));
        return s;
    }

    // The direct way to close, for tests and scripts: it does not ask whether the close button is
    // up, so a video can be closed during its countdown.
    bool Close() {
        std::lock_guard<std::mutex> lock(mutex);
        Attach();
        return CloseLocked();
    }

    bool CloseLocked() {
        if (showing == Kind::None) return false;
        // A 20 s video shown at 5 ends at 25. Closed at 24, it loses its queued reward. Closed at
        // 25, it keeps it, and a reward still queued goes out before OnAdClosed because it has the
        // lower sequence number.
        const double now = Now();
        // Closed before its end: the reward never comes.
        if (showing == Kind::Rewarded && now + kDueSlack < shownAt + shownLength) Cancel(rewardEvent);
        // The queued event takes over the ad, so an interstitial the game has already dropped
        // lives until its handlers have heard of the close.
        std::shared_ptr<AdEvents> ad = std::move(shownAd);
        shownAd.reset();
        showing = Kind::None;
        if (Engine* e = Live()) e->SetPaused(pausedBefore);
        Schedule(now, [ad] { ad->OnAdClosed.Raise(); });
        // Comes after showing is cleared: the overlay now goes, or stays up for a banner that is
        // visible again.
        UpdateOverlay();
        return true;
    }

    // Whether a press at `now` on that ad is meant for it: the ad has been up for a while, the
    // finger had rested before it, and the ad has not been clicked yet.
    bool Aimed(AdTarget target, double now, double previousTap) const {
        double appeared = 0;
        // A full-screen ad takes one click in each showing.
        if (target == AdTarget::FullScreen) {
            if (showing == Kind::None || shownClicked) return false;
            appeared = shownAt;
        } else {
            // A banner beneath a full-screen ad cannot be clicked.
            std::shared_ptr<LocalBanner> b = showing == Kind::None ? VisibleBanner() : nullptr;
            if (!b || b->state.clicked) return false;
            appeared = b->state.visibleSince;
        }
        // Both waits count. With a settle time of S, an ad that appeared at 10 after a tap at 9
        // takes a press from 10 + S on; had the last tap been at 11, from 11 + S on. The slack
        // makes up for rounding in the frame times.
        const double settle = LocalAdNetwork::kSettleSeconds - kDueSlack;
        return now - appeared >= settle && now - previousTap >= settle;
    }

    // A press of the player (already noted in the engine's input) on the ad overlay.
    void Press(AdTarget target) {
        std::lock_guard<std::mutex> lock(mutex);
        Attach();
        // A new press replaces the old one, so a press whose release never came cannot become a
        // click later.
        touch = {};
        if (target == AdTarget::Close) {
            // During a video's countdown the corner is dead rather than a tap on the ad.
            if (CloseButtonShownLocked()) CloseLocked();
            return;
        }
        const double now = Now();
        // The press being handled is already the latest in the input, so the one before it tells
        // how long the finger had rested. Using LastPressTime would give no rest at all.
        const double previous = Live() ? engine->Input().PreviousPressTime() : InputState::kNever;
        // Whether it was meant is decided at the press; holding the finger down until the ad has
        // settled does not help.
        touch = {target, Aimed(target, now, previous), SinceTap(now, previous)};
    }

    // Its release: a click when the press was meant for the same ad.
    void Release(AdTarget target) {
        std::string link;
        {
            std::lock_guard<std::mutex> lock(mutex);
            Attach();
            const Touch was = touch;
            // Used up by this release, whatever comes of it, so one press gives at most one click.
            touch = {};
            // A press on the banner that is released on a full-screen ad which came up in between
            // differs in target and does nothing.
            if (was.target != target || !was.aimed) return;
            link = Click(target, was.sinceTap);
        }
        // Done outside the block above so that the mutex is free while the page opens.
        if (!link.empty()) Application::OpenURL(link);
    }

    // The page to open; "" when the ad is gone.
    std::string Click(AdTarget target, double sinceTap) {
        // The mutex is held by Release. The ad can have gone between press and release, so its
        // presence is checked again here.
        const double now = Now();
        if (target == AdTarget::FullScreen) {
            if (showing == Kind::None) return "";
            std::shared_ptr<AdEvents> ad = shownAd;
            Schedule(now, [ad] { ad->OnAdLeftApplication.Raise(); });
            // The ad stays up after a click, but a video gets its close button at once; closing it
            // before the end still loses the reward.
            shownClicked = true;
            Record("click", showing == Kind::Rewarded ? "rewarded" : "interstitial", sinceTap);
            return shownCreative.link;
        }
        std::shared_ptr<LocalBanner> b = showing == Kind::None ? VisibleBanner() : nullptr;
        if (!b) return "";
        // The advertiser's page opens over the game and the player comes back from it.
        Schedule(now, [b] { b->OnAdOpening.Raise(); });
        // All three are due at the same time, so they go out in the order they are scheduled here.
        Schedule(now, [b] { b->OnAdLeftApplication.Raise(); });
        Schedule(now, [b] { b->OnAdClosed.Raise(); });
        // Lasts until the next load is answered; hiding and showing the banner does not reset it.
        b->state.clicked = true;
        Record("click", "banner", sinceTap);
        return b->state.creative.link;
    }

    // The player's tap on an ad, from a test or a script: noted as a tap, then pressed and released.
    bool Tap(AdTarget target) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            Attach();
            const bool there = target == AdTarget::FullScreen ? showing != Kind::None
                                                              : showing == Kind::None && VisibleBanner() != nullptr;
            if (!there) return false;
            // Noted before Press, which expects its own press to be the latest in the input.
            if (Engine* e = Live()) e->Input().NotePress(e->LoopTime());
        }
        // The block above has released the mutex, since Press and Release each take it. The true
        // returned below says that the ad was there, not that the tap counted as a click.
        Press(target);
        Release(target);
        return true;
    }
};

// --- the ads ---

namespace {
// An ad's way into its network for one call from the game: the network held, locked, and
// attached to the running engine's frame; empty once the network is gone.
class LockedCore {
public:
    // When the network is gone the lock stays empty, and callers must test the object before using
    // the arrow.
    explicit LockedCore(const std::weak_ptr<LocalAdNetworkCore>& weak) : core_(weak.lock()) {
        if (!core_) return;
        lock_ = std::unique_lock<std::mutex>(core_->mutex);
        core_->Attach();
    }
    explicit operator bool() const { return core_ != nullptr; }
    LocalAdNetworkCore* operator->() const { return core_.get(); }

private:
    // The order of these two members matters: they are destroyed in reverse, so the mutex is
    // unlocked before the pointer lets go of the core that contains it.
    std::shared_ptr<LocalAdNetworkCore> core_;
    std::unique_lock<std::mutex> lock_;
};
}  // namespace

void LocalBanner::LoadAd(const AdRequest& request) {
    LockedCore core(core_);
    if (!core) return;
    // An empty why means the load was filled.
    core->Load(*this, HouseAds::Banner, request, [](LocalBanner& b, const std::string& why) {
        if (why.empty()) b.OnAdLoaded.Raise();
        else b.OnAdFailedToLoad.Raise(why);
    });
}

void LocalBanner::Show() {
    LockedCore core(core_);
    if (!core) return;
    // Only a change from hidden to visible counts as coming on screen. Showing a visible banner
    // again neither logs nor restarts the settling time, and one still loading is logged when its
    // answer arrives.
    if (hidden && !state.destroyed && state.load == LoadState::Loaded) {
        state.visibleSince = core->Now();
        Record("shown", "banner", SinceTap(state.visibleSince, core->LastTap()));
    }
    hidden = false;
    core->UpdateOverlay();
}

void LocalBanner::Hide() {
    LockedCore core(core_);
    if (!core) return;
    // The loaded ad is kept, so Show brings it back without a new load. An answer that arrives
    // meanwhile is stored too, but the banner stays hidden.
    hidden = true;
    core->UpdateOverlay();
}

void LocalBanner::Destroy() {
    LockedCore core(core_);
    if (!core) return;
    // An answer still queued sees this flag and raises nothing. Handlers can stay registered, and
    // events of an earlier click still go out.
    state.destroyed = true;
    state.load = LoadState::None;
    core->UpdateOverlay();
}

void LocalInterstitial::LoadAd(const AdRequest& request) {
    LockedCore core(core_);
    if (!core) return;
    core->Load(*this, HouseAds::FullScreen, request, [](LocalInterstitial& i, const std::string& why) {
        if (why.empty()) i.OnAdLoaded.Raise();
        else i.OnAdFailedToLoad.Raise(why);
    });
}

bool LocalInterstitial::IsLoaded() const {
    LockedCore core(core_);
    if (!core) return false;
    return !state.destroyed && state.load == LoadState::Loaded;
}

void LocalInterstitial::Show() {
    LockedCore core(core_);
    if (!core) return;
    if (state.destroyed || state.load != LoadState::Loaded) {
        Log::Warning("local ad network: an interstitial that has not loaded was shown; nothing to show");
        return;
    }
    // There is one place for a full-screen ad. The refusal comes before the load state is cleared,
    // so this ad remains loaded and can be shown later.
    if (core->showing != LocalAdNetworkCore::Kind::None) {
        Log::Warning("local ad network: an interstitial was shown while another ad is on screen; not shown");
        return;
    }
    state.load = LoadState::None;  // an interstitial is shown once
    state.shown = true;
    auto self = shared_from_this();
    // The core gets a strong pointer, so the ad stays up even if the game drops its own.
    core->BeginShow(LocalAdNetworkCore::Kind::Interstitial, self, state.creative, 0);
    core->Schedule(core->Now(), [self] { self->OnAdOpening.Raise(); });
}

void LocalInterstitial::Destroy() {
    LockedCore core(core_);
    if (!core) return;
    // One on screen stays there until the player closes it; the network holds it till then.
    state.destroyed = true;
    // The overlay needs no update, as what is on screen does not depend on this state.
    state.load = LoadState::None;
}

void LocalRewardedVideo::LoadAd(const AdRequest& request, const std::string& /*adUnitId*/) {
    LockedCore core(core_);
    if (!core) return;
    // Draws from the same slot as the interstitials, so the two kinds share one turn and follow
    // each other through the house ads.
    core->Load(*this, HouseAds::FullScreen, request, [](LocalRewardedVideo& v, const std::string& why) {
        if (why.empty()) v.OnAdLoaded.Raise();
        else v.OnAdFailedToLoad.Raise(why);
    });
}

bool LocalRewardedVideo::IsLoaded() const {
    LockedCore core(core_);
    if (!core) return false;
    return state.load == LoadState::Loaded;
}

void LocalRewardedVideo::Show() {
    LockedCore core(core_);
    if (!core) return;
    if (state.load != LoadState::Loaded) {
        Log::Warning("local ad network: a rewarded video that has not loaded was shown; nothing to show");
        return;
    }
    if (core->showing != LocalAdNetworkCore::Kind::None) {
        Log::Warning("local ad network: a rewarded video was shown while another ad is on screen; not shown");
        return;
    }
    state.load = LoadState::None;  // each show needs a new load
    state.shown = true;
    auto self = shared_from_this();
    // Length and reward are copied at the show, so new settings do not change a video that is
    // already on screen.
    const double length = core->settings.videoSeconds;
    const AdReward reward{core->settings.rewardType, core->settings.rewardAmount};
    core->BeginShow(LocalAdNetworkCore::Kind::Rewarded, self, state.creative, length);
    const double now = core->Now();
    core->Schedule(now, [self] { self->OnAdOpening.Raise(); });
    core->Schedule(now, [self] { self->OnAdStarted.Raise(); });
    // Queued for the video's end as soon as it starts; unless CloseLocked cancels it, it goes out
    // while the ad is still up. With length 0 it is due at once but still follows the two events
    // above.
    core->rewardEvent = core->Schedule(now + length, [self, reward] { self->OnAdRewarded.Raise(reward); });
}

// --- the network ---

LocalAdNetwork::LocalAdNetwork() : core_(std::make_shared<LocalAdNetworkCore>()) {}

LocalAdNetwork::~LocalAdNetwork() { core_->Shutdown(); }

LocalAdNetwork& LocalAdNetwork::Default() {
    // Never destroyed: SDK events may still be under way while the process's statics go.
    static LocalAdNetwork* const network = new LocalAdNetwork();
    return *network;
}

void LocalAdNetwork::SetiOSAppPauseOnBackground(bool pause) {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    core_->pauseOnBackground = pause;  // nothing goes to the background here
}

void LocalAdNetwork::Initialize(const std::string& appId) {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    core_->appId = appId;
    core_->initialized = true;
    Log::Debug(Str("local ad network: started for \"", appId, "\""));
}

std::shared_ptr<AdBanner> LocalAdNetwork::CreateBanner(const std::string& /*adUnitId*/, AdSize /*size*/,
                                                       AdPosition /*position*/) {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    auto b = std::make_shared<LocalBanner>(core_);
    auto& list = core_->banners;
    // Banners the game has dropped are cleared out whenever a new one is made, which keeps the
    // list from growing over a long run.
    list.erase(std::remove_if(list.begin(), list.end(), [](const std::weak_ptr<LocalBanner>& w) { return w.expired(); }),
               list.end());
    list.push_back(b);
    // Describe reports on this one, the banner made last, even when an older one is the visible
    // banner.
    core_->latestBanner = b;
    return b;
}

std::shared_ptr<AdInterstitial> LocalAdNetwork::CreateInterstitial(const std::string& /*adUnitId*/) {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    auto i = std::make_shared<LocalInterstitial>(core_);
    auto& list = core_->interstitials;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::weak_ptr<LocalInterstitial>& w) { return w.expired(); }),
               list.end());
    list.push_back(i);
    core_->latestInterstitial = i;
    return i;
}

std::shared_ptr<AdRewardedVideo> LocalAdNetwork::RewardedVideo() {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    // Later calls return the same object, also after a change of engine, so handlers should be
    // added once and not at every call.
    if (!core_->video) core_->video = std::make_shared<LocalRewardedVideo>(core_);
    return core_->video;
}

LocalAdSettings LocalAdNetwork::Settings() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    return core_->settings;
}

void LocalAdNetwork::SetSettings(const LocalAdSettings& settings) {
    SetSettings(settings, 0);
}

// Both slots of the house ads begin again at firstTurn. Negative times become 0. Loads already
// under way keep the creative and due time they were given.
void LocalAdNetwork::SetSettings(const LocalAdSettings& settings, std::size_t firstTurn) {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->settings = settings;
    core_->houseAds.Set(settings.houseAds, firstTurn);
    core_->settings.latency = std::max(0.0, settings.latency);
    core_->settings.videoSeconds = std::max(0.0, settings.videoSeconds);
}

// This and SetLatency reach only loads asked for afterwards, since a load fixes both when it is
// made.
void LocalAdNetwork::SetFill(bool fill) {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->settings.fill = fill;
}

void LocalAdNetwork::SetLatency(double seconds) {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->settings.latency = std::max(0.0, seconds);
}

void LocalAdNetwork::Configure(const nlohmann::json& section, const std::string& where, const std::string& playing) {
    if (!section.is_object()) {
        Log::Error(Str(where, ": not an object; the ad network keeps its settings"));
        return;
    }
    // Starts from the settings in force, so a key that is missing or has a bad value leaves its
    // setting as it was.
    LocalAdSettings s = Settings();
    for (const auto& item : section.items()) {
        const std::string& key = item.key();
        const nlohmann::json& v = item.value();
        auto error = [&](const std::string& what) { Log::Error(Str(where, ": ", key, ": ", what)); };
        auto seconds = [&](double& out) {
            if (!v.is_number() || v.get<double>() < 0) return error("expected a number of seconds, 0 or more");
            out = v.get<double>();
        };
        auto text = [&](std::string& out) {
            if (!v.is_string()) return error("expected a string");
            out = v.get<std::string>();
        };
        if (key == "comment") continue;
        if (key == "latency") {
            seconds(s.latency);
        } else if (key == "videoSeconds") {
            seconds(s.videoSeconds);
        } else if (key == "fill") {
            if (v.is_boolean()) s.fill = v.get<bool>();
            else error("expected true or false");
        } else if (key == "rewardAmount") {
            if (v.is_number()) s.rewardAmount = v.get<double>();
            else error("expected a number");
        } else if (key == "advertiserLink") {
            text(s.advertiserLink);
        } else if (key == "rewardType") {
            text(s.rewardType);
        } else if (key == "houseAds") {
            // Replaces the whole list. A value that is no list gives an empty one, and with it the
            // sample advertiser.
            s.houseAds = HouseAds::Parse(v, where + ": houseAds", playing);
        } else {
            error("no such setting of the ad network");
        }
    }
    // Each launch begins its turns where the device's clock points, so the first ad of a run
    // is not the same sibling every time (the clock is fixed in repeatable runs).
    const LocalTime t = Application::Now();
    // The clock becomes a count of minutes, with each month taken as 31 days. Set reduces it
    // modulo the number of ads, so with three siblings a launch one minute later starts on the
    // next one.
    SetSettings(s, static_cast<std::size_t>(((t.year * 12 + t.month) * 31 + t.day) * 24 * 60 + t.hour * 60 + t.minute));
}

// The queries attach as well, so asking after a new engine has started describes the new run and
// not what the old one left.
LocalAdNetwork::FullScreen LocalAdNetwork::Showing() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    return core_->showing;
}

bool LocalAdNetwork::BannerVisible() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    return core_->VisibleBanner() != nullptr;
}

bool LocalAdNetwork::CloseButtonShown() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    return core_->CloseButtonShownLocked();
}

double LocalAdNetwork::VideoPlayed() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    return core_->VideoPlayedLocked();
}

bool LocalAdNetwork::VideoWatched() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    const LocalAdNetworkCore& c = *core_;
    // Measured against the video's full length, unlike the close button, which can appear earlier.
    return c.showing == FullScreen::Rewarded && c.Now() + kDueSlack >= c.shownAt + c.shownLength;
}

// Counts hidden banners and those not loaded too, as long as the game holds them and has not
// destroyed them.
int LocalAdNetwork::LiveBanners() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    int n = 0;
    for (const auto& w : core_->banners)
        if (auto b = w.lock())
            if (!b->state.destroyed) ++n;
    return n;
}

bool LocalAdNetwork::Initialized() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    return core_->initialized;
}

std::string LocalAdNetwork::AppId() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    return core_->appId;
}

bool LocalAdNetwork::PauseOnBackground() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    return core_->pauseOnBackground;
}

AdRequest LocalAdNetwork::LastRequest() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    core_->Attach();
    // The latest load of any kind of ad, whether or not it was filled.
    return core_->lastRequest;
}

// Gives one line such as: banner=shown interstitial=none rewarded=loaded showing=none ad=none
// banner-ad=vexlo extras=npa:1. Scripts compare its parts, so changing a word or key here breaks
// them.
std::string LocalAdNetwork::Describe() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    LocalAdNetworkCore& c = *core_;
    c.Attach();
    std::ostringstream out;
    out << "banner=";
    if (auto b = c.latestBanner.lock()) {
        if (b->state.destroyed) out << "destroyed";
        else if (b->state.load == LoadState::Loaded) out << (b->hidden ? "hidden" : "shown");
        else out << Word(b->state.load);
    } else {
        out << "none";
    }
    out << " interstitial=";
    if (auto i = c.latestInterstitial.lock()) {
        // Tested first, because an interstitial destroyed while on screen is still up. One the
        // game has dropped reads as none once its closed event has gone out.
        if (c.shownAd == i) out << "shown";
        else if (i->state.destroyed) out << "destroyed";
        else if (i->state.shown) out << "spent";
        else out << Word(i->state.load);
    } else {
        out << "none";
    }
    out << " rewarded=" << (c.video ? Word(c.video->state.load) : "none");
    out << " showing="
        << (c.showing == FullScreen::Interstitial ? "interstitial" : c.showing == FullScreen::Rewarded ? "rewarded" : "none");
    out << " ad=" << (c.showing == FullScreen::None ? "none" : c.shownCreative.product);
    // A full-screen ad covers the banner, so banner-ad is then none although banner may still say
    // shown.
    auto visible = c.showing == FullScreen::None ? c.VisibleBanner() : nullptr;
    out << " banner-ad=" << (visible ? visible->state.creative.product : std::string("none"));
    out << " extras=";
    // Tells a run in which nothing was requested yet from a request that carried no extras.
    if (!c.anyRequest) {
        out << "(none)";
    } else if (c.lastRequest.Extras().empty()) {
        out << "(empty)";
    } else {
        const char* sep = "";
        for (const auto& [key, value] : c.lastRequest.Extras()) {
            out << sep << key << ":" << value;
            sep = ",";
        }
    }
    return out.str();
}

// The default id until the first event has been due, and for good where there are no threads.
std::thread::id LocalAdNetwork::EventThread() const {
    std::lock_guard<std::mutex> lock(core_->mutex);
    return core_->workerId;
}

bool LocalAdNetwork::Close() { return core_->Close(); }
bool LocalAdNetwork::ClickAd() { return core_->Tap(AdTarget::FullScreen); }
bool LocalAdNetwork::ClickBanner() { return core_->Tap(AdTarget::Banner); }

Overlay& LocalAdNetwork::ScreenOverlay() { return core_->overlay; }

void ConfigureAdNetwork(const nlohmann::json& section, const std::string& where, const std::string& playing) {
    if (auto* local = dynamic_cast<LocalAdNetwork*>(&AdNetwork())) local->Configure(section, where, playing);
}

}  // namespace engine
