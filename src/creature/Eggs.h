#pragma once
// The rarity of an egg: what it looks like, how it is saved ("common" ... "mrare") and which
// creatures may hatch from it. Shared by the egg stage, the figures and the mini-game scenes.
#include <string>
#include <vector>

enum class Eggs { common = 0, medium = 1, rare = 2, mrare = 3, golden = 4, legendary = 5, baby = 6 };

// The names by index, as scene data and the saved stage spell them.
inline const std::vector<std::string>& EggsNames() {
    static const std::vector<std::string> names{"common", "medium", "rare", "mrare", "golden", "legendary", "baby"};
    return names;
}
