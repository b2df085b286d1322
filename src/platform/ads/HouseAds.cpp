/*
 * Turns the settings' list of house ads into checked entries and deals them out in rotation. Parse
 * drops a bad entry with a logged error and keeps the rest; Set installs a list and the starting
 * turn; Next then walks the list from the slot's own turn, skipping ads rated too high.
 */
#include "platform/ads/HouseAds.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace engine {

std::vector<HouseAd> HouseAds::Parse(const nlohmann::json& list, const std::string& where, const std::string& playing) {
    std::vector<HouseAd> ads;
    if (!list.is_array()) {
        Log::Error(Str(where, ": expected a list of house ads"));
        return ads;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        const std::string at = Str(where, "[", i, "]");
        auto text = [&](const char* key, std::string& out) {
            auto it = e.find(key);
            if (it == e.end() || !it->is_string() || it->get<std::string>().empty()) {
                Log::Error(Str(at, ": ", key, ": expected a string; the entry is left out"));
                return false;
            }
            out = it->get<std::string>();
            return true;
        };
        HouseAd ad;
        if (!e.is_object()) {
            Log::Error(Str(at, ": expected an object with product, link and rating; the entry is left out"));
            continue;
        }
        if (!text("product", ad.product) || !text("link", ad.link)) continue;
        // A missing rating is fine and leaves the default, G; a rating that is present but
        // unreadable costs the entry its place.
        if (e.contains("rating") && (!e["rating"].is_string() || !ParseAdContentRating(e["rating"].get<std::string>(), ad.rating))) {
            Log::Error(Str(at, ": rating: expected one of G, PG, T, MA; the entry is left out"));
            continue;
        }
        // A game never advertises itself to its own players.
        if (ad.product == playing) {
            Log::Error(Str(at, ": product: \"", ad.product, "\" is the product being played; the entry is left out"));
            continue;
        }
        for (const auto& k : e.items())
            if (k.key() != "product" && k.key() != "link" && k.key() != "rating" && k.key() != "comment")
                Log::Error(Str(at, ": ", k.key(), ": no such field of a house ad"));
        ads.push_back(ad);
    }
    return ads;
}

// Both slots restart at the same place: firstTurn 7 with three ads starts at 1. The check for an
// empty list avoids a modulo by zero.
void HouseAds::Set(std::vector<HouseAd> ads, std::size_t firstTurn) {
    ads_ = std::move(ads);
    for (auto& t : turn_) t = ads_.empty() ? 0 : firstTurn % ads_.size();
}

// With three ads, turn 2, ad 2 rated T and highest PG, the walk skips ad 2, takes ad 0 at k = 1
// and leaves the turn at (2 + 1 + 1) % 3 = 1. When nothing fits, the turn stays where it was.
bool HouseAds::Next(Slot slot, AdContentRating highest, HouseAd& out) {
    const std::size_t n = ads_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const HouseAd& ad = ads_[(turn_[slot] + k) % n];
        if (ad.rating > highest) continue;
        out = ad;
        turn_[slot] = (turn_[slot] + k + 1) % n;
        return true;
    }
    return false;
}

}  // namespace engine
