/*
 * Spreads jobs over threads that draw indices from one atomic counter, so no job is taken twice.
 * The first exception is kept and rethrown to the caller after the joins.
 */
#include "Pool.h"

#include <sched.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace ag {

int usableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

void runJobs(std::vector<Job>& jobs, int threads) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&] {
        for (;;) {
            size_t i = next.fetch_add(1);
            if (i >= jobs.size()) return;
            try {
                jobs[i].run();
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure) failure = std::current_exception();
                // Stops further jobs being handed out; those already running finish.
                next = jobs.size();
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 means three new threads.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace ag
