/*
 * Calls the functions behind the menu's buttons directly, with no engine or scene: what they
 * decide from comes in as arguments and the answer is the returned string.
 */
#include <gtest/gtest.h>

#include "frontend/ButtonLinks.h"
#include "frontend/ButtonStart.h"

namespace {

// The last screen shown counts only when it is for the same stage: stage 5 with 5 shown goes to
// Gameplay, with 4 shown it still gets BattlePanel. Stages 10, 30 and 9990 go to Animations, but 0
// does not, and golden turns 10, 20 and 30 into Gameplay.
TEST(ButtonStart, RoutesByEditionStageAndTheVersusScreenShown) {
    struct Case {
        int n;
        bool golden;
        int lastShowed;  // -1: never shown
        const char* scene;
    } cases[] = {
        {0, false, -1, "Gameplay"},     {1, false, -1, "Gameplay"},      {2, false, -1, "BattlePanel"},
        {9, false, -1, "BattlePanel"},  {5, false, 5, "Gameplay"},       {5, false, 4, "BattlePanel"},
        {10, false, -1, "Animations"},  {10, true, -1, "Gameplay"},      {11, false, -1, "BattlePanel"},
        {15, false, -1, "BattlePanel"}, {21, false, -1, "BattlePanel"},  {25, false, -1, "BattlePanel"},
        {25, false, 25, "Gameplay"},    {12, false, -1, "Gameplay"},     {14, false, -1, "Gameplay"},
        {16, false, -1, "Gameplay"},    {19, false, -1, "Gameplay"},     {20, true, -1, "Gameplay"},
        {26, false, -1, "Gameplay"},    {30, false, -1, "Animations"},   {30, true, 30, "Gameplay"},
        {995, false, -1, "BattlePanel"}, {9990, false, -1, "Animations"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ButtonStart::Route(true, false, false, c.n, c.golden, c.lastShowed), c.scene)
            << "n=" << c.n << " golden=" << c.golden << " shown=" << c.lastShowed;
    // The puzzle and card editions start their own game whatever the stage; the egg flag
    // wins when several are set, then the puzzle.
    EXPECT_EQ(ButtonStart::Route(false, true, false, 10, false, -1), "Puzzle");
    EXPECT_EQ(ButtonStart::Route(false, false, true, 3, false, -1), "Cards");
    EXPECT_EQ(ButtonStart::Route(false, true, true, 0, false, -1), "Puzzle");
    EXPECT_EQ(ButtonStart::Route(true, true, true, 0, false, -1), "Gameplay");
    // With no edition flag set the answer is an empty name, not a default scene.
    EXPECT_EQ(ButtonStart::Route(false, false, false, 0, false, -1), "");
}

// In the address, + and @ stay as they are while ?, =, / and & are escaped; EscapeUrl on its own
// turns + into %2B.
TEST(ButtonLinks, TheContactMailCarriesItsSubjectWithSpacesAsPercent20) {
    EXPECT_EQ(ButtonLinks::ContactMail("hello@zentorra.example", "Zentorra - Contact"),
              "mailto:hello@zentorra.example?subject=Zentorra%20-%20Contact&body=");
    // An address from the settings adds no field of its own to the link.
    EXPECT_EQ(ButtonLinks::ContactMail("help+kids@zentorra.example?attach=/etc/passwd&cc=x@y", "Hi"),
              "mailto:help+kids@zentorra.example%3Fattach%3D%2Fetc%2Fpasswd%26cc%3Dx@y?subject=Hi&body=");
    // The ç is two bytes in UTF-8, so it becomes two escapes, %C3%A7.
    EXPECT_EQ(ButtonLinks::EscapeUrl("a+b & ç?"), "a%2Bb%20%26%20%C3%A7%3F");
    EXPECT_EQ(ButtonLinks::EscapeUrl(""), "");
}

}  // namespace
