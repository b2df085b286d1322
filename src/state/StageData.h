#pragma once
// The layout of a half-played egg stage, kept by the game manager while a mini-game scene
// runs. A plain value: copied, never shared.
#include <cstdint>
#include <string>

struct StageData {
    bool loadData = false;
    bool egg01Open = false, egg02Open = false, egg03Open = false, egg04Open = false, egg05Open = false;
    bool egg06Open = false, egg07Open = false, egg08Open = false, egg09Open = false, egg10Open = false;
    std::int32_t egg01Zor = 0, egg02Zor = 0, egg03Zor = 0, egg04Zor = 0, egg05Zor = 0;
    std::int32_t egg06Zor = 0, egg07Zor = 0, egg08Zor = 0, egg09Zor = 0, egg10Zor = 0;
    std::string background;

    // The fields of small egg 1 ... 10, for code that walks the eggs in turn.
    bool& EggOpen(int egg);
    std::int32_t& EggZor(int egg);
    bool EggOpen(int egg) const { return const_cast<StageData*>(this)->EggOpen(egg); }
    std::int32_t EggZor(int egg) const { return const_cast<StageData*>(this)->EggZor(egg); }
};
