#pragma once
// The chance of each rarity level per stage, drawn through the game's own creature choice:
// stages 1 to 100, the golden stages and the reward-video (bonus) eggs, per egg edition.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace balance {

struct OddsOptions {
    long draws = 200000;   // per row
    std::uint64_t seed = 1;
    int threads = 1;       // the figures do not depend on it
};

// {"draws": N, "editions": {"quorvia": {"levels": [...], "stages": [...], "golden": [...],
// "bonus": [...]}, "quorvia-g2": ...}}; each row holds each level's share and its 95 % interval.
nlohmann::json CreatureOdds(const OddsOptions& o);

}  // namespace balance
