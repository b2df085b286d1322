// Hostile stored numbers on the real card and puzzle scenes, played by the playtest commands
// (real taps): a remembered creature that is no creature of the edition is dropped and a fresh
// one drawn in its place; a level below 1 reads as 1 everywhere, and a win at the top level
// stays there.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "cards/CardScriptCommands.h"
#include "cards/Cards.h"
#include "creature/StageNumbers.h"
#include "creature/Zorblin.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/store/KeyStore.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleScriptCommands.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

struct Game {
    const char* edition;
    const char* scene;
    const char* figure;  // the figure of the creature played for
    const char* win;     // the script that wins the game
};

const Game kCards{"drumlet", "Cards", "ZorblinCardGrupo", "play-cards win\n"};
const Game kPuzzle{"vexlo", "Puzzle", "ZorblinPuzzleGrupo",
                   "wait 2.5\ntap ButtonPlayPuzzle\nwait 3.2\nwait-puzzle whole 40\ntap ButtonPlayPuzzle\n"};

struct StoredValues : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        Log::SetStderrLevel(LogLevel::Error);
        Log::SetCapture(true);
    }
    void TearDown() override {
        e.reset();
        Log::SetCapture(false);
        Log::SetStderrLevel(LogLevel::Info);
        GameManager::SetEditionSettings("");
    }
    // The menu first, as a player comes (the game manager lives from there on), then the game.
    void Open(const Game& g) {
        e.reset();
        GameManager::SetEditionSettings(g.edition);
        LocalAdNetwork::Default().SetFill(false);
        EngineOptions o;
        o.resources = &resources;
        o.store = store.get();
        o.seed = 1;
        e = std::make_unique<Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow("Splash"));
        e->Frame(1.0 / 60);
        Log::TakeCaptured();
        ASSERT_TRUE(e->LoadSceneNow(g.scene));
        e->Frame(1.0 / 60);
    }
    void Play(const std::string& text) {
        std::ostringstream out;
        PlaytestScript s(*e, 60, out);
        AddCardScriptCommands(s);
        AddPuzzleScriptCommands(s);
        std::istringstream in(text);
        ASSERT_TRUE(s.Parse(in, "test")) << s.Error();
        ASSERT_EQ(s.Run(), 0) << s.Error() << out.str();
    }
    Zorblin* Figure(const Game& g) {
        GameObject* o = GameObject::Find(g.figure);
        return o ? o->GetComponent<Zorblin>() : nullptr;
    }
    int Level(const Game& g) {
        if (std::string(g.scene) == "Cards") return Cards::Find()->numeroFase;
        return GameObject::Find("BoxPuzzle")->GetComponent<Puzzle>()->numeroFase;
    }
    void FreshStore() {
        e.reset();
        store = std::make_unique<KeyStore>(":memory:");
    }
    Resources resources{Resources::DefaultRoots()};
    std::unique_ptr<KeyStore> store = std::make_unique<KeyStore>(":memory:");
    std::unique_ptr<Engine> e;
};

// The second of three remembered creatures is no creature of the first-generation edition:
// the game does not play it (nor the other two, which come back only once all three are
// good), says which key it dropped, and remembers the fresh creature in its place.
TEST_F(StoredValues, ARememberedCreatureOutsideTheEditionIsDroppedAndAFreshOneDrawn) {
    struct Bad {
        const char* what;
        std::function<void(KeyStore&, const std::string&)> put;
    };
    const Bad cases[] = {
        {"0", [](KeyStore& s, const std::string& k) { s.SetInt(k, 0); }},
        {"999", [](KeyStore& s, const std::string& k) { s.SetInt(k, 999); }},
        {"-7", [](KeyStore& s, const std::string& k) { s.SetInt(k, -7); }},
        {"INT_MIN", [](KeyStore& s, const std::string& k) { s.SetInt(k, INT_MIN); }},
        {"151", [](KeyStore& s, const std::string& k) { s.SetInt(k, 151); }},
        {"250", [](KeyStore& s, const std::string& k) { s.SetInt(k, 250); }},
        {"text", [](KeyStore& s, const std::string& k) { s.SetString(k, "25"); }},
        {"a fraction", [](KeyStore& s, const std::string& k) { s.SetFloat(k, 25.0f); }},
    };
    const std::string bad = keys::LastChoosedZrb(2);
    for (const Game* g : {&kCards, &kPuzzle}) {
        for (const Bad& c : cases) {
            SCOPED_TRACE(std::string(g->scene) + " with " + bad + " = " + c.what);
            FreshStore();
            store->SetInt(keys::LastChoosedZrb(1), 25);
            c.put(*store, bad);
            store->SetInt(keys::LastChoosedZrb(3), 25);
            ASSERT_NO_FATAL_FAILURE(Open(*g));
            Zorblin* z = Figure(*g);
            ASSERT_NE(z, nullptr);
            const int target = z->numZorblin;
            EXPECT_NE(target, 25) << "a remembered creature was played";
            // Level 1 of these editions plays common creatures.
            EXPECT_EQ(z->FindZorblin(target), "Comuns") << target;
            KeyStore::Kind kind = KeyStore::Kind::String;
            ASSERT_TRUE(store->KindOf(bad, kind));
            EXPECT_EQ(kind, KeyStore::Kind::Int);
            EXPECT_EQ(store->GetInt(bad), target) << "the fresh creature is remembered in the dropped slot";
            EXPECT_EQ(store->GetInt(keys::LastChoosedZrb(1)), 25);
            EXPECT_EQ(store->GetInt(keys::LastChoosedZrb(3)), 25);
            const std::string log = Log::TakeCaptured();
            EXPECT_NE(log.find("\"" + bad + "\""), std::string::npos) << log;
            EXPECT_EQ(store->GetString(keys::Zorblin(target)), "");
            // Played to its win, the fresh creature is the one recorded (and its voice asked).
            ASSERT_NO_FATAL_FAILURE(Play(g->win));
            EXPECT_EQ(store->GetString(keys::Zorblin(target)), "true");
            EXPECT_FALSE(store->HasKey(bad));
        }
    }
}

