/*
 * Gives the ten eggs' separately named fields access by number, through two tables of member
 * pointers, so a loop over the eggs and code that names a field reach the same storage.
 */
#include "state/StageData.h"

#include <cassert>

namespace {
// The order is the egg number less one: egg 3 takes entry 2, egg03Open.
constexpr bool StageData::*kOpen[10] = {&StageData::egg01Open, &StageData::egg02Open, &StageData::egg03Open,
                                         &StageData::egg04Open, &StageData::egg05Open, &StageData::egg06Open,
                                         &StageData::egg07Open, &StageData::egg08Open, &StageData::egg09Open,
                                         &StageData::egg10Open};
constexpr std::int32_t StageData::*kZor[10] = {&StageData::egg01Zor, &StageData::egg02Zor, &StageData::egg03Zor,
                                                &StageData::egg04Zor, &StageData::egg05Zor, &StageData::egg06Zor,
                                                &StageData::egg07Zor, &StageData::egg08Zor, &StageData::egg09Zor,
                                                &StageData::egg10Zor};
}  // namespace

// Hands out the field itself, so assigning to the result changes the stage.
bool& StageData::EggOpen(int egg) {
    assert(egg >= 1 && egg <= 10);
    return this->*kOpen[egg - 1];
}

std::int32_t& StageData::EggZor(int egg) {
    assert(egg >= 1 && egg <= 10);
    return this->*kZor[egg - 1];
}
