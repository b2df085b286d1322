// A pool over independent jobs: each worker takes the next job until none is left.
// Jobs are run in the order given, so list the long ones first for a good finish.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ag {

struct Job {
    std::string name;
    std::function<void()> run;
};

// The number of CPUs this process may use (taskset is honoured).
int usableCores();
// Runs every job on `threads` workers; rethrows the first failure after all workers stop.
void runJobs(std::vector<Job>& jobs, int threads);

}  // namespace ag
