#pragma once
// The analytics service of this machine: it keeps the rules of a real one and writes every
// call as one JSON line to "analytics.jsonl" in the data folder (in memory while no folder is
// set), flushed at once so a killed session still leaves its log.
//
// Rules, as the real service applies them: event and parameter names are 1 to 40 letters,
// digits or underscores and begin with a letter; a text value holds at most 100 characters;
// a floating-point value is finite. An event that breaks a rule, or arrives while collection
// is off, is dropped: one log line, one count, nothing written. Until the game first switches
// collection on or off (by the player's consent), events are queued, then sent or dropped by
// that answer, as the real service queues them.
//
// The readiness check answers on a worker thread with the status set here (Available unless
// told otherwise), in the order the checks were started. As with the local ad network, the
// answers are handed to the worker at one fixed point of the frame (the engine's loop
// listener, before the fixed steps) and the frame waits until they are out, so a run repeats
// exactly however the threads are scheduled. Without a running engine a check is answered at
// once. Checks still unanswered when the service closes are written to the log unanswered.
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/core/LogFile.h"

namespace engine {

class LocalAnalytics : public AnalyticsSdk {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    LocalAnalytics();
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    void CheckReadiness(ReadinessCallback done) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetMinimumSessionDuration(std::chrono::milliseconds duration) override;
    void SetSessionTimeout(std::chrono::milliseconds timeout) override;
    void LogEvent(const std::string& name, const AnalyticsParameter& parameter) override;

    // Appends to dir/analytics.jsonl from now on, the lines kept in memory so far first;
    // "" keeps lines in memory. A file that cannot be opened is logged and memory is used.
    void SetDataDir(const std::string& dir);
    // The answer of the checks started from now on.
    void SetReadinessResult(AnalyticsStatus status);
    // While held, started checks stay unanswered (an answer that comes late).
    void HoldChecks(bool hold);
    // Returns once every check started so far has been answered and its callback has
    // returned. Checks must not be held.
    void WaitForChecks();

    struct Counts {
        std::uint64_t sent = 0;
        std::uint64_t droppedBroken = 0;         // broke a naming or value rule
        std::uint64_t droppedCollectionOff = 0;
        std::uint64_t Dropped() const { return droppedBroken + droppedCollectionOff; }
    };
    Counts GetCounts() const;
    bool CollectionEnabled() const;
    // Events waiting for the first switch of collection.
    std::size_t Queued() const;
    // The lines kept in memory (none once a data folder takes them).
    std::vector<std::string> Lines() const;
    // A fresh service: no lines, zero counts, collection off, checks answer Available and
    // are not held. The data folder stays.
    void Reset();

private:
    void Write(const std::string& line);  // mutex_ held
    void Drop(const std::string& name, const AnalyticsParameter& parameter, const std::string& why,
              bool ruleBroken);  // mutex_ held
    void RunChecks();
    // Hands every started check to the worker and waits until all are answered; the game's
    // thread only. Held checks stay.
    void DeliverChecks();
    void AttachToEngine();
    void Send(const std::string& name, const AnalyticsParameter& parameter);  // mutex_ held

    mutable std::mutex mutex_;  // the file, the lines, the counts and the switch
    LogFile file_;
    std::vector<std::string> lines_;
    Counts counts_;
    enum class Collection { Undecided, On, Off };
    Collection collection_ = Collection::Undecided;
    std::vector<std::pair<std::string, AnalyticsParameter>> queued_;

    struct Check {
        ReadinessCallback done;
        AnalyticsStatus status;
    };
    void Answer(Check& check);  // no lock held
    std::mutex checkMutex_;
    std::condition_variable checkWake_;
    std::condition_variable checksDone_;
    std::deque<Check> checks_;  // started, not yet handed to the worker
    std::deque<Check> batch_;   // handed to the worker
    AnalyticsStatus readiness_ = AnalyticsStatus::Available;
    bool hold_ = false;
    bool answering_ = false;
    bool stop_ = false;
    std::thread worker_;  // started by the first check
    const std::uint64_t id_;
    std::shared_ptr<bool> alive_;  // the engines' loop listeners check it
};

}  // namespace engine
