#include "CreatureOdds.h"

#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "Numbers.h"
#include "creature/ZorblinCatalog.h"
#include "creature/Zorblin.h"
#include "eggstage/BigEgg.h"
#include "platform/core/Random.h"

namespace balance {
namespace {

using ZorblinCatalog::Level;
constexpr std::array<Level, ZorblinCatalog::kLevels> kLevels{Level::Comuns,    Level::Medios,    Level::Raros,
                                                            Level::MuitoRaros, Level::Especiais, Level::Lendarios,
                                                            Level::Baby};

const char* LevelKey(Level l) {
    switch (l) {
        case Level::Comuns: return "common";
        case Level::Medios: return "medium";
        case Level::Raros: return "rare";
        case Level::MuitoRaros: return "mrare";
        case Level::Especiais: return "special";
        case Level::Lendarios: return "legendary";
        case Level::Baby: return "baby";
    }
    return "";
}

struct Row {
    std::string kind;  // "stage", "golden", "bonus"
    int stage = 1;     // the stage number the choice sees
    int numVideo = 0;  // the bonus egg's milestone
    std::array<long, ZorblinCatalog::kLevels> counts{};
};

// One row's draws: a fresh player's collection (neither first special found), as on a first
// hour. Stage 1 spreads its draws over its ten eggs' rarity letters, as the stage does.
void Draw(Row& row, bool g2, long draws, std::uint64_t seed) {
    engine::Rng rng(seed);
    ZorblinCatalog::Rules rules;
    rules.numeroFase = row.stage;
    rules.quorvia = true;
    rules.quorviaG2 = g2;
    auto value = [&rng] { return rng.Value(); };
    auto range = [&rng](int a, int b) { return rng.Int(a, b); };
    auto current = [&rules] { return rules; };
    for (long i = 0; i < draws; ++i) {
        ZorblinCatalog::Request request;
        request.numVideo = row.numVideo;
        if (row.kind == "stage" && row.stage == 1) request.nameList = BigEgg::Stage1Letters(static_cast<int>(i % 10));
        const ZorblinCatalog::Choice c = ZorblinCatalog::Choose(request, current, value, range, Zorblin::kMaxRetries);
        if (std::optional<Level> l = ZorblinCatalog::LevelOf(c.number)) ++row.counts[static_cast<std::size_t>(*l)];
    }
}

// Wilson's interval: sound near 0 and 1, where the rare levels sit.
void Interval(long k, long n, double& lo, double& hi) {
    const double z = 1.959964, p = static_cast<double>(k) / static_cast<double>(n), nn = static_cast<double>(n);
    const double d = 1 + z * z / nn, c = (p + z * z / (2 * nn)) / d;
    const double h = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / d;
    lo = std::max(0.0, c - h);
    hi = std::min(1.0, c + h);
}

nlohmann::json RowJson(const Row& row, long draws) {
    nlohmann::json j;
    j["stage"] = row.stage;
    if (row.kind == "bonus") j["videos"] = row.numVideo;
    for (Level l : kLevels) {
        const long k = row.counts[static_cast<std::size_t>(l)];
        double lo = 0, hi = 0;
        Interval(k, draws, lo, hi);
        j[LevelKey(l)] = {{"p", Fixed(static_cast<double>(k) / static_cast<double>(draws), 6)},
                          {"lo", Fixed(lo, 6)},
                          {"hi", Fixed(hi, 6)}};
    }
    return j;
}

}  // namespace

nlohmann::json CreatureOdds(const OddsOptions& o) {
    nlohmann::json out;
    out["draws"] = o.draws;
    nlohmann::json levels = nlohmann::json::array();
    for (Level l : kLevels) levels.push_back(LevelKey(l));
    for (bool g2 : {false, true}) {
        std::vector<Row> rows;
        for (int s = 1; s <= 100; ++s) rows.push_back({"stage", s, 0, {}});
        // A golden stage's egg is chosen as any egg of its stage (10 ... 90 by their real number).
        for (int s = 10; s <= 100; s += 10) rows.push_back({"golden", s, 0, {}});
        for (int v : {5, 15, 30, 50, 100}) rows.push_back({"bonus", 1, v, {}});
        // Each row has its own generator, so the figures are the same on any number of threads.
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i = next++; i < rows.size(); i = next++)
                Draw(rows[i], g2, o.draws, o.seed * 1000003u + i * 7919u + (g2 ? 1u : 0u));
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < std::max(1, o.threads); ++t) pool.emplace_back(work);
        work();
        for (auto& t : pool) t.join();
        nlohmann::json e;
        e["levels"] = levels;
        for (const char* kind : {"stage", "golden", "bonus"}) e[kind == std::string("stage") ? "stages" : kind] = nlohmann::json::array();
        for (const Row& r : rows) e[r.kind == "stage" ? "stages" : r.kind].push_back(RowJson(r, o.draws));
        out["editions"][g2 ? "quorvia-g2" : "quorvia"] = e;
    }
    return out;
}

}  // namespace balance
