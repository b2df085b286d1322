// The picture puzzle on its real scene, played by presses as a player would: the dimmed
// phases of the button, the stop in the whole picture's very interval and one tick after it,
// tries and scramble counts by rarity, the intervals by level, the egg edition's fixed level,
// and the records and hand-overs at the end of a game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creature/Zorblin.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "puzzle/ButtonPlayPuzzle.h"
#include "puzzle/ButtonRestartPuzzle.h"
#include "puzzle/Puzzle.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

struct PuzzleScene : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    void TearDown() override {
        e.reset();
        GameManager::SetEditionSettings("");
    }
    // The menu first (the game manager lives from there on), then the puzzle of that edition.
    Puzzle* Open(const std::string& edition, std::uint64_t seed = 1) {
        e.reset();
        GameManager::SetEditionSettings(edition);
        LocalAdNetwork::Default().SetFill(false);
        EngineOptions o;
        o.resources = &resources;
        o.store = ks.get();
        o.seed = seed;
        e = std::make_unique<Engine>(o);
        EXPECT_TRUE(e->LoadSceneNow("Splash"));
        e->Frame(Engine::kFixedStep);
        EXPECT_TRUE(e->LoadSceneNow("Puzzle"));
        Steps(1);
        GameObject* box = GameObject::Find("BoxPuzzle");
        button = Find<ButtonPlayPuzzle>("ButtonPlayPuzzle");
        return box ? box->GetComponent<Puzzle>() : nullptr;
    }
    // The next game's creature: the puzzle edition draws among the three remembered ones.
    void Remember(int number) {
        for (int slot = 1; slot <= 3; ++slot) S().SetInt(keys::LastChoosedZrb(slot), number);
    }
    KeyStore& S() { return *ks; }
    void FreshStore() {
        e.reset();
        ks = std::make_unique<KeyStore>(":memory:");
    }
    template <class T>
    T* Find(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Frames of one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) e->Frame(Engine::kFixedStep);
    }
    template <class F>
    bool StepUntil(F done, int limit = 50 * 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    // Through the fade in and the grow-in, then play, until the stop button is armed.
    void PlayUntilStopArmed(Puzzle* p) {
        ASSERT_TRUE(StepUntil([&] { return !p->showPanelBlack && button->Enabled(); }));
        button->OnMouseDown();
        ASSERT_TRUE(p->startPuzzle);
        ASSERT_TRUE(StepUntil([&] { return button->Enabled(); }, 50 * 4));
    }
    Resources resources{Resources::DefaultRoots()};
    std::unique_ptr<KeyStore> ks = std::make_unique<KeyStore>(":memory:");
    std::unique_ptr<Engine> e;
    ButtonPlayPuzzle* button = nullptr;
};

TEST_F(PuzzleScene, APressOnTheDimmedButtonDoesNothingInEveryPhase) {
    Puzzle* p = Open("vexlo");
    ASSERT_TRUE(p && button);
    // Growing in (and fading in): dimmed.
    EXPECT_FALSE(button->Enabled());
    button->OnMouseDown();
    EXPECT_FALSE(p->startPuzzle);
    ASSERT_TRUE(StepUntil([&] { return button->Enabled(); }));
    button->OnMouseDown();  // play
    ASSERT_TRUE(p->startPuzzle);
    // The three seconds after play: a press does not stop.
    Steps(50 * 2);
    button->OnMouseDown();
    EXPECT_TRUE(p->startPuzzle);
    ASSERT_TRUE(StepUntil([&] { return button->Enabled(); }, 50 * 2));
    ASSERT_TRUE(StepUntil([&] { return !p->imageComplete; }));
    button->OnMouseDown();  // a failed stop
    EXPECT_EQ(p->NumberPuzzle(), 2);
    // The second after it: no new play.
    Steps(40);
    button->OnMouseDown();
    EXPECT_FALSE(p->startPuzzle);
    ASSERT_TRUE(StepUntil([&] { return button->Enabled(); }, 50));
    // Two more failed stops lose the game; after that nothing counts.
    for (int tries = 1; tries >= 0; --tries) {
        button->OnMouseDown();
        ASSERT_TRUE(StepUntil([&] { return button->Enabled(); }, 50 * 4));
        ASSERT_TRUE(StepUntil([&] { return !p->imageComplete; }));
        button->OnMouseDown();
        EXPECT_EQ(p->NumberPuzzle(), tries);
        if (tries > 0) {
            ASSERT_TRUE(StepUntil([&] { return button->Enabled(); }, 60));
        }
    }
    Steps(50 * 3);
    button->OnMouseDown();
    EXPECT_FALSE(p->startPuzzle);
    EXPECT_EQ(p->NumberPuzzle(), 0);
    EXPECT_FALSE(S().HasKey(keys::QtdPuzzleWin));
    EXPECT_FALSE(S().HasKey(keys::NumeroFase));
}

