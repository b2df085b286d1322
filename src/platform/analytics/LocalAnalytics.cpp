/*
 * Records what the game reports to analytics as JSON lines and answers its readiness checks in a
 * repeatable order. Events go from LogEvent to Send, or wait in queued_ until consent is decided;
 * Send hands them to Write or Drop. Checks go from checks_ to batch_ in DeliverChecks, then
 * through the worker to Answer. mutex_ guards the log, counts and consent, checkMutex_ the check
 * queues and their flags; the two are never held together, so they need no lock order.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <atomic>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Threads.h"

namespace engine {
namespace {

// Marks an engine whose loop already delivers a service's checks.
struct AnalyticsLoopMark {
    // Zero matches no service, as the ids start at 1.
    std::uint64_t service = 0;
};

// An id is not handed out twice, unlike an address: a new service built where an old one stood
// must not find the old one's mark and skip attaching.
std::uint64_t NextServiceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxTextLength = 100;

// Plain ASCII ranges, so the bytes of an accented letter fail whatever the locale.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The size counts bytes, which equal characters here because only ASCII gets through. "level_1"
// passes; "1_level" and the empty name fail.
bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || !IsLetter(name[0])) return false;
    for (char c : name)
        if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
    return true;
}

// Characters, not bytes: a UTF-8 continuation byte does not start one.
std::size_t TextLength(const std::string& text) {
    // For example "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not,
    // so the length is 1.
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A stored string may hold any bytes; the log must stay valid UTF-8 and one line per call.
std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A name as the game log shows it: quoted, escaped and cut short.
std::string Quote(const std::string& s) {
    constexpr std::size_t kShown = 60;
    // The cut is made by bytes and may split a character; Dump replaces the broken piece instead
    // of throwing.
    return Dump(s.size() > kShown ? s.substr(0, kShown) + "..." : s);
}

const char* const kNameRule = "must be 1 to 40 letters, digits or underscores, beginning with a letter";

}  // namespace

LocalAnalytics::LocalAnalytics() : id_(NextServiceId()), alive_(std::make_shared<bool>(true)) {}

LocalAnalytics::~LocalAnalytics() {
    // Comes first: once this pointer is gone, the loop listeners of engines that outlive the
    // service see it expired and stop calling in.
    alive_.reset();
    std::deque<Check> unanswered;
    {
        std::lock_guard<std::mutex> lock(checkMutex_);
        stop_ = true;  // checks still waiting are never answered: their callers are gone
        unanswered.swap(checks_);
    }
    checkWake_.notify_all();
    // Joined before mutex_ is taken, because a worker still inside Answer needs that mutex to
    // finish; holding it here would block both.
    if (worker_.joinable()) worker_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    // What the game asked is written, not dropped: the checks, and the events that waited
    // for a consent that never came.
    for (std::size_t i = 0; i < unanswered.size(); ++i)
        Write(Dump({{"call", "CheckReadiness"}, {"status", "unanswered at exit"}}));
    if (!queued_.empty())
        Log::Info(Str("analytics: ", queued_.size(), " events were never sent: collection was never switched on or off"));
    file_.Close();
}

// The one place that chooses between file and memory, so a file that is closed or failed to open
// needs no handling in the callers.
void LocalAnalytics::Write(const std::string& line) {
    if (!file_.IsOpen()) {
        lines_.push_back(line);
        return;
    }
    file_.Append(line + "\n");
}

void LocalAnalytics::SetDataDir(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Closed before anything can fail, so an empty folder or a failed open leaves Write collecting
    // in memory.
    file_.Close();
    if (dir.empty()) return;
    std::string path = dir + "/" + kFileName;
    std::string why;
    if (!file_.Open(path, why)) {
        Log::Error(Str("analytics: cannot open ", path, " (", why, "); its lines stay in memory"));
        return;
    }
    std::vector<std::string> kept;
    // Emptied first, so that each kept line moves to the file once and Lines() no longer reports
    // it.
    kept.swap(lines_);
    for (const auto& line : kept) Write(line);
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set before the queue is emptied, since Send decides by it. Three events queued before a "no"
    // all come out as droppedCollectionOff.
    collection_ = enabled ? Collection::On : Collection::Off;
    Write(Dump({{"call", "SetCollectionEnabled"}, {"enabled", enabled}}));
    // The events that waited for the answer go out, or are dropped, now.
    std::vector<std::pair<std::string, AnalyticsParameter>> waiting;
    // The lock stays held until the last one is through, so an event logged meanwhile on another
    // thread cannot overtake the queued ones. Later switches find the queue empty.
    waiting.swap(queued_);
    for (const auto& [name, parameter] : waiting) Send(name, parameter);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    Write(Dump({{"call", "SetUserProperty"}, {"name", name}, {"value", value}}));
}

void LocalAnalytics::SetUserId(const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    Write(Dump({{"call", "SetUserId"}, {"id", id}}));
}

void LocalAnalytics::SetMinimumSessionDuration(std::chrono::milliseconds duration) {
    std::lock_guard<std::mutex> lock(mutex_);
    Write(Dump({{"call", "SetMinimumSessionDuration"}, {"ms", duration.count()}}));
}

void LocalAnalytics::SetSessionTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard<std::mutex> lock(mutex_);
    Write(Dump({{"call", "SetSessionTimeout"}, {"ms", timeout.count()}}));
}

// Takes no lock of its own and writes nothing to the analytics log; ruleBroken picks both the
// counter and the loudness of the game log line.
void LocalAnalytics::Drop(const std::string& name, const AnalyticsParameter& parameter,
                          const std::string& why, bool ruleBroken) {
    std::string line = Str("analytics: event ", Quote(name), " (parameter ", Quote(parameter.name),
                           ") dropped: ", why);
    if (ruleBroken) {
        ++counts_.droppedBroken;
        Log::Warning(line);  // the game sent something the service refuses: a bug to fix
    } else {
        ++counts_.droppedCollectionOff;
        Log::Info(line);  // the player said no: expected, and quiet
    }
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameter& parameter) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (collection_ == Collection::Undecided) {
        queued_.emplace_back(name, parameter);
        return;
    }
    Send(name, parameter);
}

std::size_t LocalAnalytics::Queued() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_.size();
}

// Judges one event under the caller's lock. Collection is tested first, so a badly named event
// that arrives while it is off counts as droppedCollectionOff, not as broken.
void LocalAnalytics::Send(const std::string& name, const AnalyticsParameter& parameter) {
    if (collection_ != Collection::On) return Drop(name, parameter, "collection is off", false);
    if (!ValidName(name)) return Drop(name, parameter, Str("the event name ", kNameRule), true);
    if (!ValidName(parameter.name)) return Drop(name, parameter, Str("the parameter name ", kNameRule), true);

    nlohmann::json j = {{"call", "LogEvent"}, {"name", name}, {"parameter", parameter.name}};
    if (const auto* i = std::get_if<std::int64_t>(&parameter.value)) {
        j["type"] = "int";
        j["value"] = *i;
    } else if (const auto* d = std::get_if<double>(&parameter.value)) {
        // JSON has no NaN or infinity; the library would write null in their place. Returning here
        // leaves only the local object behind, so no half-built line is logged.
        if (!std::isfinite(*d)) return Drop(name, parameter, "the value is not a finite number", true);
        j["type"] = "double";
        j["value"] = *d;
    } else {
        const std::string& text = std::get<std::string>(parameter.value);
        if (TextLength(text) > kMaxTextLength)
            return Drop(name, parameter, "the text value is longer than 100 characters", true);
        j["type"] = "text";
        j["value"] = text;
    }
    // Counted only after the last rule has passed, so each event adds to exactly one counter.
    ++counts_.sent;
    Write(Dump(j));
}

LocalAnalytics::Counts LocalAnalytics::GetCounts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_;
}

bool LocalAnalytics::CollectionEnabled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return collection_ == Collection::On;
}

std::vector<std::string> LocalAnalytics::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

// Checks already started are kept, with the status they were given, and go out at the next
// delivery. Only lines in memory are cleared; an open file keeps its contents.
void LocalAnalytics::Reset() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
        counts_ = {};
        collection_ = Collection::Undecided;
        queued_.clear();
    }
    {
        std::lock_guard<std::mutex> lock(checkMutex_);
        readiness_ = AnalyticsStatus::Available;
        hold_ = false;
    }
    checkWake_.notify_all();
}

void LocalAnalytics::SetReadinessResult(AnalyticsStatus status) {
    std::lock_guard<std::mutex> lock(checkMutex_);
    readiness_ = status;
}

// Letting go does not answer anything by itself: the held checks leave checks_ only when
// DeliverChecks next runs.
void LocalAnalytics::HoldChecks(bool hold) {
    {
        std::lock_guard<std::mutex> lock(checkMutex_);
        hold_ = hold;
    }
    checkWake_.notify_all();
}

void LocalAnalytics::CheckReadiness(ReadinessCallback done) {
    {
        std::lock_guard<std::mutex> lock(checkMutex_);
        // Tested and started under the lock, so two first checks at once cannot start two workers.
        if (kThreads && !worker_.joinable()) worker_ = std::thread([this] { RunChecks(); });
        // The status is copied now, so a later SetReadinessResult does not change the answer of
        // this check.
        checks_.push_back({std::move(done), readiness_});
    }
    // With an engine the answer waits for its loop listener. Without one no loop would deliver it,
    // so this call does.
    if (Engine::HasCurrent()) AttachToEngine();
    else DeliverChecks();
}

void LocalAnalytics::AttachToEngine() {
    Engine& e = Engine::Current();
    auto& marks = e.Registry<AnalyticsLoopMark>();
    // One listener per service and engine is enough; a second check in the same engine finds the
    // mark and returns.
    for (AnalyticsLoopMark* m : marks)
        if (m->service == id_) return;
    auto mark = std::make_shared<AnalyticsLoopMark>();
    mark->service = id_;
    marks.push_back(mark.get());
    std::weak_ptr<bool> alive = alive_;
    // The registry holds a bare pointer, so the listener shares ownership of the mark to keep it
    // valid. It holds alive weakly, or the service could never be seen as gone.
    e.AddLoopListener([this, mark, alive] {
        if (!alive.expired()) DeliverChecks();
    });
}

void LocalAnalytics::DeliverChecks() {
    std::unique_lock<std::mutex> lock(checkMutex_);
    if (hold_ || checks_.empty()) return;
    while (!checks_.empty()) {
        // The whole queue moves under one lock. With an engine running, a check started by a
        // callback lands in checks_ and waits for the next delivery.
        batch_.push_back(std::move(checks_.front()));
        checks_.pop_front();
    }
    if (!kThreads) {
        while (!batch_.empty()) {
            Check check = std::move(batch_.front());
            batch_.pop_front();
            // Released around the answer because a callback may start another check, which locks
            // this same non-recursive mutex.
            lock.unlock();
            Answer(check);
            lock.lock();
        }
        return;
    }
    checkWake_.notify_all();
    // The frame goes on only once every answer is out: a repeatable order.
    checksDone_.wait(lock, [this] { return stop_ || (batch_.empty() && !answering_); });
}

void LocalAnalytics::WaitForChecks() {
    {
        std::lock_guard<std::mutex> lock(checkMutex_);
        if (hold_ && !checks_.empty()) {
            Log::Error("analytics: WaitForChecks while checks are held would never return");
            return;
        }
    }
    // Called outside the block above, as it takes checkMutex_ itself.
    DeliverChecks();
}

// A single worker takes one check at a time, which keeps callbacks in the order the checks were
// started. A stop wins over work still waiting.
void LocalAnalytics::RunChecks() {
    std::unique_lock<std::mutex> lock(checkMutex_);
    for (;;) {
        checkWake_.wait(lock, [this] { return stop_ || !batch_.empty(); });
        if (stop_) return;
        Check check = std::move(batch_.front());
        batch_.pop_front();
        // Set under the same lock as the pop: without it DeliverChecks would see an empty batch_
        // and go on while the last callback still runs.
        answering_ = true;
        lock.unlock();
        Answer(check);
        lock.lock();
        answering_ = false;
        checksDone_.notify_all();
    }
}

// The callback may call back into this service, so no lock is held around it; an exception
// must not end the worker (and with it the process).
void LocalAnalytics::Answer(Check& check) {
    {
        // Logged before the callback runs, so whatever the callback itself records comes after
        // this line.
        std::lock_guard<std::mutex> writeLock(mutex_);
        Write(Dump({{"call", "CheckReadiness"}, {"status", AnalyticsStatusName(check.status)}}));
    }
    try {
        if (check.done) check.done(check.status);
    } catch (const std::exception& e) {
        Log::Error(Str("analytics: a readiness callback failed: ", e.what()));
    } catch (...) {
        Log::Error("analytics: a readiness callback failed");
    }
}

}  // namespace engine
