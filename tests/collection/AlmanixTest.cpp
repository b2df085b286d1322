// The collection book on its real scene: silhouettes and colours by the stored keys, the page
// arrows and their grey ends, the edition's page and creature counts, the fade-in that frees
// the way out, the visit and minute counters and the two ways out.
#include <gtest/gtest.h>

#include "collection/Pagina.h"
#include "eggstage/BigEgg.h"
#include "collection/BookWorld.h"

using namespace engine;

namespace {

using Book = BookWorld;

// Pads the number with zeros to six digits, so creature 7, part 5 gives
// "Sprites/Zorblins/Sliced/000007_05". The number may have at most six digits and the part one.
std::string SlicePath(int number, int part) {
    std::string n = std::to_string(number);
    return "Sprites/Zorblins/Sliced/" + std::string(6 - n.size(), '0') + n + "_0" + std::to_string(part);
}

TEST_F(Book, AFreshPlayerSeesSixteenSilhouettesWithTheLeftArrowGreyAndTheWayOutClosedUntilTheFadeEnds) {
    Almanix* book = Open();
    ASSERT_NE(book, nullptr);
    for (int k = 1; k <= 16; ++k) {
        for (int part : {1, 5, 9}) {
            EXPECT_EQ(Slice(k, part)->SpriteName(), SlicePath(k, part)) << k;
            EXPECT_EQ(Slice(k, part)->color, Color(0, 0, 0, 1)) << k;
        }
        EXPECT_EQ(DetailOf(k)->NumZorblin(), k);
    }
    EXPECT_TRUE(Grey(Renderer("ButtonLeft")));
    EXPECT_TRUE(White(Renderer("ButtonRight")));
    EXPECT_TRUE(Grey(Renderer("ButtonBack")));
    EXPECT_TRUE(Grey(Renderer("ButtonHome")));
    EXPECT_EQ(store.GetInt(keys::QtdOpenCollection), 1);
    // The back button takes no tap while the book fades in.
    Tap("ButtonBack");
    // Sixty steps go well past the 34-step fade, so a tap that had merely been held back would
    // have changed the scene by now.
    Steps(60);
    EXPECT_EQ(e->ActiveSceneName(), "Almanix");
    EXPECT_TRUE(White(Renderer("ButtonBack")));
    EXPECT_TRUE(White(Renderer("ButtonHome")));
    EXPECT_LT(Object("PanelBlack")->transform().position().x, -20);
    EXPECT_EQ(Renderer("PanelBlack")->color.a, 0);
}

TEST_F(Book, OnlyAKeyOfExactlyTrueShowsTheCreatureInColour) {
    // Each case has a slot of its own on page 0, so a single opening checks them all. The near
    // misses show that capitals, a numeric truth value and a trailing space are not forgiven.
    struct Case {
        int number;
        const char* value;  // nullptr: absent
        bool colour;
    } cases[] = {{1, "true", true}, {2, "True", false}, {3, "1", false}, {4, "false", false},
                 {5, "", false},    {6, nullptr, false}, {7, "true ", false}, {16, "true", true}};
    for (const Case& c : cases)
        if (c.value) store.SetString(keys::Zorblin(c.number), c.value);
    store.SetInt(keys::Zorblin(8), 1);  // a key of the wrong kind reads as ""
    Open();
    for (const Case& c : cases)
        for (int part = 1; part <= 9; ++part)
            EXPECT_EQ(White(Slice(c.number, part)), c.colour) << c.number << " " << (c.value ? c.value : "absent");
    EXPECT_FALSE(White(Slice(8)));
}

TEST_F(Book, TheArrowsTurnToTheLastPageAndBackAndGreyAtTheEnds) {
    // 152 and 160 are stored as found on purpose: if they stay dark on page 9, it is the book's
    // limit that hides them and not an absent key.
    for (int n : {145, 151, 152, 160}) store.SetString(keys::Zorblin(n), "true");
    Almanix* book = Open();
    auto* pagina = Object("Pagina1")->GetComponent<Pagina>();
    for (int page = 1; page <= 9; ++page) {
        // The first tap comes without waiting for the fade: unlike the back button, the arrows
        // work from the start.
        Tap("ButtonRight");
        EXPECT_EQ(pagina->numPagina, page);
        EXPECT_TRUE(White(Renderer("ButtonLeft")));
        EXPECT_EQ(Grey(Renderer("ButtonRight")), page == 9);
    }
    // Page 9 shows 145 to 160; beyond the book's 151 nothing is ever found.
    for (int k = 1; k <= 16; ++k) {
        // Slot k of page p shows creature 16 * p + k, with pages counted from 0; on page 9 that is
        // 144 + k.
        EXPECT_EQ(DetailOf(k)->NumZorblin(), 144 + k);
        EXPECT_EQ(Slice(k)->SpriteName(), SlicePath(144 + k, 1));
        EXPECT_EQ(White(Slice(k)), 144 + k == 145 || 144 + k == 151) << 144 + k;
    }
    Tap("ButtonRight");  // grey: no page 10
    EXPECT_EQ(pagina->numPagina, 9);
    EXPECT_EQ(book->MaxPagina(), 9);
    for (int page = 8; page >= 0; --page) {
        Tap("ButtonLeft");
        EXPECT_EQ(pagina->numPagina, page);
        EXPECT_TRUE(White(Renderer("ButtonRight")));
        EXPECT_EQ(Grey(Renderer("ButtonLeft")), page == 0);
    }
    Tap("ButtonLeft");
    EXPECT_EQ(pagina->numPagina, 0);
    EXPECT_EQ(DetailOf(1)->NumZorblin(), 1);
}

TEST_F(Book, EachEditionsBookCoversItsOwnCreatures) {
    struct Case {
        const char* edition;
        // With 16 slots to a page and pages counted from 0, the last page is (creatures - 1) / 16
        // in whole numbers: 150 / 16 = 9 and 249 / 16 = 15.
        int maxPagina, qtdCharacters;
    } cases[] = {{"quorvia", 9, 151}, {"quorvia-g2", 15, 250}, {"vexlo", 9, 151}, {"drumlet", 9, 151}};
    for (const Case& c : cases) {
        for (int n : {151, 152, 250, 251}) store.SetString(keys::Zorblin(n), "true");
        Almanix* book = Open(c.edition);
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->MaxPagina(), c.maxPagina) << c.edition;
        EXPECT_EQ(book->QtdCharacters(), c.qtdCharacters) << c.edition;
        // The same four keys are stored for every edition, so a differing answer comes from the
        // edition's creature count. 152 and 250 count as found only where the book holds 250
        // creatures.
        EXPECT_EQ(book->Found(152), c.qtdCharacters >= 152) << c.edition;
        EXPECT_EQ(book->Found(250), c.qtdCharacters >= 250) << c.edition;
        EXPECT_FALSE(book->Found(251)) << c.edition;
    }
}

