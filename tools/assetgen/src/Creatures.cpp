// The creature jobs: one per creature number.
#include "Jobs.h"

namespace ag {

void addCreatureJobs(std::vector<Job>& jobs, Output& out, const Context& ctx) {
    for (int n = 1; n <= kCreatureCount; ++n)
        jobs.push_back({"Sprites/Zorblins/" + padded6(n), [&out, &ctx, n] { writeCreature(out, ctx.designs[size_t(n)]); }});
    // Each creature's build and groups, for review and for the outline check.
    jobs.push_back({"Sprites/Zorblins/creatures.json",
                    [&out, &ctx] { out.writeText("creatures.json", creatureMetadataJson(ctx.designs)); }});
}

}  // namespace ag
