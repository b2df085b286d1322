// The detail view on the real book: what opens, the found counter's digits, the growth, the
// voice with its lopsided rocking, the shrink back into the exact slot with the buttons as
// they were, and the book's interstitial on closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "collection/BookWorld.h"
#include "collection/Led.h"
#include "creature/StageNumbers.h"

using namespace engine;

namespace {

struct DetailView : BookWorld {
    int Digit(int place) { return Object("ContNumber" + std::to_string(place))->GetComponent<StageNumbers>()->numeroEscolhido; }
    // Opens slot k and waits for the growth to end (1.75 / 0.01 steps from 0.48 ... ).
    void OpenAndGrow(int k) {
        Tap(Slot(k));
        Steps(140);
    }
    // Open, speak, close and wait for the shrink.
    void Cycle(int k) {
        OpenAndGrow(k);
        Tap(Slot(k));
        Steps(80);
        Tap(Slot(k));
        Steps(200);  // the rocking ends 2 s after the voice, then the shrink
    }
};

TEST_F(DetailView, ASilhouetteDoesNotOpen) {
    store.SetString(keys::Zorblin(2), "true");
    Open();
    FadeIn();
    Tap(Slot(1));
    Steps(20);
    EXPECT_FALSE(DetailOf(1)->maximized);
    EXPECT_FALSE(store.HasKey(keys::OpenedAlmanix));
    EXPECT_EQ(Slot(1)->transform().localScale().x, 0.48f);
    Tap(Slot(2));
    EXPECT_TRUE(DetailOf(2)->maximized);
    EXPECT_EQ(store.GetInt(keys::OpenedAlmanix), 1);
}

TEST_F(DetailView, TheCounterShowsHowOftenTheCreatureWasFoundOnFivePlacesNeverCut) {
    struct Case {
        int found;
        int digits[5];  // units first; -1 blank
    } cases[] = {{7, {7, -1, -1, -1, -1}},   {10, {0, 1, -1, -1, -1}},  {100, {0, 0, 1, -1, -1}},
                 {1234, {4, 3, 2, 1, -1}},   {12345, {5, 4, 3, 2, 1}},  {99999, {9, 9, 9, 9, 9}},
                 {123456, {9, 9, 9, 9, 9}},  {0, {0, -1, -1, -1, -1}}};
    for (const Case& c : cases) {
        store.SetString(keys::Zorblin(3), "true");
        store.SetInt(keys::QtdZorblin(3), c.found);
        Open();
        FadeIn();
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(Digit(p), -1);
        Tap(Slot(3));
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(Digit(p), c.digits[p - 1]) << c.found << " place " << p;
        Steps(2);
        EXPECT_EQ(Renderer("ContNumber1")->SpriteName(), "Sprites/Numbers/" + std::to_string(c.digits[0]));
        EXPECT_EQ(Renderer("ContNumber5")->sprite == nullptr, c.digits[4] == -1);
    }
}

TEST_F(DetailView, OpeningGrowsTheCreatureInTheMiddleWithItsNameAndGreysEveryButton) {
    store.SetString(keys::Zorblin(7), "true");
    Open();
    FadeIn();
    Tap(Slot(7));
    EXPECT_EQ(Slot(7)->transform().position(), Vector3(0, 0.35f, 0));
    EXPECT_EQ(Renderer("Nomes")->SpriteName(), "Sprites/Names/000007");
    EXPECT_EQ(Renderer("Nomes")->sortingLayerName, "PanelBlack");
    for (const char* b : {"ButtonLeft", "ButtonRight", "ButtonBack", "ButtonHome"}) EXPECT_TRUE(Grey(Renderer(b))) << b;
    for (int k : {1, 6, 8, 16})
        EXPECT_GT(Slot(k)->transform().position().x, 150) << k;  // the others step aside
    // While it grows a tap does not make it speak.
    Steps(10);
    Tap(Slot(7));
    EXPECT_FALSE(DetailOf(7)->alreadySpeaked);
    Steps(140);
    EXPECT_NEAR(Slot(7)->transform().localScale().x, 3.5f * 0.48f, 0.011f);
    EXPECT_FALSE(DetailOf(7)->maximizing);
    // The light blinks: lit, then dark 0.4 s later.
    auto* led = Renderer("Led");
    bool sawLit = false, sawDark = false;
    for (int i = 0; i < 45; ++i) {
        Steps(1);
        (led->sortingLayerName == "ItemsAlmanix" ? sawLit : sawDark) = true;
    }
    EXPECT_TRUE(sawLit && sawDark);
    // The pause buttons stay grey: the book cannot be left while the view is open.
    Tap("ButtonBack");
    Steps(40);
    EXPECT_EQ(e->ActiveSceneName(), "Almanix");
}

TEST_F(DetailView, TheVoiceRocksTheCreatureFromJustAboveThreeDegreesToJustBelowMinusTwo) {
    store.SetString(keys::Zorblin(5), "true");
    Open();
    FadeIn();
    OpenAndGrow(5);
    Tap(Slot(5));
    EXPECT_TRUE(DetailOf(5)->alreadySpeaked);
    EXPECT_EQ(store.GetInt(keys::QtdOpenItemCollection), 1);
    float highest = 0, lowest = 0;
    int firstLow = -1, peak = -1;
    for (int i = 0; i < 110; ++i) {
        Steps(1);
        float a = DetailOf(5)->angle;
        if (a > highest) highest = a, peak = i;
        if (a < lowest) lowest = a;
        if (a < 0 && firstLow < 0) firstLow = i;
    }
    EXPECT_GT(highest, 3);
    EXPECT_LE(highest, 3.2f);
    EXPECT_LT(lowest, -2);
    EXPECT_GE(lowest, -2.21f);
    EXPECT_LT(peak, firstLow);  // up first
    EXPECT_FALSE(DetailOf(5)->shake);  // over 1 s after the voice with tempoVoice 1
}

TEST_F(DetailView, ClosingPutsTheSlotBackExactlyAndTheButtonsAsTheyWere) {
    for (int n : {17, 20}) store.SetString(keys::Zorblin(n), "true");
    Open();
    FadeIn();
    Tap("ButtonRight");  // page 1: both arrows white
    std::vector<Vector3> places, scales;
    for (int k = 1; k <= 16; ++k) places.push_back(Slot(k)->transform().position()), scales.push_back(Slot(k)->transform().localScale());
    Cycle(4);  // creature 20
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(Slot(k)->transform().position(), places[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(Slot(k)->transform().localScale(), scales[static_cast<std::size_t>(k - 1)]) << k;
    }
    EXPECT_EQ(Slot(4)->transform().eulerAngles().z, 0);
    EXPECT_FALSE(DetailOf(4)->maximized);
    for (const char* b : {"ButtonLeft", "ButtonRight", "ButtonBack", "ButtonHome"}) EXPECT_TRUE(White(Renderer(b))) << b;
    EXPECT_EQ(Renderer("Nomes")->sortingLayerName, "Default");
    EXPECT_EQ(Renderer("Led")->sortingLayerName, "Default");
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(Digit(p), -1);
    // Opened on page 0, the left arrow stays grey after closing.
    Tap("ButtonLeft");
    store.SetString(keys::Zorblin(1), "true");
    Open();
    FadeIn();
    Cycle(1);
    EXPECT_TRUE(Grey(Renderer("ButtonLeft")));
    EXPECT_TRUE(White(Renderer("ButtonRight")));
}

TEST_F(DetailView, TheFourthCreatureClosedShowsTheInterstitialAndNoneBefore) {
    LocalAdNetwork::Default().SetFill(true);
    LocalAdNetwork::Default().SetLatency(0.1);
    for (int n = 1; n <= 5; ++n) store.SetString(keys::Zorblin(n), "true");
    Open("quorvia");
    FadeIn();
    Steps(20);
    for (int k = 1; k <= 3; ++k) {
        Cycle(k);
        EXPECT_EQ(store.GetInt(keys::QtdInterstitialTotal), 0) << k;
        EXPECT_EQ(store.GetInt(keys::OpenedAlmanix), k);
    }
    OpenAndGrow(4);
    Tap(Slot(4));
    Steps(80);
    Tap(Slot(4));
    EXPECT_EQ(store.GetInt(keys::QtdInterstitialTotal), 1);
    EXPECT_EQ(store.GetInt(keys::OpenedAlmanix), 0);
    EXPECT_EQ(GameManager::instance->tempoAlmanix, 0);
    EXPECT_TRUE(LocalAdNetwork::Default().Close());
    // A tap while it shrinks runs the rule no second time.
    Steps(5);
    Tap(Slot(4));
    Steps(200);
    EXPECT_FALSE(DetailOf(4)->maximized);
    EXPECT_EQ(store.GetInt(keys::QtdInterstitialTotal), 1);
    EXPECT_EQ(store.GetInt(keys::OpenedAlmanix), 0);
}

TEST_F(DetailView, FiveMinutesInTheBookShowTheInterstitialOnTheNextClosing) {
    LocalAdNetwork::Default().SetFill(true);
    LocalAdNetwork::Default().SetLatency(0.1);
    store.SetString(keys::Zorblin(9), "true");
    Open("quorvia");
    FadeIn();
    Steps(20);
    GameManager* gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    // Closed within the first five minutes: none.
    Cycle(9);
    EXPECT_EQ(store.GetInt(keys::QtdInterstitialTotal), 0);
    // The clock restarts at every read over 5 s: only 300 s since the last read count.
    gm->horaInicioAlmanix = Time::time() - 301;
    OpenAndGrow(9);
    Tap(Slot(9));
    Steps(80);
    Tap(Slot(9));
    EXPECT_EQ(store.GetInt(keys::QtdInterstitialTotal), 1);
    EXPECT_EQ(gm->tempoAlmanix, 0);
    EXPECT_EQ(store.GetInt(keys::OpenedAlmanix), 2);  // not the count's turn
    LocalAdNetwork::Default().Close();
}

// A creature opened while the book still fades in: the fade's end leaves the way out grey, so
// neither back nor home leaves with the view open; closing the view gives them back.
TEST_F(DetailView, ACreatureOpenedDuringTheFadeInKeepsBackAndHomeGrey) {
    store.SetString(keys::Zorblin(3), "true");
    Open();
    Steps(5);
    Tap(Slot(3));
    ASSERT_TRUE(DetailOf(3)->maximized);
    FadeIn();
    for (const char* b : {"ButtonBack", "ButtonHome"}) EXPECT_TRUE(Grey(Renderer(b))) << b;
    for (const char* b : {"ButtonBack", "ButtonHome"}) Tap(b);
    Steps(60);
    EXPECT_EQ(e->ActiveSceneName(), "Almanix");
    Steps(100);
    Tap(Slot(3));
    Steps(80);
    Tap(Slot(3));
    Steps(200);
    ASSERT_FALSE(DetailOf(3)->maximized);
    for (const char* b : {"ButtonBack", "ButtonHome"}) EXPECT_TRUE(White(Renderer(b))) << b;
}

}  // namespace
