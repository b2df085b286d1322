// The memory cards on the real "Cards" scene, played by taps on the cards' colliders: the
// level digits, the stages a target needs and its stars, the memorising times, the taps the
// busy board ignores, the first wrong card, the restart button's dead time, the exits and
// the won creature's record in both editions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "cards/ButtonRestartCards.h"
#include "cards/Card.h"
#include "cards/Cards.h"
#include "cards/NumberCards.h"
#include "creature/StageNumbers.h"
#include "creature/Zorblin.h"
#include "creature/ZorblinCatalog.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "support/Taps.h"

using namespace engine;
using ZorblinCatalog::Level;

namespace {

// Plays the card scene from deal to exit in an engine with an in-memory store, looking at the
// board's own fields to know which card to tap. Edition picks the flag set on the GameManager,
// which has to exist before the scene loads. Tests put keys in the store, open a board, let time
// pass by frames and then read the board, the scene's objects and the store again. The store
// belongs to the fixture and not to the engine, so progress carries over when a board is opened
// again or the scene reloads itself.
enum class Edition { Egg, Card };

int FirstOf(Level level) { return ZorblinCatalog::Numbers(level).front(); }

struct CardBoard : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }

    // The scene as the menu or the egg stage leaves it: the game manager already alive.
    Cards* Open(Edition edition, std::uint64_t seed = 1, bool secondGeneration = false) {
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        o.seed = seed;
        e.reset();
        e = std::make_unique<Engine>(o);
        LocalAdNetwork::Default().SetFill(false);
        auto* gm = e->CreateObject("GameManager")->AddComponent<GameManager>();
        gm->drumlet = edition == Edition::Card;
        gm->quorvia = edition == Edition::Egg;
        gm->quorviaG2 = secondGeneration;
        EXPECT_TRUE(e->LoadSceneNow("Cards"));
        Frames(1);
        return Cards::Find();
    }
    // The card edition with its target fixed: every remembered slot holds it.
    Cards* OpenWithTarget(int number, std::uint64_t seed = 1, bool secondGeneration = false) {
        for (int slot = 1; slot <= 3; ++slot) store.SetInt(keys::LastChoosedZrb(slot), number);
        return Open(Edition::Card, seed, secondGeneration);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->Frame(1.0 / 60);
    }
    template <class F>
    bool Until(F done, int limit = 60 * 30) {
        return test::RunUntil(done, limit, [this] { Frames(1); });
    }
    void Tap(GameObject* o) {
        ASSERT_TRUE(test::QueueTap(*e, o));
        Frames(1);
    }
    Card* FirstClosed(Cards* b, bool premium, const Card* except = nullptr) {
        for (Card* c : b->CardsInOrder())
            if (c != except && c->cardSpecial == premium && !c->cardOpened && !c->ShowsFace()) return c;
        return nullptr;
    }
    bool TakesTaps(Cards* b) { return b->playing && b->canClick; }
    // Finds the three premium cards of the current stage, one tap at a time.
    void PlayStage(Cards* b) {
        ASSERT_TRUE(Until([&] { return TakesTaps(b); }));
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(Until([&] { return TakesTaps(b); }));
            Tap(FirstClosed(b, true)->gameObject());
            ASSERT_TRUE(Until([&] { return TakesTaps(b) || b->hourEndStage > 0; }, 120));
        }
    }
    void Win(Cards* b) {
        while (!b->winnedMinigame) {
            PlayStage(b);
            if (::testing::Test::HasFatalFailure()) return;
            Frames(2);
        }
    }
    int Digit(int place) {
        return GameObject::Find("LevelNumber" + std::to_string(place))->GetComponent<StageNumbers>()->numeroEscolhido;
    }

    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    // Declared last so that it is destroyed first: the engine holds pointers to the resources and
    // the store above.
    std::unique_ptr<Engine> e;
};

