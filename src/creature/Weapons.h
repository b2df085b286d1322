#pragma once
// The breaking tools. A value's name is also the tool's name in text, in scene data and in its
// sprite's path ("Sprites/ItemBreaker/" + name).
#include <cstddef>
#include <string>
#include <vector>

enum class Weapons {
    hand = 0,
    rubberHammer = 1,
    fistWood = 2,
    fistMetal = 3,
    fistGold = 4,
    pickaxeWood = 5,
    pickaxeMetal = 6,
    pickaxeGold = 7,
    shortSwordWood = 8,
    shortSwordMetal = 9,
    shortSwordGold = 10,
    axeWood = 11,
    axeMetal = 12,
    axeGold = 13,
    arrow = 14,
};

// The names by value.
inline const std::vector<std::string>& WeaponsNames() {
    static const std::vector<std::string> names{
        "hand",
        "rubberHammer",
        "fistWood", "fistMetal", "fistGold",
        "pickaxeWood", "pickaxeMetal", "pickaxeGold",
        "shortSwordWood", "shortSwordMetal", "shortSwordGold",
        "axeWood", "axeMetal", "axeGold",
        "arrow"};
    return names;
}

inline const std::string& WeaponName(Weapons w) { return WeaponsNames().at(static_cast<std::size_t>(w)); }

// The tool of that name; false, leaving `out` alone, when no tool has it.
inline bool WeaponFromName(const std::string& name, Weapons& out) {
    const auto& names = WeaponsNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) {
            out = static_cast<Weapons>(i);
            return true;
        }
    return false;
}