TEST_F(PuzzleScene, AStopInTheWholePicturesLastStepWinsAndOneTickLaterLosesATry) {
    // The same game three times (same seed, same presses): first to measure how many steps
    // the whole picture stands, then a stop in its last step, then a stop one step later.
    int standing = 0;
    for (int run = 0; run < 3; ++run) {
        FreshStore();
        Puzzle* p = Open("vexlo", 7);
        ASSERT_TRUE(p);
        PlayUntilStopArmed(p);
        ASSERT_TRUE(StepUntil([&] { return p->imageComplete; }));
        if (run == 0) {
            while (p->imageComplete) {
                Steps(1);
                ++standing;
            }
            // One interval of 0.6 s and the step that ticks.
            EXPECT_GE(standing, 30);
            EXPECT_LE(standing, 32);
            continue;
        }
        Steps(run == 1 ? standing - 1 : standing);
        EXPECT_EQ(p->imageComplete, run == 1);
        button->OnMouseDown();
        if (run == 1) {
            EXPECT_EQ(S().GetInt(keys::QtdPuzzleWin), 1);
            EXPECT_EQ(S().GetInt(keys::NumeroFase), 2);
            EXPECT_EQ(p->NumberPuzzle(), 3);
            EXPECT_TRUE(p->showEffect);
        } else {
            EXPECT_FALSE(S().HasKey(keys::QtdPuzzleWin));
            EXPECT_EQ(p->NumberPuzzle(), 2);
            EXPECT_FALSE(p->showEffect);
        }
    }
}

TEST_F(PuzzleScene, TriesAndTheScramblesBetweenWholePicturesFollowTheCreaturesRarity) {
    struct Case {
        int creature;
        int tries;
        std::vector<int> scrambles;  // before the first whole pictures
    } cases[] = {
        {10, 3, {15, 14, 14}},         // common
        {1, 3, {15, 14}},              // medium
        {2, 4, {20, 16, 19, 16}},      // rare
        {3, 5, {25, 18, 21, 24, 18}},  // very rare
        {25, 5, {21, 15, 17, 22, 20}}, // special
        {150, 3, {15, 14}},            // legendary
    };
    for (const Case& c : cases) {
        FreshStore();
        Remember(c.creature);
        Puzzle* p = Open("vexlo");
        ASSERT_TRUE(p);
        ASSERT_EQ(p->ZorblinGrupoClass()->numZorblin, c.creature);
        EXPECT_EQ(p->NumberPuzzle(), c.tries) << c.creature;
        for (int n = 0; n <= 5; ++n) {
            auto* digit = Find<SpriteRenderer>("Number" + std::to_string(n));
            ASSERT_NE(digit, nullptr);
            EXPECT_EQ(digit->sortingLayerName, n == c.tries ? "StarRoleta" : "Default") << c.creature << " " << n;
        }
        ASSERT_TRUE(StepUntil([&] { return !p->showPanelBlack && button->Enabled(); }));
        button->OnMouseDown();
        // Count the scramble ticks between whole pictures, from the press of play on.
        std::vector<int> seen;
        int scrambles = 0;
        float lastTick = -1;
        bool whole = p->imageComplete;
        while (seen.size() < c.scrambles.size()) {
            Steps(1);
            if (p->horaShuffle == 0 || p->horaShuffle == lastTick) continue;
            lastTick = p->horaShuffle;
            if (p->imageComplete && !whole) {
                seen.push_back(scrambles);
                scrambles = 0;
            } else if (!p->imageComplete) {
                ++scrambles;
            }
            whole = p->imageComplete;
        }
        EXPECT_EQ(seen, c.scrambles) << c.creature;
    }
}