TEST_F(CardBoard, TheLevelDigitsShowTheStoredLevelRightAfterTheLabel) {
    struct Case {
        int stored;  // -1: no key
        int level;
        int digits[5];  // LevelNumber1 ... 5
        int shiftedPlaces;
    };
    // Five places; a level too long for them shows as the largest they hold.
    const Case cases[] = {
        {-1, 1, {1, -1, -1, -1, -1}, 4},
        {0, 1, {1, -1, -1, -1, -1}, 4},
        {7, 7, {7, -1, -1, -1, -1}, 4},
        {1234, 1234, {4, 3, 2, 1, -1}, 1},
        {56, 56, {6, 5, -1, -1, -1}, 3},
        {12345, 12345, {5, 4, 3, 2, 1}, 0},
        {123456, 123456, {9, 9, 9, 9, 9}, 0},
    };
    const float digitsX = 0.05f;  // the group's place in the scene, for five digits
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored >= 0) store.SetInt(keys::NumeroFase, c.stored);
        else store.DeleteKey(keys::NumeroFase);
        Cards* b = Open(Edition::Card);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->numeroFase, c.level);
        for (int place = 1; place <= 5; ++place) EXPECT_EQ(Digit(place), c.digits[place - 1]) << place;
        // The highest digit shown always stands where LevelNumber5 stands for five digits.
        const float x = GameObject::Find("LevelDigits")->transform().localPosition().x;
        EXPECT_NEAR(x, digitsX - 0.35f * float(c.shiftedPlaces), 1e-4);
    }
}

TEST_F(CardBoard, TheTargetsRarityDecidesTheStagesTheStarsAndThePanel) {
    struct Case {
        Level level;
        int stagesToPlay;
        int starsInFront;
        bool gold;
    };
    const Case cases[] = {
        {Level::Comuns, 3, 0, false},     {Level::Medios, 3, 0, false}, {Level::Raros, 4, 0, false},
        {Level::MuitoRaros, 5, 3, false}, {Level::Baby, 5, 3, false},   {Level::Especiais, 5, 6, true},
        {Level::Lendarios, 5, 0, false},
    };
    for (const Case& c : cases) {
        const int n = FirstOf(c.level);
        SCOPED_TRACE(n);
        // Babies are second-generation creatures: a first-generation board drops them.
        Cards* b = OpenWithTarget(n, 1, c.level == Level::Baby);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Target()->numZorblin, n);
        EXPECT_EQ(b->stagesToWin - b->stagesCompleted, c.stagesToPlay);
        // The marks left show the stages to play.
        EXPECT_EQ(static_cast<int>(GameObject::FindGameObjectsWithTag("Stage").size()), c.stagesToPlay);
        auto* panel = GameObject::Find("PanelCard");
        EXPECT_EQ(panel->GetComponent<SpriteRenderer>()->SpriteName(), c.gold ? "Sprites/Cards/PanelGold" : "Sprites/Cards/PanelBlack");
        EXPECT_FLOAT_EQ(panel->transform().localScale().x, c.gold ? 11.0f : 108.0f);
        ASSERT_TRUE(Until([&] { return b->alreadyShowed; }));
        Frames(1);
        int inFront = 0;
        for (int k = 1; k <= 6; ++k)
            if (GameObject* s = GameObject::Find("Star" + std::to_string(k)))
                inFront += s->GetComponent<SpriteRenderer>()->sortingLayerName == "ZorblinPuzzle";
        EXPECT_EQ(inFront, c.starsInFront);
        EXPECT_EQ(GameObject::Find("Stars(Clone)") != nullptr, c.starsInFront > 0);
        // The stars go with the count-down's last tick.
        ASSERT_TRUE(Until([&] { return b->turningAllCards; }));
        EXPECT_EQ(GameObject::Find("Stars(Clone)"), nullptr);
    }
}