TEST_F(Book, QuorviaG2sLastPageShowsCreature250AndNothingPastTheLastCreature) {
    store.SetString(keys::Zorblin(250), "true");
    store.SetString(keys::Zorblin(251), "true");
    Open("quorvia-g2");
    FadeIn();
    for (int page = 1; page <= 15; ++page) Tap("ButtonRight");
    EXPECT_TRUE(Grey(Renderer("ButtonRight")));
    // Fifteen taps lead to page 15, where slot 10 holds 15 * 16 + 10 = 250.
    EXPECT_EQ(DetailOf(10)->NumZorblin(), 250);
    EXPECT_TRUE(White(Slice(10)));
    EXPECT_EQ(Slice(10)->SpriteName(), SlicePath(250, 1));
    EXPECT_EQ(Slice(11)->SpriteName(), SlicePath(251, 1));
    EXPECT_FALSE(White(Slice(11)));  // drawn, never found in this edition
    for (int k = 12; k <= 16; ++k) EXPECT_EQ(Slice(k)->sprite, nullptr) << k;  // 252 ... 256: no creature
}

TEST_F(Book, ThePuzzleEditionsBookHasNoHomeButton) {
    Open("vexlo");
    // Looked up directly, because the fixture's Object() would itself report a failure for a
    // missing object.
    EXPECT_EQ(GameObject::Find("ButtonHome"), nullptr);
    FadeIn();
    EXPECT_TRUE(White(Renderer("ButtonBack")));
}