TEST_F(PuzzleScene, ARewardGameHasNoTriesDigitAndItsWinRaisesTheLevelAndReturnsToTheRewards) {
    S().SetInt(keys::VideoEgg, 100);
    S().SetInt(keys::VideosWatched, 100);
    S().SetInt(keys::NumeroFase, 8);
    Puzzle* p = Open("vexlo");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->NumberPuzzle(), 999);
    EXPECT_TRUE(GameObject::Find("BoxPuzzle")->GetComponent<SpriteRenderer>()->SpriteName() == "Sprites/Puzzle/BoxGold");
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(Find<SpriteRenderer>("Number" + std::to_string(n))->sortingLayerName, "Default");
    EXPECT_EQ(GameObject::Find("LevelObjects"), nullptr);  // hidden in a reward game
    PlayUntilStopArmed(p);
    ASSERT_TRUE(StepUntil([&] { return p->imageComplete; }));
    button->OnMouseDown();
    EXPECT_EQ(S().GetInt(keys::NumeroFase), 9);
    EXPECT_EQ(S().GetInt(keys::LastVideoEgg), 100);
    EXPECT_FALSE(S().HasKey(keys::VideoEgg));
    EXPECT_EQ(S().GetInt(keys::VideosWatched), 0);
    int number = p->ZorblinGrupoClass()->numZorblin;
    EXPECT_EQ(S().GetString(keys::Zorblin(number)), "true");
    EXPECT_EQ(S().GetInt(keys::LastZrbWinned), number);
    ASSERT_TRUE(StepUntil([&] { return p->canRestart; }, 50 * 5));
    Find<ButtonRestartPuzzle>("ButtonRestartPuzzle")->OnMouseDown();
    ASSERT_TRUE(StepUntil([&] { return e->LastSceneRequest() == "Videos"; }, 50 * 2));
}

