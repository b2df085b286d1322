// The tool menu played by taps: it opens from its icon, hides the egg only once it has arrived,
// offers every tool, and a chosen tool becomes the tool as the menu closes back onto the icon.
#include <gtest/gtest.h>

#include <cctype>

#include "creature/MenuVrb.h"
#include "creature/ToolsWorld.h"
#include "creature/Weapons.h"
#include "frontend/PanelWhite.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Plays the tool menu through real taps on a small egg stage and checks how icon, menu, egg and
// backdrop take turns. The fixture opens stage 2 and takes the menu from the egg's own pointer,
// because the menu is already inactive by then. A tap on the icon starts the way in, which lasts
// while Move() is true; the close button, a chosen tool or MoveBack(true) starts the way back,
// which ends when the menu object goes inactive.
struct MenuVrbTest : ::testing::Test {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(w.Open(2));
        icon = w.Object("MenuVrbSmall");
        menu = w.egg->menuVrb;
        ASSERT_TRUE(icon && menu);
        vrb = menu->GetComponent<MenuVrb>();
        ASSERT_NE(vrb, nullptr);
        EXPECT_FALSE(menu->activeSelf());  // hidden before its first frame
    }
    Vector3 At(GameObject* o) const { return o->transform().position(); }
    // Taps the icon and steps until the menu has arrived; false if it never does.
    bool OpenMenu() {
        w.Tap(icon);
        // StepsUntil gives the step count, or -1 when the limit runs out, so only a positive
        // result means arrival.
        return w.StepsUntil([&] { return !vrb->Move(); }, 60) > 0;
    }
    bool Closed() const { return !menu->activeSelf(); }
    GameObject* Backdrop() const { return vrb->panelWhiteClass ? vrb->panelWhiteClass->gameObject() : nullptr; }
    std::string ToolLayer() const { return w.tool->spRenderer->sortingLayerName; }

    ToolsWorld w;
    GameObject* icon = nullptr;
    GameObject* menu = nullptr;
    MenuVrb* vrb = nullptr;
};

TEST_F(MenuVrbTest, TheEggHidesOnlyWhenTheMenuHasArrivedAndShowsOnlyWhenItIsBackOnTheIcon) {
    // Read before the tap, since the menu must start from this place and scale and return to both.
    const Vector3 home = At(icon);
    const float iconScale = icon->transform().localScale().x;
    ASSERT_NE(Backdrop(), nullptr);
    w.Tap(icon);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(At(menu).x, home.x);
    EXPECT_EQ(menu->transform().localScale().x, iconScale);
    EXPECT_TRUE(vrb->sounds[0]->isPlaying());

    int steps = 0;
    // The condition runs before each step, so the state right after the tap is checked too. The
    // cap of 60 only stops an endless loop; the assertion after it rejects a menu still moving.
    while (vrb->Move() && steps < 60) {
        ASSERT_TRUE(w.egg->gameObject()->activeSelf()) << "hidden before arrival, step " << steps;
        ASSERT_FALSE(Backdrop()->activeSelf());
        w.Steps(1), ++steps;
    }
    ASSERT_FALSE(vrb->Move());
    // The z is the menu's own, so only x and y are pinned.
    EXPECT_EQ(At(menu), Vector3(0, 0.13f, At(menu).z));
    EXPECT_EQ(menu->transform().localScale().x, vrb->sizeDefault);
    EXPECT_FALSE(w.egg->gameObject()->activeSelf());
    EXPECT_TRUE(Backdrop()->activeSelf());
    EXPECT_EQ(Backdrop()->GetComponent<SpriteRenderer>()->sortingLayerName, "Panel");
    EXPECT_EQ(ToolLayer(), "LevelNumbers");

    w.Tap("ButtonCloseMenuVrb");
    EXPECT_TRUE(vrb->sounds[1]->isPlaying());
    steps = 0;
    while (vrb->MoveBack() && steps < 60) {
        ASSERT_FALSE(w.egg->gameObject()->activeSelf()) << "shown before the menu was back, step " << steps;
        w.Steps(1), ++steps;
    }
    EXPECT_TRUE(Closed());
    EXPECT_EQ(At(menu).y, home.y);
    EXPECT_EQ(menu->transform().localScale().x, iconScale);
    EXPECT_TRUE(w.egg->gameObject()->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(Backdrop()->activeSelf());
    EXPECT_EQ(ToolLayer(), "Egg");
}

TEST_F(MenuVrbTest, EveryToolHasItsButtonWhichMakesItTheToolAndClosesTheMenu) {
    for (const std::string& name : WeaponsNames()) {
        SCOPED_TRACE(name);
        // Starts from another tool, or the name check below would pass without the button doing
        // anything.
        w.tool->SetWeapon(name == "hand" ? "axeGold" : "hand");
        ASSERT_TRUE(OpenMenu());
        std::string button = "Button" + name;
        // Index 6 is the first letter after "Button": "Buttonhand" becomes "ButtonHand". The cast
        // keeps toupper within its defined range.
        button[6] = static_cast<char>(std::toupper(static_cast<unsigned char>(button[6])));
        w.Tap(button);
        EXPECT_EQ(w.tool->weaponName, name);
        EXPECT_TRUE(vrb->MoveBack());
        ASSERT_GT(w.StepsUntil([&] { return Closed(); }, 60), 0);
        EXPECT_TRUE(w.egg->gameObject()->activeSelf());
        EXPECT_EQ(ToolLayer(), "Egg");
    }
}

TEST_F(MenuVrbTest, ShownWithoutBeingOpenedItHidesAgainAndClosedOnTheWayInItChangesNothing) {
    menu->SetActive(true);  // as a HUD coming back would
    w.Steps(1);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(icon->activeSelf());

    w.Tap(icon);
    w.Steps(3);
    // Guards the case itself: after three steps the menu must still be travelling, or the close
    // would not be midway.
    ASSERT_TRUE(vrb->Move());
    vrb->MoveBack(true);
    ASSERT_GT(w.StepsUntil([&] { return Closed(); }, 60), 0);
    EXPECT_EQ(ToolLayer(), "Egg");
    EXPECT_TRUE(w.egg->gameObject()->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
    ASSERT_TRUE(OpenMenu());  // and it opens again as before
    EXPECT_EQ(ToolLayer(), "LevelNumbers");
}

}  // namespace