TEST_F(CardBoard, TheMemorisingTimeIsFiveSecondsThenOneLessEveryStage) {
    Cards* b = OpenWithTarget(FirstOf(Level::Comuns));
    ASSERT_NE(b, nullptr);
    std::vector<float> shown, measured;
    while (!b->winnedMinigame) {
        ASSERT_TRUE(Until([&] { return b->hourIniShow > 0; }));
        shown.push_back(b->timeShowingCards);
        // Takes the board's own start time, so the frame in which Until noticed it does not enter
        // the measurement.
        const float from = b->hourIniShow;
        ASSERT_TRUE(Until([&] { return b->turningAllCardsVerse; }));
        measured.push_back(Time::time() - from);
        PlayStage(b);
        ASSERT_FALSE(HasFatalFailure());
        Frames(2);
    }
    // A common target has three stages, which gives 5, 4 and 3 s. The announced times must match
    // exactly; the measured ones may differ by 0.05 s, three frames.
    ASSERT_EQ(shown, (std::vector<float>{5, 4, 3}));
    for (std::size_t i = 0; i < measured.size(); ++i) EXPECT_NEAR(measured[i], shown[i], 0.05f) << i;
}

TEST_F(CardBoard, TapsAreIgnoredWhileTheBoardIsBusy) {
    Cards* b = OpenWithTarget(FirstOf(Level::Comuns));
    ASSERT_NE(b, nullptr);
    // Looks at the whole board, not just the tapped card. turnCard stays false while the board
    // turns its cards together, so a true value here would mean that a tap got through.
    auto noCardTurns = [&](const char* phase) {
        SCOPED_TRACE(phase);
        for (Card* c : b->CardsInOrder()) EXPECT_FALSE(c->turnCard || c->cardOpened) << c->gameObject()->name;
    };
    // Before play: the wait, the count-down, the face-up turn, the memorising, the face-down turn.
    Tap(GameObject::Find("Card1"));
    noCardTurns("waiting");
    ASSERT_TRUE(Until([&] { return b->alreadyShowed; }));
    Frames(30);
    Tap(GameObject::Find("Card2"));
    noCardTurns("count-down");
    ASSERT_TRUE(Until([&] { return b->turningAllCardsFace; }));
    Frames(5);
    Tap(GameObject::Find("Card3"));
    noCardTurns("face-up turn");
    ASSERT_TRUE(Until([&] { return b->hourIniShow > 0; }));
    Frames(30);
    Tap(GameObject::Find("Card4"));
    noCardTurns("memorising");
    ASSERT_TRUE(Until([&] { return b->turningAllCardsVerse; }));
    Frames(5);
    Tap(GameObject::Find("Card5"));
    noCardTurns("face-down turn");

    // In play: a second card while the first still turns, then the open card again.
    ASSERT_TRUE(Until([&] { return TakesTaps(b); }));
    Card* first = FirstClosed(b, true);
    Tap(first->gameObject());
    EXPECT_TRUE(first->turnCard);
    // The first card is still turning and may not count as open yet, so it is passed as the
    // exception; otherwise the search could return it again.
    Card* other = FirstClosed(b, true, first);
    ASSERT_NE(other, nullptr);
    Tap(other->gameObject());
    EXPECT_FALSE(other->turnCard);
    ASSERT_TRUE(Until([&] { return TakesTaps(b); }));
    EXPECT_EQ(b->cardsSpecialRemaining, 2);
    EXPECT_EQ(b->qtdeCardsOpened, 1);
    Tap(first->gameObject());
    EXPECT_FALSE(first->turnCard);
    // A tap on an open card must not lock the board either. The 60 frames after this give a late
    // turn a full second to show up in the counters.
    EXPECT_TRUE(b->canClick);
    Frames(60);
    EXPECT_EQ(b->cardsSpecialRemaining, 2);
    EXPECT_EQ(b->qtdeCardsOpened, 1);
}

