// The creature jobs: one per creature number.
#include "Jobs.h"

namespace ag {

void addCreatureJobs(std::vector<Job>& jobs, Output& out, const Context& ctx) {
    for (int n = 1; n <= kCreatureCount; ++n)
        jobs.push_back({"Sprites/Zorblins/" + padded6(n), [&out, &ctx, n] { writeCreature(out, ctx.designs[size_t(n)]); }});
}

}  // namespace ag
