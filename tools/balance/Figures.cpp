/*
 * Turns the records of a group of simulated or recorded players into one JSON summary. Summarize
 * first lines the players' samples up on a common minute grid and spreads each measure over the
 * players minute by minute. It then reads each player's final store and analytics into a flat set
 * of figures, pools these by name across players, and reduces each pool to percentiles and a
 * histogram. The headline comes last because it picks its numbers out of those finished results.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Numbers.h"

namespace balance {
namespace {

using json = nlohmann::json;

// A missing key and a value that is not a JSON number both read as 0, so a counter that was never
// stored counts as none. A number kept as a string gives 0 too, and a fractional one loses its
// fraction.
long Key(const json& keys, const char* name) {
    if (!keys.contains(name)) return 0;
    const json& v = keys[name];
    return v.is_number() ? v.get<long>() : 0;
}

// The measures followed over time, each from one sample (the stored keys at a minute).
struct Measure {
    // Becomes the key under "series" in the result, so two measures with the same name would
    // overwrite one another.
    const char* name;
    const char* label;
    // Yes-or-no states are returned as 1 or 0, which makes the mean over players the share of
    // players for whom it holds.
    std::function<double(const json& sample)> of;
};

// Built once, on the first call, and shared by reference afterwards. The functions index "keys",
// "foundTotal", "found" and "bannerShown" directly, so a sample must have these; only a level
// absent from "found" falls back to 0.
const std::vector<Measure>& Measures() {
    static const std::vector<Measure> m{
        {"stage", "Stage reached",
         [](const json& s) {
             // The real stage number wins when it is set; 0 or missing falls back to the other
             // key. Summarize applies the same rule to the final store, so keep the two in step.
             long real = Key(s["keys"], "NumeroFaseReal");
             return static_cast<double>(real != 0 ? real : Key(s["keys"], "NumeroFase"));
         }},
        {"creatures", "Distinct creatures found", [](const json& s) { return s["foundTotal"].get<double>(); }},
        {"creatures.common", "Common creatures found", [](const json& s) { return s["found"].value("common", 0.0); }},
        {"creatures.medium", "Medium creatures found", [](const json& s) { return s["found"].value("medium", 0.0); }},
        {"creatures.rare", "Rare creatures found", [](const json& s) { return s["found"].value("rare", 0.0); }},
        {"creatures.mrare", "Very rare creatures found", [](const json& s) { return s["found"].value("mrare", 0.0); }},
        {"creatures.special", "Special creatures found", [](const json& s) { return s["found"].value("special", 0.0); }},
        {"creatures.legendary", "Legendary creatures found", [](const json& s) { return s["found"].value("legendary", 0.0); }},
        {"creatures.baby", "Baby creatures found", [](const json& s) { return s["found"].value("baby", 0.0); }},
        {"coins", "Coins owned", [](const json& s) { return static_cast<double>(Key(s["keys"], "TOTALCOINS")); }},
        {"interstitials", "Interstitials shown", [](const json& s) { return static_cast<double>(Key(s["keys"], "QTDINTERSTITIALTOTAL")); }},
        {"rewarded", "Reward videos watched", [](const json& s) { return static_cast<double>(Key(s["keys"], "VIDEOSWATCHEDTOTAL")); }},
        {"clicks", "Ad clicks (banner, interstitial, video)",
         [](const json& s) {
             return static_cast<double>(Key(s["keys"], "CLICKSBANNER") + Key(s["keys"], "CLICKSINTERSTITIAL") +
                                        Key(s["keys"], "CLICKSREWARDED"));
         }},
        {"bannerShown", "Banner on screen (share of players)", [](const json& s) { return s["bannerShown"].get<bool>() ? 1.0 : 0.0; }},
        {"battles", "Battles fought", [](const json& s) { return static_cast<double>(Key(s["keys"], "QTDBATTLEPLAYED")); }},
        {"battles.won", "Battles won", [](const json& s) { return static_cast<double>(Key(s["keys"], "QTDBATTLEWIN")); }},
        {"battles.lost", "Battles lost", [](const json& s) { return static_cast<double>(Key(s["keys"], "QTDBATTLELOSTALL")); }},
        {"battles.skipped", "Battles skipped", [](const json& s) { return static_cast<double>(Key(s["keys"], "QTDBATTLESKIP")); }},
        {"minigames.played", "Mini-games played",
         [](const json& s) {
             return static_cast<double>(Key(s["keys"], "QTDROLETAPLAYED") + Key(s["keys"], "QTDPUZZLEPLAYED") +
                                        Key(s["keys"], "QTDCARDSPLAYED"));
         }},
        {"minigames.won", "Mini-games won",
         [](const json& s) {
             return static_cast<double>(Key(s["keys"], "QTDROLETAWIN") + Key(s["keys"], "QTDPUZZLEWIN") +
                                        Key(s["keys"], "QTDCARDSWIN"));
         }},
    };
    return m;
}

// Nearest-rank percentile: the result is one of the values, never a blend of two. The input must
// be sorted ascending. With 5 values, q = 0.5 gives ceil(2.5) = 3, so index 2, and q = 0.9 gives
// ceil(4.5) = 5, so index 4.
double Rank(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    std::size_t i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, i == 0 ? 0 : i - 1)];
}

// Takes its own copy because it sorts it, and Rank, min and max rely on that order. An empty input
// gives zeros throughout; "n" tells it apart from real zeros.
json Spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    json j;
    j["n"] = v.size();
    j["p10"] = Fixed(Rank(v, 0.1));
    j["p50"] = Fixed(Rank(v, 0.5));
    j["p90"] = Fixed(Rank(v, 0.9));
    j["mean"] = Fixed(v.empty() ? 0 : sum / static_cast<double>(v.size()));
    j["min"] = Fixed(v.empty() ? 0 : v.front());
    j["max"] = Fixed(v.empty() ? 0 : v.back());
    return j;
}

// Bins of equal width over the values: whole numbers in bins of whole widths (at most about
// thirty), other figures in twenty bins: [[from, count], ...].
json Histogram(std::vector<double> v) {
    json out = json::array();
    if (v.empty()) return out;
    std::sort(v.begin(), v.end());
    bool whole = true;
    for (double x : v) whole = whole && x == std::floor(x);
    double lo = v.front(), width = 1;
    long bins = 1;
    if (whole) {
        // The + 1 counts both end values. For 1 to 95 the span is 95, 95 / 30 rounds up to a width
        // of 4, and the next line gives floor(94 / 4) + 1 = 24 bins.
        width = std::max(1.0, std::ceil((v.back() - lo + 1) / 30.0));
        bins = static_cast<long>((v.back() - lo) / width) + 1;
    } else if (v.back() > lo) {
        // Reached only when the values differ; equal fractional values keep the single bin of
        // width 1, which avoids a width of zero.
        bins = 20;
        width = (v.back() - lo) / 20.0;
    }
    std::vector<long> count(static_cast<std::size_t>(bins), 0);
    // The largest value lands exactly on the upper edge in the twenty-bin case: for 0.5 to 2.5 it
    // computes 20, and the clamp puts it in bin 19 instead of past the end.
    for (double x : v) ++count[static_cast<std::size_t>(std::min(bins - 1, static_cast<long>(std::floor((x - lo) / width))))];
    for (long b = 0; b < bins; ++b) out.push_back({Fixed(lo + static_cast<double>(b) * width), count[static_cast<std::size_t>(b)]});
    return out;
}

// A player's samples minute by minute; a session that ended early leaves its last state.
std::vector<const json*> ByMinute(const json& player, int minutes) {
    // Minutes before the first sample stay null. The pointers refer into the player's own JSON,
    // which must outlive them unchanged.
    std::vector<const json*> out(static_cast<std::size_t>(minutes), nullptr);
    const json* last = nullptr;
    std::size_t next = 0;
    const json& samples = player["samples"];
    // Expects samples in ascending minute order; the last of several in one minute wins. Samples
    // at minutes 2 and 5 over 6 minutes give null, 2, 2, 2, 5, 5.
    for (int m = 1; m <= minutes; ++m) {
        while (next < samples.size() && samples[next]["minute"].get<int>() <= m) last = &samples[next++];
        out[static_cast<std::size_t>(m - 1)] = last;
    }
    return out;
}

// How often the mini-game offer's stage record changed: one offer each time.
long Offers(const json& player) {
    long offers = 0, last = 0;
    for (const json& s : player["samples"]) {
        long now = Key(s["keys"], "LASTWARNINGSTAGE");
        // A return to 0 is not an offer but does reset the comparison: 0, 3, 3, 7 counts two, and
        // so does 3, 0, 3.
        if (now != last && now != 0) ++offers;
        last = now;
    }
    return offers;
}

}  // namespace

// Needs minutes above zero, as it sizes the grid and divides the rates.
json Summarize(const std::vector<json>& players, int minutes) {
    json out;
    out["players"] = players.size();
    out["minutes"] = minutes;
    // Over time.
    std::vector<std::vector<const json*>> grid;
    for (const json& p : players) grid.push_back(ByMinute(p, minutes));
    for (const Measure& m : Measures()) {
        json series = json::array();
        for (int t = 0; t < minutes; ++t) {
            // Players without a sample yet are left out, so "n" can be below the number of players
            // in early minutes.
            std::vector<double> v;
            for (const auto& g : grid)
                if (const json* s = g[static_cast<std::size_t>(t)]) v.push_back(m.of(*s));
            json row = Spread(v);
            row["minute"] = t + 1;
            series.push_back(row);
        }
        out["series"][m.name] = {{"label", m.label}, {"minutes", series}};
    }
    // At the end of the study, from each player's store file and analytics log.
    std::map<std::string, std::vector<double>> end;
    std::map<std::string, std::vector<double>> sceneSeconds;
    std::vector<double> battleLength;
    json perPlayer = json::array();
    long failed = 0;
    for (const json& p : players) {
        const json& st = p["store"];
        failed += p.value("failedSessions", 0L);
        const json& an = p["analytics"];
        long real = Key(st, "NumeroFaseReal");
        json f;
        f["player"] = p["player"];
        f["stage"] = real != 0 ? real : Key(st, "NumeroFase");
        // A creature counts as found when its key is made of digits alone and its value is the
        // string "true"; a boolean true would not count.
        long found = 0;
        for (const auto& [name, value] : st.items())
            if (value.is_string() && value.get<std::string>() == "true" && !name.empty() &&
                name.find_first_not_of("0123456789") == std::string::npos)
                ++found;
        f["creatures"] = found;
        f["coins"] = Key(st, "TOTALCOINS");
        f["interstitials"] = Key(st, "QTDINTERSTITIALTOTAL");
        f["rewarded"] = Key(st, "VIDEOSWATCHEDTOTAL");
        f["clicks"] = Key(st, "CLICKSBANNER") + Key(st, "CLICKSINTERSTITIAL") + Key(st, "CLICKSREWARDED");
        f["battles"] = Key(st, "QTDBATTLEPLAYED");
        f["battlesWon"] = Key(st, "QTDBATTLEWIN");
        f["battlesLost"] = Key(st, "QTDBATTLELOSTALL");
        f["battlesSkipped"] = Key(st, "QTDBATTLESKIP");
        // Comes from the samples, since the offers are counted from changes over time, which the
        // final store cannot show.
        f["minigamesOffered"] = Offers(p);
        f["minigamesPlayed"] = Key(st, "QTDROLETAPLAYED") + Key(st, "QTDPUZZLEPLAYED") + Key(st, "QTDCARDSPLAYED");
        f["minigamesWon"] = Key(st, "QTDROLETAWIN") + Key(st, "QTDPUZZLEWIN") + Key(st, "QTDCARDSWIN");
        for (const char* kind : {"interstitial", "banner", "rewarded"}) {
            f[std::string("shown.") + kind] = an.value(std::string("ad_shown_") + kind, 0L);
            f[std::string("clicked.") + kind] = an.value(std::string("ad_click_") + kind, 0L);
        }
        // Pools each figure under its own name, so a new field in f gets a spread and a histogram
        // without further code. It must be numeric, or get<double> throws.
        for (const auto& [name, value] : f.items())
            if (name != "player") end[name].push_back(value.get<double>());
        // Rates divide by the full study length, even for a player whose sessions ended early: 4
        // interstitials in 20 minutes make 2 per ten. They go straight into the pools and do not
        // appear in perPlayer.
        const double perTen = 10.0 / minutes;
        for (const char* kind : {"interstitials", "rewarded", "clicks"}) end[std::string(kind) + "Per10Minutes"].push_back(f[kind].get<double>() * perTen);
        for (const char* kind : {"interstitial", "banner", "rewarded"})
            end[std::string("shown.") + kind + "PerMinute"].push_back(f[std::string("shown.") + kind].get<double>() / minutes);
        // Players without battles are skipped, which avoids dividing by zero and keeps them from
        // pulling the length down.
        if (Key(st, "QTDBATTLEPLAYED") > 0) {
            // Read directly instead of through Key, which would cut off fractions of a minute. A
            // total of 6 minutes over 4 battles gives 90 seconds.
            const json& t = st.contains("TOTALTIMEBATTLE") ? st["TOTALTIMEBATTLE"] : json(0);
            // The game keeps the battle scene's time in minutes.
            battleLength.push_back((t.is_number() ? t.get<double>() : 0.0) * 60.0 / static_cast<double>(Key(st, "QTDBATTLEPLAYED")));
        }
        if (p.contains("sceneSeconds"))
            for (const auto& [scene, secs] : p["sceneSeconds"].items()) sceneSeconds[scene].push_back(secs.get<double>());
        perPlayer.push_back(f);
    }
    for (auto& [name, v] : end) {
        out["end"][name] = Spread(v);
        out["end"][name]["histogram"] = Histogram(v);
    }
    // Spreads one average per player, not single battles, so a player with many battles weighs the
    // same as one with few.
    out["end"]["battleSeconds"] = Spread(battleLength);
    for (auto& [scene, v] : sceneSeconds) {
        while (v.size() < players.size()) v.push_back(0);  // never there
        // After the padding, the mean and percentiles cover the whole group: a scene seen by 3 of
        // 10 players has seven zeros among its values.
        out["sceneSeconds"][scene] = Spread(v);
    }
    out["failedSessions"] = failed;
    out["perPlayer"] = perPlayer;
    // Gives 0 for a figure that has no entry under "end".
    auto median = [&out](const char* name) { return out["end"].contains(name) ? out["end"][name]["p50"] : json(0); };
    out["headline"] = {{"medianStage", median("stage")},
                       {"medianCreatures", median("creatures")},
                       {"medianCoins", median("coins")},
                       {"meanInterstitialsPer10Minutes", out["end"]["interstitialsPer10Minutes"]["mean"]},
                       {"medianInterstitialsPer10Minutes", median("interstitialsPer10Minutes")},
                       {"meanRewardedPer10Minutes", out["end"]["rewardedPer10Minutes"]["mean"]},
                       {"meanBannersPerMinute", out["end"]["shown.bannerPerMinute"]["mean"]},
                       {"medianBattles", median("battles")},
                       {"medianMinigamesPlayed", median("minigamesPlayed")}};
    return out;
}

}  // namespace balance