TEST_F(CardBoard, TheFirstWrongCardEndsTheGameEvenOnTheLastStage) {
    const int target = FirstOf(Level::Comuns);
    // A level other than the default 1, so the check after the reload can tell a kept level from a
    // reset one.
    store.SetInt(keys::NumeroFase, 4);
    Cards* b = OpenWithTarget(target);
    ASSERT_NE(b, nullptr);
    PlayStage(b);
    PlayStage(b);
    ASSERT_FALSE(HasFatalFailure());
    // A common target has three stages to play, so the count starts at 2; two stages make 4, and
    // the one now on the board is the last.
    ASSERT_EQ(b->stagesCompleted, 4);
    // Two of the last stage's three found, then a plain card.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(Until([&] { return TakesTaps(b); }));
        Tap(FirstClosed(b, true)->gameObject());
    }
    ASSERT_TRUE(Until([&] { return TakesTaps(b); }));
    Card* wrong = FirstClosed(b, false);
    Tap(wrong->gameObject());
    ASSERT_TRUE(Until([&] { return b->hourErro > 0; }, 120));
    EXPECT_FALSE(b->playing);
    EXPECT_TRUE(wrong->ShowsFace());
    // The wrong card turns face up but is not counted as opened, so face and cardOpened must be
    // read separately.
    EXPECT_FALSE(wrong->cardOpened);
    // No tap is taken any more.
    Tap(FirstClosed(b, true)->gameObject());
    // Two of three premium cards were found, so one remains; a tap that still worked would make it
    // 0.
    EXPECT_EQ(b->cardsSpecialRemaining, 1);
    // The board breaks: the header goes and every card falls off the screen.
    ASSERT_TRUE(Until([&] { return b->finishError; }, 200));
    EXPECT_FALSE(GameObject::Find("Lupa"));
    EXPECT_FALSE(GameObject::Find("ButtonBack"));
    Frames(150);
    for (Card* c : b->CardsInOrder()) {
        EXPECT_EQ(c->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Dynamic);
        EXPECT_LT(c->transform().position().y, -7.0f) << c->gameObject()->name;
    }
    EXPECT_FALSE(b->winnedMinigame);
    // The scene loads itself again for another attempt at the same level.
    ASSERT_TRUE(Until([&] { return store.GetInt(keys::QtdCardsPlayed) == 2; }, 300));
    EXPECT_EQ(store.GetInt(keys::NumeroFase), 4);
    // A lost game keeps the remembered target and the level, so the next attempt is for the same
    // creature. The key named by the creature's bare number is written on a win and must be absent
    // here.
    EXPECT_EQ(store.GetInt(keys::LastChoosedZrb(1)), target);
    EXPECT_FALSE(store.HasKey(keys::QtdCardsWin));
    EXPECT_FALSE(store.HasKey(std::to_string(target)));
}