TEST_F(PuzzleScene, TheRestartPlaysTheNextGameInPlaceWithItsOwnCreatureBoxAndLevel) {
    Remember(25);  // special: the gold box and six stars
    Puzzle* p = Open("vexlo");
    ASSERT_TRUE(p);
    auto* box = GameObject::Find("BoxPuzzle")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(box->SpriteName(), "Sprites/Puzzle/BoxGold");
    ASSERT_NE(GameObject::Find("Stars(Clone)"), nullptr);
    EXPECT_EQ(Find<SpriteRenderer>("Star6")->sortingLayerName, "ZorblinPuzzle");
    PlayUntilStopArmed(p);
    EXPECT_EQ(GameObject::Find("Stars(Clone)"), nullptr);  // hidden while playing
    ASSERT_TRUE(StepUntil([&] { return p->imageComplete; }));
    button->OnMouseDown();
    auto* back = Find<SpriteRenderer>("ButtonBack");
    EXPECT_LT(back->color.r, 1.0f);  // grey until the next game
    EXPECT_NE(GameObject::Find("Stars(Clone)"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return p->canRestart; }, 50 * 5));
    EXPECT_EQ(GameObject::Find("ButtonPlayPuzzle")->transform().position().y, -7);
    Find<ButtonRestartPuzzle>("ButtonRestartPuzzle")->OnMouseDown();
    EXPECT_FALSE(p->canRestart);
    ASSERT_TRUE(StepUntil([&] { return !p->finalize; }, 50 * 2));
    // The next game: level 2, a fresh creature of that level in the plain box, pieces home.
    EXPECT_EQ(p->numeroFase, 2);
    EXPECT_EQ(S().GetInt(keys::QtdPuzzlePlayed), 1);
    EXPECT_EQ(S().GetInt(keys::LastChoosedZrb(1)), p->ZorblinGrupoClass()->numZorblin);
    EXPECT_EQ(box->SpriteName(), "Sprites/Puzzle/Box");
    EXPECT_EQ(GameObject::Find("Stars(Clone)"), nullptr);
    EXPECT_EQ(back->color.r, 1.0f);
    EXPECT_FALSE(p->showEffect);
    EXPECT_EQ(GameObject::Find("ButtonPlayPuzzle")->transform().position().y, p->originalYButtonPlay);
    EXPECT_EQ(p->ZorblinGrupoClass()->transform().eulerAngles().z, 0);
    ASSERT_TRUE(StepUntil([&] { return button->Enabled(); }));  // grown in again
    for (int i = 0; i < 9; ++i) {
        Vector3 at = p->zrbPartes[i]->transform().position();
        EXPECT_NEAR(at.x, p->listPosX[static_cast<std::size_t>(i)], 1e-4);
        EXPECT_NEAR(at.y, p->listPosY[static_cast<std::size_t>(i)], 1e-4);
    }
    EXPECT_EQ(button->spRenderer->SpriteName(), "Sprites/Puzzle/ButtonPlay");
    button->OnMouseDown();
    EXPECT_TRUE(p->startPuzzle);
}

TEST_F(PuzzleScene, TheIntervalFollowsTheLevelAndFromLevel11TheGroup) {
    struct Case {
        int level;
        const char* group;
        float interval;
    } cases[] = {{1, "Especiais", 0.6f},   {3, "Comuns", 0.6f},    {4, "Especiais", 0.5f}, {10, "Comuns", 0.5f},
                 {11, "Comuns", 0.55f},    {11, "Médios", 0.45f},  {12, "Raros", 0.40f},   {99, "Muito Raros", 0.35f},
                 {11, "Especiais", 0.25f}, {11, "Babies", 0.33f},  {11, "", 0.33f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ButtonPlayPuzzle::IntervalFor(c.level, c.group, 0.33f), c.interval) << c.level << c.group;
}

TEST_F(PuzzleScene, TheEggEditionPlaysLevelOneWhateverTheStageAndGoesBackToTheStage) {
    S().SetInt(keys::NumeroFase, 51);
    Puzzle* p = Open("quorvia");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->numeroFase, 1);
    EXPECT_FALSE(GameObject::Find("ButtonBack"));
    EXPECT_FALSE(GameObject::Find("LevelObjects"));
    EXPECT_TRUE(p->ZorblinGrupoClass()->EhMuitoRaro());  // the egg edition's puzzle pool
    PlayUntilStopArmed(p);
    EXPECT_FLOAT_EQ(p->tempoShuffle, 0.6f);
    ASSERT_TRUE(StepUntil([&] { return p->imageComplete; }));
    button->OnMouseDown();
    EXPECT_EQ(S().GetInt(keys::NumeroFase), 51);  // the stage is not the puzzle's
    EXPECT_EQ(S().GetInt(keys::QtdPuzzleWin), 1);
    EXPECT_FALSE(S().HasKey(keys::LastChoosedZrb(1)));
    // It closes by itself 4.5 s after the win and fades into the stage.
    ASSERT_TRUE(StepUntil([&] { return e->LastSceneRequest() == "Gameplay"; }, 50 * 6));
    EXPECT_GT(S().GetFloat(keys::TotalTimePuzzle), 0);
}

}  // namespace
