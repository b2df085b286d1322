// The mini-game offer and the roulette on the real egg-stage scene: the banner's stay and
// stored keys, the start of each game, the wheel's slot table, the button's timings and a
// whole roulette to its recorded creature and the panel's reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "creature/Zorblin.h"
#include "eggstage/BigEgg.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "roulette/ButtonPlayRoleta.h"
#include "roulette/LedRoleta.h"
#include "roulette/MiniGame.h"
#include "roulette/PanelRoleta.h"
#include "roulette/StarRoleta.h"
#include "roulette/Roleta.h"
#include "roulette/WarningMinigame.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"
#include "support/Taps.h"

using namespace engine;

namespace {

// Each test gets a fresh in-memory store, but within a test the store outlives every Open, so keys
// written in one round are still there in the next. The store and resources are declared before
// the engine, which holds pointers to both, so the engine is destroyed first.
struct Roulette : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    // The stage goes into the store before the scene loads. A call replaces the engine, so object
    // pointers taken from an earlier Open must not be used afterwards.
    BigEgg* Open(int stage, std::uint64_t seed = 1) {
        store.SetInt(keys::NumeroFase, stage);
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        o.seed = seed;
        // Dropping the old engine here keeps two from living at once; the assignment below would
        // build the new one before destroying the old.
        e.reset();
        e = std::make_unique<Engine>(o);
        LocalAdNetwork::Default().SetFill(false);
        EXPECT_TRUE(e->LoadSceneNow("Gameplay"));
        Frames(3);
        return BigEgg::Find();
    }
    void Frames(int n) {
        // Sixty frames make one second, the base for the frame counts in these tests: 60 * 4 + 20
        // is about 4.33 s.
        for (int i = 0; i < n; ++i) e->Frame(1.0 / 60);
    }
    // Runs frames until the condition holds; false when it never did within the limit.
    template <class F>
    bool Until(F done, int limit = 60 * 60) {
        return test::RunUntil(done, limit, [this] { Frames(1); });
    }
    template <class T>
    T* Get(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The offer as the stage makes it at the offered game's egg.
    WarningMinigame* Offer(BigEgg* egg, int game) {
        // The game number has to be in place before StartWarning, after which the store is
        // expected to hold it as the last mini-game.
        egg->numMinigame = game;
        egg->warningOnScreen = true;
        egg->miniGame->SetActive(true);
        egg->warningMinigame->SetActive(true);
        auto* w = egg->warningMinigame->GetComponent<WarningMinigame>();
        w->StartWarning();
        return w;
    }
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
};

// Slots are 45 degrees wide and centred on multiples of 45, and a border belongs to the slot above
// it: 22.4 gives 1, 22.5 gives 2. Slot 1 spans the wrap, from 337.5 up to 22.5, so 360 gives 1 as
// well. The borders are exact in a float, so they can be tested directly.
TEST(RouletteWheel, TheSlotUnderThePointerFollowsTheWheelsAngle) {
    struct Case {
        float theta;
        int slot;
    } cases[] = {{0, 1},      {22.4f, 1},  {22.5f, 2},  {67.4f, 2},  {67.5f, 3},  {112.5f, 4}, {157.5f, 5},
                 {202.4f, 5}, {202.5f, 6}, {247.5f, 7}, {292.4f, 7}, {292.5f, 8}, {337.4f, 8}, {337.5f, 1},
                 {359.9f, 1}, {360, 1}};
    for (const Case& c : cases) EXPECT_EQ(Roleta::SlotAt(c.theta), c.slot) << c.theta;
}

TEST_F(Roulette, TheBannerStaysUntilTappedUpToStage7AndLapsesAfterFourSecondsFromStage8) {
    struct Case {
        // The picture is the number in the expected sprite name: game 2 at stage 3 shows 7, hence
        // 000007_05 for the fifth part.
        int stage, game, picture;
        bool lapses;
    } cases[] = {{3, 2, 7, false}, {7, 1, 25, false}, {8, 3, 4, true}, {9, 1, 25, true}};
    for (const Case& c : cases) {
        BigEgg* egg = Open(c.stage);
        ASSERT_NE(egg, nullptr);
        WarningMinigame* w = Offer(egg, c.game);
        EXPECT_EQ(store.GetInt(keys::LastMinigame), c.game);
        EXPECT_EQ(store.GetInt(keys::LastWarningStage), c.stage);
        Frames(60);
        float shownY = egg->warningMinigame->transform().position().y;
        EXPECT_NEAR(shownY, -4.3f, 0.08f) << c.stage;
        auto* part = Get<SpriteRenderer>("ImageMinigame05");
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->SpriteName(), "Sprites/Zorblins/Others/" + std::string(c.picture == 25 ? "000025" : c.picture == 7 ? "000007" : "000004") + "_05");
        // With the first second this makes six, enough for the four-second stay and the slide down
        // to be over.
        Frames(60 * 5);
        EXPECT_EQ(egg->warningOnScreen, !c.lapses) << c.stage;
        // A start time of zero marks a banner that has lapsed; one still waiting for its tap keeps
        // a nonzero time.
        EXPECT_EQ(w->horaStart == 0, c.lapses) << c.stage;
        if (c.lapses) {
            // A lapsed banner takes no tap.
            w->OnMouseDown();
            EXPECT_FALSE(egg->startMinigame);
        }
    }
}

