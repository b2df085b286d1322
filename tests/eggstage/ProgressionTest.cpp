#include <gtest/gtest.h>

#include "eggstage/ButtonPlay.h"

namespace {

// The stage-end panel's play button by the next stage's number: its versus screen for 2 to 9
// and every stage ending in 1 or 5, the cut-scene before a golden stage, else in place.
TEST(ButtonPlay, LeadsByTheNextStagesNumber) {
    struct Case { int n; const char* scene; } cases[] = {
        {1, "BattlePanel"},  {2, "BattlePanel"},  {9, "BattlePanel"}, {10, "Animations"}, {11, "BattlePanel"},
        {12, ""},            {19, ""},            {20, "Animations"}, {21, "BattlePanel"}, {22, ""},
        {24, ""},            {25, "BattlePanel"}, {30, "Animations"}, {9999, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ButtonPlay::NextScene(c.n), c.scene) << c.n;
}

}  // namespace