TEST_F(Book, TheBackButtonReturnsWhereTheBookWasOpenedFromAndTheHomeButtonToTheMenu) {
    struct Case {
        const char* button;
        bool fromMenu;
        const char* scene;
        bool showPanel;
    } cases[] = {{"ButtonBack", true, "Splash", false},
                 {"ButtonBack", false, "Gameplay", true},
                 {"ButtonHome", true, "Splash", false},
                 {"ButtonHome", false, "Splash", false}};
    for (const Case& c : cases) {
        // The store outlives each Open, so flags left by the previous case must go first.
        // ShowSplash is what tells the book that it was opened from the menu.
        store.DeleteKey(keys::ShowPanel);
        store.DeleteKey(keys::ShowSplash);
        if (c.fromMenu) store.SetString(keys::ShowSplash, "true");
        Open();
        FadeIn();
        Tap(c.button);
        EXPECT_TRUE(Grey(Renderer(c.button)));
        Steps(40);  // the closing fade runs in frames of the back and home buttons
        EXPECT_EQ(e->ActiveSceneName(), c.scene) << c.button << " " << c.fromMenu;
        // The flag is used up by either button, also when it was never set; otherwise a later
        // visit from the stage would lead back to the menu.
        EXPECT_FALSE(store.HasKey(keys::ShowSplash)) << c.button;
        if (c.showPanel) {
            // The egg stage took the hand-over: it opens on its stage panel and forgets the flag.
            Steps(5);
            BigEgg* egg = BigEgg::Find();
            ASSERT_NE(egg, nullptr);
            EXPECT_TRUE(egg->PanelVisible());
            EXPECT_FALSE(store.HasKey(keys::ShowPanel));
        }
    }
}

TEST_F(Book, TenSecondsInTheBookAddTenSixtiethsOfAMinute) {
    store.SetFloat(keys::TotalTimeAlmanix, 2.5f);
    store.SetString(keys::ShowSplash, "true");
    Almanix* book = Open();
    // 500 steps of 0.02 s. The step taken inside Open adds at most 0.02 / 60 = 0.0003 minutes,
    // which the tolerance of 0.001 absorbs; leaving out the 0.68 s fade would cost 0.011 minutes
    // and fail.
    Steps(500);  // 10 s
    // Called directly, without button or closing fade. No frame runs afterwards, so the minutes
    // must be stored and the flag deleted within this very call.
    book->ExitBack();
    EXPECT_NEAR(store.GetFloat(keys::TotalTimeAlmanix), 2.5f + 10.0f / 60, 1e-3);
    EXPECT_FALSE(store.HasKey(keys::ShowSplash));
}

TEST_F(Book, TheBooksFadeInAsksForABannerAndAnInterstitialAndStartsItsClock) {
    LocalAdNetwork::Default().SetFill(true);
    Open("quorvia");
    GameManager* gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    // A marker no running clock would give. It must survive the first 30 steps, which end before
    // the fade does, and be replaced once FadeIn has carried the book past step 34.
    gm->horaInicioAlmanix = -1;
    Steps(30);
    EXPECT_EQ(gm->horaInicioAlmanix, -1);
    FadeIn();
    EXPECT_GT(gm->horaInicioAlmanix, 0);
    // One more second for the requested ads to arrive before their state is read.
    Steps(50);
    EXPECT_TRUE(LocalAdNetwork::Default().BannerVisible());
    EXPECT_NE(LocalAdNetwork::Default().Describe().find("interstitial=loaded"), std::string::npos)
        << LocalAdNetwork::Default().Describe();
}

}  // namespace