TEST_F(Roulette, ATapWhileTheBannerSlidesDownChangesNothing) {
    // Stage 8 is the first listed case whose banner lapses by itself; at stage 7 it would never
    // slide down untapped.
    BigEgg* egg = Open(8);
    WarningMinigame* w = Offer(egg, 2);
    Frames(60 * 4 + 20);  // the stay is over: it slides down
    ASSERT_TRUE(w->moveDown);
    w->OnMouseDown();
    EXPECT_FALSE(egg->startMinigame);
    EXPECT_FALSE(egg->miniGame->activeSelf() && egg->miniGame->GetComponent<MiniGame>()->move);
}

TEST_F(Roulette, TheAnnouncementStartsEachGameTwoSecondsAfterItArrives) {
    for (int game : {1, 2, 3, 4}) {
        BigEgg* egg = Open(3);
        Offer(egg, game);
        Frames(40);
        egg->warningMinigame->GetComponent<WarningMinigame>()->OnMouseDown();
        EXPECT_TRUE(egg->startMinigame);
        EXPECT_TRUE(egg->panelRoleta->activeSelf());  // enabled for every game
        // Of these two seconds 0.5 go to the rise, leaving 1.5 of the wait. The 40 frames further
        // on bring the total to 2.67 s, past the 2.5 s at which the game starts.
        Frames(60 * 2);                              // risen (0.5 s), not yet 2 s there
        EXPECT_FALSE(egg->startRoleta || egg->openPuzzle || egg->openCard || egg->openKnife) << game;
        Frames(40);
        EXPECT_EQ(egg->startRoleta, game == 1);
        EXPECT_EQ(egg->openPuzzle, game == 2);
        EXPECT_EQ(egg->openCard, game == 3);
        EXPECT_EQ(egg->openKnife, game == 4);
        EXPECT_EQ(store.GetInt(keys::QtdRoletaPlayed), game == 1 ? 1 : 0);
        if (game == 1) {
            EXPECT_FALSE(egg->startMinigame);
            EXPECT_FALSE(egg->warningMinigame->activeSelf());
            EXPECT_FALSE(egg->warningOnScreen);
            // A zero radius leaves the egg no area to tap while the roulette is up; the old radius
            // is expected back at the reset.
            EXPECT_EQ(egg->GetComponent<CircleCollider2D>()->radius, 0);
        } else {
            EXPECT_TRUE(egg->showPanelBlack);
        }
        // The store is shared by the four rounds, so without this the roulette's count of 1 would
        // still be there when game 2 expects 0.
        store.DeleteKey(keys::QtdRoletaPlayed);
    }
}

