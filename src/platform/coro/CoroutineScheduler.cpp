/*
 * Owns the frames of started coroutines and decides when each continues. An awaiter records the
 * wake time and suspend frame in the promise, and Tick compares them with the current frame and
 * time. A running frame cannot be destroyed, so stopping one sets its id to 0 and whoever resumed
 * it destroys it afterwards. Finished entries stay as empty slots until Sweep.
 */
#include "platform/coro/CoroutineScheduler.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

// Rethrows to learn the exception's type. Returning normally sends the coroutine to its final
// suspend point, so Start or Tick sees it as done and destroys it.
void Coroutine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(Str("coroutine stopped by an exception: ", e.what()));
    } catch (...) {
        Log::Error("coroutine stopped by an unknown exception");
    }
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const noexcept {
    Engine& e = Engine::Current();
    h.promise().wakeTime = static_cast<double>(static_cast<float>(e.Now())) + seconds;
    // Even a wait of 0 seconds begun in frame 10 resumes in frame 11 at the earliest.
    h.promise().suspendFrame = e.FrameCount();
}

void NextFrame::await_suspend(Coroutine::Handle h) const noexcept {
    // A zero wake time leaves the frame number as the deciding test.
    h.promise().wakeTime = 0;
    h.promise().suspendFrame = Engine::Current().FrameCount();
}

CoroutineScheduler::~CoroutineScheduler() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

CoroutineId CoroutineScheduler::Start(Coroutine c, Component* owner) {
    Coroutine::Handle h = c.Release();
    if (!h) return 0;
    CoroutineId id = nextId_++;
    entries_.push_back({h, owner, id, true});
    // Runs at once up to its first wait, as the caller expects.
    std::size_t index = entries_.size() - 1;
    h.resume();
    // Looked up again because the coroutine may have started others, and growth of the vector
    // moves its entries.
    Entry& e = entries_[index];
    e.running = false;
    bool stopped = e.id == 0;
    if (e.handle && (stopped || e.handle.done())) Finish(e);
    if (!e.handle && ticking_ == 0) Sweep();
    // A coroutine that already finished still yields its id; stopping it later matches nothing.
    return stopped ? 0 : id;
}

void CoroutineScheduler::Finish(Entry& e) {
    if (e.handle) e.handle.destroy();
    e.handle = {};
}

void CoroutineScheduler::Stop(CoroutineId id) {
    for (Entry& e : entries_)
        if (e.id == id && e.handle) {
            // A coroutine that stops itself is destroyed once it has suspended again.
            if (e.running) e.owner = nullptr, e.id = 0;
            else Finish(e);
        }
}

// Clearing the owner of a running entry keeps no pointer to a component that may be going away.
void CoroutineScheduler::StopOwnedBy(const Component* owner) {
    for (Entry& e : entries_)
        if (e.owner == owner && e.handle) {
            if (e.running) e.owner = nullptr, e.id = 0;
            else Finish(e);
        }
}

void CoroutineScheduler::Tick(std::uint64_t frame, double now) {
    // While this is above zero, Start does not sweep, so the indexes used in this pass stay valid.
    ++ticking_;
    // Coroutines started during this pass wait for the next frame.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle || entries_[i].id == 0) continue;
        auto& p = entries_[i].handle.promise();
        if (frame <= p.suspendFrame || now < p.wakeTime) continue;
        entries_[i].running = true;
        Coroutine::Handle h = entries_[i].handle;
        h.resume();
        Entry& e = entries_[i];  // the vector may have grown during resume
        e.running = false;
        if (e.id == 0 || h.done()) Finish(e);
    }
    --ticking_;
    Sweep();
}

void CoroutineScheduler::Sweep() {
    // remove_if preserves the order of the survivors, on which resuming in start order depends.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return !e.handle && !e.running; }),
                   entries_.end());
}

// Leaves out a coroutine that was stopped but is still running.
std::size_t CoroutineScheduler::Count() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (e.handle && e.id != 0) ++n;
    return n;
}

}  // namespace engine
