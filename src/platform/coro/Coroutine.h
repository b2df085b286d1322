#pragma once
// Timed sequences as C++20 coroutines, started by a component:
//   Coroutine Shake() { co_await WaitForSeconds{0.25f}; ...; co_await NextFrame{}; }
//   StartCoroutine(Shake());
// A started coroutine runs at once up to its first co_await; the engine resumes it after the
// frame's Update when its wait is over (never in the frame it was suspended in). It ends
// with its object: destroying or deactivating the object destroys the coroutine frame.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif

#include <cstdint>
#include <utility>

namespace engine {

class Coroutine {
public:
    struct promise_type {
        double wakeTime = 0;          // engine time at which a WaitForSeconds is over
        std::uint64_t suspendFrame = 0;  // the frame in which it last suspended
        bool failed = false;

        Coroutine get_return_object() {
            return Coroutine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    // Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started coroutine, for StopCoroutine. 0 is never used.
using CoroutineId = std::uint64_t;

struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