TEST_F(Roulette, AWholeRouletteFromTheOfferToTheRecordedCreatureAndTheReset) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        BigEgg* egg = Open(1, seed);
        // Taken before the offer, because starting the roulette sets the radius to 0 and the end
        // of the round compares against this value.
        float radius = egg->GetComponent<CircleCollider2D>()->radius;
        int totalBefore = store.GetInt(keys::TotalZrb);
        Offer(egg, 1);
        Frames(40);
        egg->warningMinigame->GetComponent<WarningMinigame>()->OnMouseDown();
        ASSERT_TRUE(Until([&] { return egg->startRoleta; }));
        auto* panel = Get<PanelRoleta>("PanelRoleta");
        auto* button = Get<ButtonPlayRoleta>("ButtonPlayRoleta");
        auto* wheel = Get<Roleta>("Roleta");
        ASSERT_TRUE(panel && button && wheel);

        // Exactly one very rare creature on the wheel.
        int veryRare = 0;
        for (GameObject* slot : panel->zorblinsRoleta) veryRare += slot->GetComponent<Zorblin>()->EhMuitoRaro() ? 1 : 0;
        EXPECT_EQ(veryRare, 1) << seed;
        EXPECT_EQ(panel->zorblinsRoleta.size(), 8u);

        // No press during the parade, nor in the second after it.
        ASSERT_TRUE(Until([&] { return panel->choosedZorblins; }));
        button->OnMouseDown();
        EXPECT_FALSE(panel->girarRoleta);
        // Fifty frames are 0.83 s, still inside the second in which the button stays dimmed; it
        // must then arm within 60 more.
        Frames(50);
        button->OnMouseDown();
        EXPECT_FALSE(panel->girarRoleta);
        ASSERT_TRUE(Until([&] { return button->Enabled(); }, 60));

        button->OnMouseDown();  // play
        EXPECT_TRUE(panel->girarRoleta && panel->acelerar);
        EXPECT_EQ(panel->levelStars, 2);
        button->OnMouseDown();  // dimmed: nothing
        EXPECT_EQ(button->horaClickStop, 0);
        ASSERT_TRUE(Until([&] { return !panel->acelerar; }));
        Frames(60 * 4);  // steady, stop not armed yet
        EXPECT_FALSE(button->Enabled());
        // Together with the four seconds above, this places the arming of the stop between 4 and
        // 5.5 s after the acceleration ends.
        ASSERT_TRUE(Until([&] { return button->Enabled(); }, 90));

        button->OnMouseDown();  // stop
        // The stop does not act at once: a delay of 2 to 5.5 s is drawn at the press. Both values
        // are kept to show that a second press neither restarts the wait nor draws again.
        float pending = button->horaClickStop, drawn = button->tempoIniStop;
        EXPECT_GT(pending, 0);
        EXPECT_GE(drawn, 2.0f);
        EXPECT_LE(drawn, 5.5f);
        button->OnMouseDown();  // a second stop changes nothing
        EXPECT_EQ(button->horaClickStop, pending);
        EXPECT_EQ(button->tempoIniStop, drawn);

        ASSERT_TRUE(Until([&] { return store.GetInt(keys::QtdRoletaWin) == 1; }));
        // The winner is worked out independently from the angle the wheel shows, then compared
        // with the wheel's own result. An angle of 100 lies in slot 3, so the creature is read
        // from ZorblinGrupoRoleta3.
        float theta = wheel->transform().eulerAngles().z;
        std::string won = "ZorblinGrupoRoleta" + std::to_string(Roleta::SlotAt(theta));
        int number = GameObject::Find(won)->GetComponent<Zorblin>()->numZorblin;
        EXPECT_EQ(wheel->numZorblin, number);
        EXPECT_LE(panel->aceleracao, 0);
        EXPECT_EQ(store.GetInt(keys::TotalZrb), totalBefore);  // recorded when shown, not before

        ASSERT_TRUE(Until([&] { return store.GetInt(keys::TotalZrb) == totalBefore + 1; }));
        EXPECT_EQ(store.GetString(std::to_string(number)), "true");
        EXPECT_EQ(store.GetInt("QTD" + std::to_string(number)), 1);
        for (LedRoleta* led : {Get<LedRoleta>("Led01"), Get<LedRoleta>("Led16")}) EXPECT_FALSE(led && led->Lit());

        float angle = wheel->angle;
        ASSERT_TRUE(Until([&] { return !egg->startRoleta; }));
        EXPECT_FALSE(egg->panelRoleta->activeSelf());
        EXPECT_EQ(egg->GetComponent<CircleCollider2D>()->radius, radius);
        EXPECT_EQ(wheel->angle, angle);  // carried over; only the shown rotation is reset
        EXPECT_EQ(wheel->transform().eulerAngles().z, 0);
        EXPECT_EQ(panel->lastNumZorblin, -1);
        EXPECT_EQ(panel->levelStars, 1);
        EXPECT_GT(store.GetFloat(keys::TotalTimeRoleta), 0);
        EXPECT_GT(egg->transform().position().y, -5);  // back in view
        // Left at 1, this count would satisfy the wait for a win in the next seed's round before
        // its wheel had stopped. The creature total is not cleared, which is why each round
        // compares it with its own starting value.
        store.DeleteKey(keys::QtdRoletaWin);
    }
}

