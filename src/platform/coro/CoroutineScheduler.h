#pragma once
// Keeps the started coroutines of every component and resumes those whose wait is over.
#include <cstddef>
#include <vector>

#include "platform/coro/Coroutine.h"

namespace engine {

class Component;

class CoroutineScheduler {
public:
    ~CoroutineScheduler();
    CoroutineId Start(Coroutine c, Component* owner);
    void Stop(CoroutineId id);
    void StopOwnedBy(const Component* owner);
    // Resumes every coroutine whose wait is over, in the order they were started.
    void Tick(std::uint64_t frame, double now);
    std::size_t Count() const;

private:
    struct Entry {
        Coroutine::Handle handle;
        Component* owner = nullptr;
        CoroutineId id = 0;
        bool running = false;
    };
    void Finish(Entry& e);
    void Sweep();

    std::vector<Entry> entries_;
    CoroutineId nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
