#pragma once
// A study's figures from its players' records: each measure over the minutes of play (median,
// 10 and 90 % and mean per minute), its distribution at the end, the time in each scene, the
// headline figures and each player's end figures as the store file held them.
#include <vector>

#include <nlohmann/json.hpp>

namespace balance {

nlohmann::json Summarize(const std::vector<nlohmann::json>& players, int minutes);

}  // namespace balance