TEST_F(Roulette, TheDarkSpotRunsFromLed16DownToLed01AndRestartsFromPastSchedulesWithEveryLightLit) {
    BigEgg* egg = Open(1);
    egg->EnablePanelRoleta(true);
    Frames(2);
    std::vector<LedRoleta*> leds;
    for (int i = 1; i <= 16; ++i) {
        leds.push_back(Get<LedRoleta>((i < 10 ? "Led0" : "Led") + std::to_string(i)));
        ASSERT_NE(leds.back(), nullptr) << i;
    }
    auto dark = [&] {
        std::vector<int> out;
        for (int i = 0; i < 16; ++i)
            if (!leds[static_cast<std::size_t>(i)]->Lit()) out.push_back(i + 1);
        return out;
    };
    // Over two runs (1.6 s each) the lights go dark one after another, 16 ... 1, each
    // handing over to the next (at most a frame's overlap).
    std::vector<int> order, before;
    // At 1.6 s a run, each light has about 0.1 s, or six frames. The 200 frames last 3.33 s,
    // slightly more than two runs.
    for (int f = 0; f < 200; ++f) {
        Frames(1);
        std::vector<int> d = dark();
        ASSERT_LE(d.size(), 2u) << f;
        // A light is noted only in the frame it goes dark: if 16 was dark before and now 15 and 16
        // are, just 15 is added.
        for (int n : d)
            if (std::find(before.begin(), before.end(), n) == before.end()) order.push_back(n);
        before = d;
    }
    // Seventeen entries guarantee that the sequence contains a step from light 1 back to 16,
    // whichever light came first.
    ASSERT_GE(order.size(), 17u);
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(order[i + 1], order[i] == 1 ? 16 : order[i] - 1) << i;

    // The ring blinks for a while (lit, no spot), then the spot resumes from schedules in the
    // past: every light ends the frame lit and a new run starts at once.
    auto* panel = Get<PanelRoleta>("PanelRoleta");
    panel->piscarLeds = true;
    // Blinking for 3.33 s outlasts a whole 1.6 s run, so the lights' scheduled times have passed
    // when the spot resumes.
    Frames(200);
    EXPECT_TRUE(dark().empty());
    panel->piscarLeds = false;
    Frames(1);
    EXPECT_TRUE(dark().empty());
    Frames(3);
    EXPECT_EQ(dark(), std::vector<int>{16});
    panel->apagarLeds = true;
    Frames(1);
    EXPECT_EQ(dark().size(), 16u);
}


TEST_F(Roulette, ALooseStarDriftsFromThePlayButtonBiggerAndFasterFromThePressOfPlay) {
    BigEgg* egg = Open(1);
    egg->EnablePanelRoleta(true);
    Frames(2);
    auto* panel = Get<PanelRoleta>("PanelRoleta");
    GameObject* button = GameObject::Find("ButtonPlayRoleta");
    ASSERT_TRUE(panel && button);
    struct Case {
        int level;
        float reach;
        std::vector<float> scales;
    } cases[] = {{1, 0.02f, {0.0018f, 0.0009f}}, {2, 0.05f, {0.003f, 0.0032f, 0.0018f, 0.0009f}}};
    for (const Case& c : cases) {
        // The level must be set before the stars are made: they are checked with no frame in
        // between, so their values come from the level at creation.
        panel->levelStars = c.level;
        for (int i = 0; i < 20; ++i) {
            GameObject* o = Instantiate(LoadPrefab("Prefabs/StarRoleta"));
            ASSERT_NE(o, nullptr);
            auto* star = o->GetComponent<StarRoleta>();
            EXPECT_EQ(o->transform().parent(), &GameObject::Find("StarsRoleta")->transform());
            EXPECT_LE(std::fabs(star->x), c.reach);
            EXPECT_LE(std::fabs(star->y), c.reach);
            // At least one of the two must exceed 0.01 in size: 0.005 with 0.015 passes, 0.005
            // with 0.008 does not.
            EXPECT_TRUE(std::fabs(star->x) > 0.01f || std::fabs(star->y) > 0.01f);
            EXPECT_GE(star->fatorAngle, 2.0f);
            EXPECT_LE(star->fatorAngle, 6.0f);
            float scale = o->transform().localScale().x;
            // The comparison is exact, so a scale must be one of the listed floats itself, not a
            // value computed close to it.
            EXPECT_NE(std::find(c.scales.begin(), c.scales.end(), scale), c.scales.end()) << scale;
            EXPECT_EQ(o->transform().position().x, button->transform().position().x);
        }
    }
    // Every star still there goes when the panel clears them.
    Frames(1);
    panel->ClearLostStars();
    Frames(1);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("StarRoleta").empty());
}

}  // namespace
