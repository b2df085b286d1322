/*
 * Overlays a JSON section on one process-wide Tuning object. Apply restores the defaults, then
 * looks each name up in a table of handlers, which check the value through Reader and write it
 * into the live object. Errors gather in a list that Apply returns, and a bad field does not stop
 * the next. Each call changes the object in place, so numbers copied from Current earlier go
 * stale.
 */
#include "state/Tuning.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

Tuning& Live() {
    static Tuning t;
    return t;
}

using json = nlohmann::json;

struct Reader {
    std::string where;
    std::vector<std::string>& errors;

    // For goldenCoins set to 120 in a.json the entry reads "a.json: Tuning.goldenCoins: expected a
    // whole number from 0 to 99, found 120; the default stands".
    void Bad(const std::string& field, const json& v, const std::string& want) {
        errors.push_back(where + "." + field + ": expected " + want + ", found " + v.dump() + "; the default stands");
    }
    bool Int(const std::string& field, const json& v, int lo, int hi, int& out) {
        // The type test comes first because get throws on text or objects. A JSON 10.0 counts as a
        // float and is refused. Comparing as long long keeps a number too big for int from
        // wrapping into range.
        if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi) {
            Bad(field, v, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
            return false;
        }
        out = static_cast<int>(v.get<long long>());
        return true;
    }
    template <class T>
    bool Chance(const std::string& field, const json& v, T& out) {
        // NaN needs its own test: it is neither below 0 nor above 1, so the two comparisons would
        // let it pass.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1) {
            Bad(field, v, "a chance from 0 to 1");
            return false;
        }
        out = static_cast<T>(v.get<double>());
        return true;
    }
    // A rarity table: an object of common, medium, rare, mrare (each optional).
    void Rarities(const std::string& field, const json& v, int lo, int hi, std::array<int, 4>& out) {
        if (!v.is_object()) return Bad(field, v, "an object of common, medium, rare and mrare");
        static const char* kNames[4] = {"common", "medium", "rare", "mrare"};
        for (const auto& [name, value] : v.items()) {
            int i = 0;
            while (i < 4 && name != kNames[i]) ++i;
            if (i == 4) {
                errors.push_back(where + "." + field + "." + name + ": not a rarity (common, medium, rare or mrare); left out");
                continue;
            }
            // A refused entry leaves its slot alone and the loop goes on; eggTaps given only rare
            // 25 becomes 10, 15, 25, 30.
            Int(field + "." + name, value, lo, hi, out[static_cast<std::size_t>(i)]);
        }
    }
    template <std::size_t N, class T>
    void List(const std::string& field, const json& v, const std::string& want, std::array<T, N>& out,
              const std::function<bool(const std::string&, const json&, T&)>& item) {
        if (!v.is_array() || v.size() != N) return Bad(field, v, want);
        // Entries go into a copy, so the list is taken whole or not at all: [4, 11, 7] for
        // interstitialEggs fails at [1] and 5, 6, 7 stand.
        std::array<T, N> read = out;
        for (std::size_t i = 0; i < N; ++i)
            if (!item(field + "[" + std::to_string(i) + "]", v[i], read[i])) return;
        out = read;
    }
};

}  // namespace

const Tuning& Tuning::Current() { return Live(); }

void Tuning::Reset() { Live() = Tuning{}; }

std::vector<std::string> Tuning::Apply(const json& section, const std::string& file) {
    // Comes before the null check, so settings without the section do not inherit numbers from an
    // earlier call.
    Reset();
    std::vector<std::string> errors;
    if (section.is_null()) return errors;
    Reader r{file + ": Tuning", errors};
    if (!section.is_object()) {
        errors.push_back(r.where + ": expected an object of tuned numbers, found " + section.dump() + "; the defaults stand");
        return errors;
    }
    Tuning& t = Live();
    auto egg = [&r](const std::string& f, const json& v, int& out) { return r.Int(f, v, 0, 10, out); };
    auto chance = [&r](const std::string& f, const json& v, float& out) { return r.Chance(f, v, out); };
    // The handlers hold references to this call's r and t, so the table cannot be static or
    // outlive the call.
    const std::map<std::string, std::function<void(const json&)>> fields{
        {"comment", [](const json&) {}},
        {"eggTaps", [&](const json& v) { r.Rarities("eggTaps", v, 1, 999, t.eggTaps); }},
        {"eggCoins", [&](const json& v) { r.Rarities("eggCoins", v, 0, 99, t.eggCoins); }},
        {"goldenCoins", [&](const json& v) { r.Int("goldenCoins", v, 0, 99, t.goldenCoins); }},
        {"stage1Taps", [&](const json& v) { r.Int("stage1Taps", v, 1, 999, t.stage1Taps); }},
        {"interstitialEggStage1", [&](const json& v) { r.Int("interstitialEggStage1", v, 0, 10, t.interstitialEggStage1); }},
        {"interstitialEggs",
         [&](const json& v) {
             r.List<3, int>("interstitialEggs", v, "three egg ordinals from 0 (none) to 10", t.interstitialEggs, egg);
         }},
        {"interstitialEggChances",
         [&](const json& v) {
             r.List<2, float>("interstitialEggChances", v, "two chances from 0 to 1", t.interstitialEggChances, chance);
         }},
        {"minigameOfferChance", [&](const json& v) { r.Chance("minigameOfferChance", v, t.minigameOfferChance); }},
    };
    for (const auto& [name, value] : section.items()) {
        auto it = fields.find(name);
        if (it == fields.end()) {
            errors.push_back(r.where + "." + name + ": not a tuned number; left out");
            continue;
        }
        it->second(value);
    }
    return errors;
}
