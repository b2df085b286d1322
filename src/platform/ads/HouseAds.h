#pragma once
// What the local ad network has to serve: the studio's own games, each with the page a click
// opens and its content rating. Each product lists only its siblings; the loads take them in
// turn, each kind of ad keeping its own turn, so one game is not shown every time; a request's
// highest rating leaves out every ad above it.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ads/AdSdk.h"

namespace engine {

struct HouseAd {
    std::string product;  // the product it advertises ("vexlo"): its pictures and its name in print-ads
    std::string link;     // the page a click opens
    AdContentRating rating = AdContentRating::G;
};

class HouseAds {
public:
    enum Slot { Banner, FullScreen, Slots };

    // Reads a "houseAds" list; an entry that is broken, or that advertises `playing` (the
    // product being played), is logged naming `where` and the entry, and left out.
    static std::vector<HouseAd> Parse(const nlohmann::json& list, const std::string& where, const std::string& playing);

    void Set(std::vector<HouseAd> ads, std::size_t firstTurn);
    bool Empty() const { return ads_.empty(); }
    // The next ad in the slot's turn rated `highest` or below; false when there is none.
    bool Next(Slot slot, AdContentRating highest, HouseAd& out);

private:
    std::vector<HouseAd> ads_;
    std::size_t turn_[Slots] = {};
};

}  // namespace engine