TEST_F(CardBoard, TheRestartButtonIsDeadUntilTheWonCreatureHasSpoken) {
    const int target = FirstOf(Level::Comuns);
    store.SetInt(keys::NumeroFase, 2);
    Cards* b = OpenWithTarget(target);
    ASSERT_NE(b, nullptr);
    GameObject* restart = GameObject::Find("ButtonRestartCards");
    auto* collider = restart->GetComponent<Collider2D>();
    // Parked above the view from the start: no finger reaches it.
    EXPECT_FLOAT_EQ(collider->offset.y, ButtonRestartCards::kOffsetParked);
    EXPECT_GT(collider->Shape().min.y, 6.4f);
    Win(b);
    ASSERT_FALSE(HasFatalFailure());
    // The won creature's record, card edition.
    EXPECT_EQ(store.GetString(std::to_string(target)), "true");
    EXPECT_EQ(store.GetInt(keys::QtdZorblin(target)), 1);
    EXPECT_EQ(store.GetInt(keys::TotalZrb), 1);
    EXPECT_EQ(store.GetInt(keys::QtdCardsWin), 1);
    EXPECT_EQ(store.GetInt(keys::LastZrbWinned), target);
    EXPECT_EQ(store.GetInt(keys::NumeroFase), 3);
    // The win clears the slots that a lost game keeps, so the next level is not tied to the
    // creature just won.
    for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(store.HasKey(keys::LastChoosedZrb(slot)));
    // The closing zoom ends exactly: the cards at nothing, the creature in the middle, the
    // name plate below it.
    GameObject* nomes = GameObject::Find("Nomes");
    ASSERT_TRUE(Until([&] { return b->hourExit > 0; }, 60 * 6));
    const float spoken = Time::time();
    // Exact comparison on purpose: the zoom must set its end values and not stop one frame short
    // of them.
    EXPECT_EQ(GameObject::Find("Card7")->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(nomes->transform().position().y, -2.69f);
    EXPECT_EQ(nomes->transform().localScale().x, 1.0f);
    GameObject* figure = GameObject::Find("ZorblinCardGrupo");
    EXPECT_EQ(figure->transform().position().x, 0.0f);
    EXPECT_EQ(figure->transform().localScale().x, 1.0f);
    EXPECT_TRUE(b->showEffect);
    EXPECT_EQ(GameObject::Find("EffectCard")->GetComponent<SpriteRenderer>()->sortingLayerName, "Effect");
    // 4 s after the name plate has grown the button takes taps, not before.
    ASSERT_TRUE(Until([&] { return Time::time() - spoken > 3.8f; }));
    EXPECT_FLOAT_EQ(collider->offset.y, ButtonRestartCards::kOffsetParked);
    // The wait above ends just past 3.8 s with the collider still parked; it then has 30 frames,
    // half a second, to drop into place, and the time is checked to 0.05 s.
    ASSERT_TRUE(Until([&] { return collider->offset.y == ButtonRestartCards::kOffsetInPlace; }, 30));
    EXPECT_NEAR(Time::time() - spoken, 4.0f, 0.05f);
    Tap(restart);
    EXPECT_TRUE(b->Finalize());
    // A second tap while the screen fades out changes nothing.
    const float alpha = GameObject::Find("PanelBlack")->GetComponent<SpriteRenderer>()->color.a;
    Tap(restart);
    // Tap runs one frame, in which the fade must go on darkening. A second tap that started the
    // exit anew would set the alpha back.
    EXPECT_GT(GameObject::Find("PanelBlack")->GetComponent<SpriteRenderer>()->color.a, alpha);
    EXPECT_EQ(b->hourExit, 0.0f);
    // The next level's board.
    ASSERT_TRUE(Until([&] { return store.GetInt(keys::QtdCardsPlayed) == 2; }, 60));
    EXPECT_EQ(Cards::Find()->numeroFase, 3);
}

TEST_F(CardBoard, TheEggEditionRecordsTheCreatureLikeAnEggsAndGoesBackToTheStage) {
    store.SetInt(keys::NumeroFase, 3);
    Cards* b = Open(Edition::Egg, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(GameObject::Find("ButtonBack"));
    EXPECT_FALSE(GameObject::Find("LevelObjects"));
    EXPECT_FALSE(GameObject::Find("ProgressBar"));
    // The stored level is 3 but the egg edition plays as level 1, and after the win the store
    // still holds 3: this edition neither uses nor raises the level.
    EXPECT_EQ(b->numeroFase, 1);
    const int target = b->Target()->numZorblin;
    // The egg game's card pool: rare, very rare or baby.
    EXPECT_TRUE(ZorblinCatalog::IsIn(Level::Raros, target) || ZorblinCatalog::IsIn(Level::MuitoRaros, target) ||
                ZorblinCatalog::IsIn(Level::Baby, target));
    Win(b);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(store.GetString(std::to_string(target)), "true");
    EXPECT_EQ(store.GetInt(keys::QtdZorblin(target)), 1);
    EXPECT_EQ(store.GetInt(keys::TotalZrb), 1);
    EXPECT_EQ(store.GetInt(keys::QtdCardsWin), 1);
    EXPECT_EQ(store.GetInt(keys::NumeroFase), 3);
    // These two keys belong to the card edition's record; the counts checked above are written in
    // both editions.
    EXPECT_FALSE(store.HasKey(keys::LastZrbWinned));
    EXPECT_FALSE(store.HasKey(keys::LastChoosedZrb(1)));
    GameObject* restart = GameObject::Find("ButtonRestartCards");
    ASSERT_TRUE(Until([&] { return restart->GetComponent<ButtonRestartCards>()->TakesTaps(); }, 60 * 10));
    Tap(restart);
    // Compares the name of the scene last asked for, so the check rests on the request and not on
    // the next scene's contents.
    ASSERT_TRUE(Until([&] { return e->LastSceneRequest() == "Gameplay"; }, 60));
    EXPECT_GT(store.GetFloat(keys::TotalTimeCards), 0.3f);
}

TEST_F(CardBoard, TheBackButtonLeavesForTheRewardsSceneOnlyInARewardGame) {
    struct Case {
        int videoEgg;
        const char* scene;
    };
    // The stored VideoEgg value alone decides: 0 is an ordinary game that shows its level and
    // leaves for Splash, 15 is a reward game that leaves for Videos.
    for (const Case& c : {Case{0, "Splash"}, Case{15, "Videos"}}) {
        SCOPED_TRACE(c.videoEgg);
        store.SetInt(keys::VideoEgg, c.videoEgg);
        store.SetInt(keys::NumeroFase, 9);
        Cards* b = Open(Edition::Card);
        ASSERT_NE(b, nullptr);
        // A reward game shows no level.
        EXPECT_EQ(GameObject::Find("LevelObjects") != nullptr, c.videoEgg == 0);
        Frames(150);
        Tap(GameObject::Find("ButtonBack"));
        EXPECT_TRUE(Until([&] { return e->LastSceneRequest() == c.scene; }, 120));
    }
}

TEST_F(CardBoard, APlainCardNeverShowsTheTarget) {
    // A baby target (second generation): the level exclusions alone would admit it.
    const int baby = FirstOf(Level::Baby);
    Cards* b = OpenWithTarget(baby, 3, true);
    ASSERT_NE(b, nullptr);
    // The deal is random, so one good board proves little. Dealing 40 times on the same board
    // makes a plain card with the target's figure likely to turn up if the exclusion fails.
    for (int deal = 0; deal < 40; ++deal) {
        b->SortCharacters();
        int premium = 0;
        for (Card* c : b->CardsInOrder()) {
            // Reads the number from the creature behind the card, which is what a player would
            // see, not from the card's own flag.
            const int shown = c->Zrb()->GetComponent<Zorblin>()->numZorblin;
            if (c->cardSpecial) {
                ++premium;
                EXPECT_EQ(shown, baby);
            } else {
                EXPECT_NE(shown, baby) << c->gameObject()->name;
            }
        }
        EXPECT_EQ(premium, 3);
    }
}

TEST_F(CardBoard, TheCardsLeftDigitShowsOnlyZeroToThree) {
    Cards* b = Open(Edition::Card);
    ASSERT_NE(b, nullptr);
    auto* number = GameObject::Find("Number")->GetComponent<NumberCards>();
    auto sprite = [&] { return number->GetComponent<SpriteRenderer>()->SpriteName(); };
    number->SetNumberValue(2);
    EXPECT_EQ(sprite(), "Sprites/Cards/Left2");
    // Values just above, below and far outside the range leave the last good sprite in place, so
    // Left2 must survive all three.
    for (int n : {4, -1, 25}) {
        number->SetNumberValue(n);
        EXPECT_EQ(sprite(), "Sprites/Cards/Left2") << n;
    }
    // Zero is a valid digit and must still be taken after the refused values.
    number->SetNumberValue(0);
    EXPECT_EQ(sprite(), "Sprites/Cards/Left0");
}

}  // namespace