// Every stored level reads into 1 ... INT_MAX: the level digits, the progress bar, the
// creature rules and the raise of a win all see it there, with no warning on the way.
TEST_F(StoredValues, ALevelBelowOneReadsAsOneAndTheTopLevelStaysTheTop) {
    struct Case {
        bool stored;
        int value;
        int level;  // as the game reads it
        int raised;  // "NumeroFase" after a win
    };
    const Case cases[] = {
        {false, 0, 1, 2}, {true, 0, 1, 2}, {true, -7, 1, 2}, {true, INT_MIN, 1, 2},
        {true, 1, 1, 2}, {true, 7, 7, 8}, {true, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Game* g : {&kCards, &kPuzzle}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(g->scene) + " at stored level " + (c.stored ? std::to_string(c.value) : "none"));
            FreshStore();
            if (c.stored) store->SetInt(keys::NumeroFase, c.value);
            ASSERT_NO_FATAL_FAILURE(Open(*g));
            e->Frame(1.0 / 60);  // the digits take their pictures on their next step
            EXPECT_EQ(Level(*g), c.level);
            auto* digit = GameObject::Find("LevelNumber1")->GetComponent<StageNumbers>();
            // A level longer than the five places shows as 99999.
            EXPECT_EQ(digit->numeroEscolhido, c.level > 99999 ? 9 : c.level % 10);
            if (c.level < 10) {
                EXPECT_EQ(GameObject::Find("LevelNumber2")->GetComponent<StageNumbers>()->numeroEscolhido, -1);
            }
            if (std::string(g->scene) == "Cards") {
                // The bar grows from its track's left end: never mirrored.
                GameObject* bar = GameObject::Find("greenBar");
                ASSERT_NE(bar, nullptr);
                EXPECT_GT(bar->transform().localScale().x, 0.0f);
            }
            Zorblin* z = Figure(*g);
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z->numeroFase, c.level) << "the creature rules' level";
            if (c.level <= 4) {
                EXPECT_EQ(z->FindZorblin(z->numZorblin), "Comuns") << z->numZorblin;
            }
            ASSERT_NO_FATAL_FAILURE(Play(g->win));
            EXPECT_EQ(store->GetInt(keys::NumeroFase), c.raised);
            const std::string log = Log::TakeCaptured();
            EXPECT_EQ(log.find("warning"), std::string::npos) << log;
        }
    }
}

// A stored milestone that is none of 5, 15, 30, 50 and 100 opens no bonus game: it is dropped
// with a warning and the game is an ordinary one (on the egg stage, the golden stage's own).
TEST_F(StoredValues, AStrayRewardMilestoneIsDroppedAndAnOrdinaryGamePlayed) {
    const Game egg{"quorvia", "Gameplay", "ZorblinGrupo", ""};
    for (const Game* g : {&kCards, &kPuzzle, &egg}) {
        for (int stray : {7, -5, INT_MIN, 1000}) {
            SCOPED_TRACE(std::string(g->scene) + " with VIDEOEGG " + std::to_string(stray));
            FreshStore();
            store->SetInt(keys::VideoEgg, stray);
            const bool eggStage = g == &egg;
            if (eggStage) store->SetInt(keys::NumeroFase, 20);  // a golden stage
            ASSERT_NO_FATAL_FAILURE(Open(*g));
            EXPECT_FALSE(store->HasKey(keys::VideoEgg));
            const std::string log = Log::TakeCaptured();
            EXPECT_NE(log.find("\"VIDEOEGG\""), std::string::npos) << log;
            EXPECT_EQ(log.find("no creature admitted"), std::string::npos) << log;
            Zorblin* z = Figure(*g);
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z->FindZorblin(z->numZorblin), eggStage ? "Especiais" : "Comuns") << z->numZorblin;
            if (!eggStage) {
                EXPECT_NE(GameObject::Find("LevelObjects"), nullptr) << "the level digits of an ordinary game";
            }
        }
    }
}

}  // namespace
