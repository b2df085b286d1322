// The creature figure in its scenes: choices through every form with the engine's generator
// seeded, the stage and scene it reads, the bounded retry, the assembly from slices, the
// sway, the grow-in and the voice.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "creature/Zorblin.h"
#include "creature/ZorblinCatalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "support/TempAssets.h"

using namespace engine;
using ZorblinCatalog::Level;

namespace {

// Checks the Zorblin component by writing small JSON scenes, loading them in a real engine and
// reading the figure's state after choices and frames. Figure, Marker and Voices produce object
// text, Open joins it with a GameManager into a scene file and starts a new engine on it, and Z
// looks the figure up there. Each Open replaces the engine while the in-memory store lasts for the
// whole test, so stage numbers and found creatures carry over from row to row unless they are
// rewritten. Random choices are compared as sets: Draws collects what many seeded choices gave,
// and Members builds the expected numbers from the catalogue.
const char* const kEgg = R"("quorvia": true)";
// The edition constants are bare JSON field lists that Open splices into the GameManager
// component. With both flags set, the expected creatures reach 250 instead of 150.
const char* const kEggG2 = R"("quorvia": true, "quorviaG2": true)";
const char* const kPuzzleEdition = R"("vexlo": true)";
const char* const kCardEdition = R"("drumlet": true)";

// A figure object; parts adds the slice children "Parte01".."Parte09", one of them inactive
// and still showing an older picture.
std::string Figure(const std::string& name, const std::string& fields = "", int inactivePart = 0,
                   const std::string& more = "") {
    // Stays empty when inactivePart is 0, so such a figure has no parts at all; a test that reads
    // slices must pass 1 to 9.
    std::string children;
    if (inactivePart) {
        children = R"(, "children": [)";
        for (int i = 1; i <= 9; ++i) {
            std::string part = "Parte0" + std::to_string(i);
            // Only the inactive part gets a starting picture, that of creature 1. A test can then
            // tell a part that was left alone from one that was emptied or repainted.
            children += std::string(i > 1 ? "," : "") + R"({ "name": ")" + part + R"(", "sprite": {)" +
                        (i == inactivePart ? R"("sprite": "Sprites/Zorblins/Sliced/000001_0)" + std::to_string(i) + R"(")"
                                           : "") +
                        "}" + (i == inactivePart ? R"(, "active": false)" : "") + "}";
        }
        children += "]";
    }
    // The two extras join differently: fields gets its comma here, while more must bring its own
    // leading comma, as in , "tag": "ZorblinRoleta".
    return R"({ "name": ")" + name + R"(", "sprite": {})" + more + R"(, "components": [ { "type": "Zorblin")" +
           (fields.empty() ? "" : ", " + fields) + " } ]" + children + " }";
}

std::string Marker(const std::string& name) { return R"({ "name": ")" + name + R"(" })"; }

// Voices for creatures 1..n, in number order.
std::string Voices(int n) {
    // Clip names are padded to six digits, so creature 5 reads Sounds/Zorblins/000005. The list
    // starts at creature 1, which puts creature n at index n - 1.
    std::string audio;
    for (int i = 1; i <= n; ++i) {
        std::string digits = std::to_string(i);
        audio += std::string(i > 1 ? "," : "") + R"({ "clip": "Sounds/Zorblins/)" + std::string(6 - digits.size(), '0') +
                 digits + R"(" })";
    }
    return R"({ "name": "Voices", "audio": [)" + audio + "] }";
}

// Union of the levels named by space-separated codes, cut at last. "R MR B" with 250 gives rare,
// very rare and baby creatures of both generations; the default of 150 keeps the first generation
// only.
std::set<int> Members(const std::string& codes, int last = 150) {
    std::set<int> out;
    for (std::size_t at = 0; at < codes.size();) {
        std::size_t end = codes.find(' ', at);
        if (end == std::string::npos) end = codes.size();
        std::string code = codes.substr(at, end - at);
        // After the final code, end equals the size, so this steps past it and ends the loop.
        at = end + 1;
        // Whatever is not one of the five codes tested here is taken as Baby, a mistyped code
        // included. Legendaries have no code, so a set that needs them has to be built another
        // way.
        Level l = code == "C" ? Level::Comuns : code == "M" ? Level::Medios : code == "R" ? Level::Raros
                : code == "MR" ? Level::MuitoRaros : code == "E" ? Level::Especiais : Level::Baby;
        for (int n : ZorblinCatalog::Numbers(l))
            if (n <= last) out.insert(n);
    }
    return out;
}

struct ZorblinTest : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        // The edition settings are set through a static call and could outlast a test, so each one
        // starts with them empty and takes its edition from the fields given to Open.
        GameManager::SetEditionSettings("");
    }
    // The engine was given plain pointers to the store and the resources, so it has to go before
    // them.
    void TearDown() override { e.reset(); }
    // Loads a scene of the given objects, with a game manager of the edition.
    void Open(const std::string& scene, const std::string& edition, const std::vector<std::string>& objects,
              std::uint64_t seed = 3) {
        // The old engine still points at the old Resources, which are replaced below, so it must
        // be gone first. Figure pointers taken before this call are dead afterwards.
        e.reset();
        // The edition text follows a comma, so it must hold at least one field or the JSON is
        // malformed.
        std::string list = R"({ "name": "GameManager", "components": [ { "type": "GameManager", )" + edition + " } ] }";
        for (const std::string& o : objects) list += ",\n" + o;
        assets.Scene(scene, R"({ "objects": [)" + list + "] }");
        // The temporary root comes ahead of the default ones, so that the scene written here is
        // found under a name such as Gameplay, while pictures and sounds still come from the
        // project's own assets.
        std::vector<std::string> roots{assets.Root()};
        for (const std::string& r : Resources::DefaultRoots()) roots.push_back(r);
        resources = std::make_unique<Resources>(roots);
        EngineOptions o;
        // A fixed seed makes every draw repeatable; each Open starts the generator anew, so a
        // row's draws do not depend on the rows before it.
        o.seed = seed;
        o.resources = resources.get();
        o.store = &store;
        e = std::make_unique<Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow(scene));
        ASSERT_NE(GameManager::instance, nullptr);
    }
    // Looks the figure up at each call, so it is right after a new Open too. A missing object is
    // reported by name and gives null.
    Zorblin* Z(const std::string& name = "Figure") {
        GameObject* o = GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<Zorblin>() : nullptr;
    }
    // The creatures that many choices came to.
    static std::set<int> Draws(Zorblin* z, const std::function<void(Zorblin&)>& choose, int n = 3000) {
        // Callers compare this set for equality, so n must be large enough for the least likely
        // expected creature to turn up at least once with the given seed.
        std::set<int> seen;
        for (int i = 0; i < n; ++i) choose(*z), seen.insert(z->numZorblin);
        return seen;
    }
    // Path of the picture a part shows, or an empty string when it shows none. Inactive parts can
    // be read as well, which the slice tests rely on.
    std::string Slice(const std::string& part, const std::string& figure = "Figure") {
        Transform* t = GameObject::Find(figure)->transform().Find(part);
        const Sprite* s = t->gameObject()->GetComponent<SpriteRenderer>()->sprite;
        return s ? s->path : "";
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) e->Frame(0.02);
    }

    // Members are destroyed in reverse order, so e stays last: the engine then goes before the
    // resources and the store it points to.
    TempAssets assets;
    KeyStore store{":memory:"};
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Engine> e;
};

// A direct choice takes exactly the number given, even 152 and 172 in a first-generation edition.
// The row order matters: 150 sets no egg of its own, so it is expected to keep the baby egg that
// 172 left.
TEST_F(ZorblinTest, ADirectChoiceShowsItsNumberWithItsRarityFlagsAndEgg) {
    Open("Gameplay", kEgg, {Figure("Figure")});
    Zorblin* z = Z();
    // muitoRaro is compared with the field ehMuitoRaro and ehMuitoRaro with the method
    // EhMuitoRaro(), and the two can differ: 149 has the field set but the method false, 172 the
    // other way round.
    struct Case { int n; bool muitoRaro, especial, ehMuitoRaro; Eggs egg; const char* level; const char* group; } cases[] = {
        {149, true, true, false, Eggs::golden, "Especiais", "Sun"},
        {10, false, false, false, Eggs::common, "Comuns", "Leaf"},
        {3, true, false, true, Eggs::mrare, "Muito Raros", "Leaf"},
        {172, false, false, true, Eggs::baby, "Babies", ""},  // a baby counts as very rare all the same
        {150, false, false, false, Eggs::baby, "", "Shiny"},   // legendary: the egg stays the last one
        {2, false, false, false, Eggs::rare, "Raros", "Leaf"},
        {152, false, false, false, Eggs::medium, "Médios", ""},
    };
    for (const Case& c : cases) {
        z->ChooseZorblin(c.n, true);
        EXPECT_EQ(z->numZorblin, c.n);
        EXPECT_EQ(z->ehMuitoRaro, c.muitoRaro) << c.n;
        EXPECT_EQ(z->ehEspecial, c.especial) << c.n;
        EXPECT_EQ(z->EhMuitoRaro(), c.ehMuitoRaro) << c.n;
        EXPECT_EQ(z->typeEgg, c.egg) << c.n;
        EXPECT_EQ(z->FindZorblin(c.n), c.level) << c.n;
        EXPECT_EQ(z->GetTypeZorblin(c.n), c.group) << c.n;
    }
    // The loop ended on a medium egg, so rare is a mark that shows whether FindZorblin touches the
    // egg for a legendary. It must return an empty name and leave the mark.
    z->typeEgg = Eggs::rare;
    EXPECT_EQ(z->FindZorblin(150), "");
    EXPECT_EQ(z->typeEgg, Eggs::rare);
    EXPECT_EQ(z->ListaNivelLendarios().size(), 12u);
    EXPECT_EQ(z->listaNivelMedios.front(), "1");
    EXPECT_EQ(z->listaSun, (std::vector<std::string>{"147", "148", "149"}));
}

// The first number is a video milestone that picks a level: 5 medium, 15 rare, 50 very rare, 100
// special. 30 depends on the edition, giving very rare creatures in the first generation and
// babies in the second. The "E" row names an excluded set rather than a level, so its expected set
// is everything else from 1 to 150, with 150 itself among it.
TEST_F(ZorblinTest, EveryFormPassesItsArgumentsToTheChoice) {
    struct Case {
        const char* what;
        const char* edition;
        std::function<void(Zorblin&)> choose;
        std::set<int> expected;
    } cases[] = {
        {"(0, \"MR\") takes the 44 very rare ones below 151", kEgg, [](Zorblin& z) { z.ChooseZorblin(0, "MR"); }, Members("MR")},
        {"(0, \"MR\") in the second generation", kEggG2, [](Zorblin& z) { z.ChooseZorblin(0, "MR"); }, Members("MR", 250)},
        {"(50) stays within the edition", kEgg, [](Zorblin& z) { z.ChooseZorblin(50); }, Members("MR")},
        {"(50) in the second generation", kEggG2, [](Zorblin& z) { z.ChooseZorblin(50); }, Members("MR", 250)},
        {"(30)", kEgg, [](Zorblin& z) { z.ChooseZorblin(30); }, Members("MR")},
        {"(30) in the second generation", kEggG2, [](Zorblin& z) { z.ChooseZorblin(30); }, Members("B", 250)},
        {"(5)", kEgg, [](Zorblin& z) { z.ChooseZorblin(5); }, Members("M")},
        {"(15)", kEgg, [](Zorblin& z) { z.ChooseZorblin(15); }, Members("R")},
        {"(100)", kEgg, [](Zorblin& z) { z.ChooseZorblin(100); }, Members("E")},
        {"(0, \"M\", \"1,4\")", kEgg, [](Zorblin& z) { z.ChooseZorblin(0, "M", "1,4"); },
         [] { auto s = Members("M"); s.erase(1); s.erase(4); return s; }()},
        {"(25, false, \"E\") ignores its number", kEgg, [](Zorblin& z) { z.ChooseZorblin(25, false, "E"); },
         [] { std::set<int> s; for (int n = 1; n <= 150; ++n) if (!Members("E").count(n)) s.insert(n); return s; }()},
        {"(\"10,13\") at stage 1 with low values", kEgg,
         [](Zorblin& z) { z.ChooseZorblin(std::string("10,13")); },
         [] { auto s = Members("C M"); s.erase(10); s.erase(13); return s; }()},
    };
    // No stage is stored in this test, so the rows whose choice depends on the stage run at stage
    // 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open("Gameplay", c.edition, {Figure("Figure")});
        EXPECT_EQ(Draws(Z(), c.choose), c.expected);
    }
}

// Many draws per stage of the egg stage: each row offers exactly its levels.
TEST_F(ZorblinTest, EachEggStageRowOffersExactlyItsLevelsOverManyDraws) {
    // The levels do not simply build up with the stage: 26 offers commons and very rare ones with
    // nothing between, and 40 only specials. The second generation at 33 offers the same levels as
    // the first, so its babies must not appear here.
    struct Case { int stage; const char* edition; std::set<Level> levels; } cases[] = {
        {2, kEgg, {Level::Comuns, Level::Medios}},
        {5, kEgg, {Level::Comuns, Level::Medios, Level::Raros}},
        {12, kEgg, {Level::Comuns, Level::Medios, Level::Raros, Level::MuitoRaros}},
        {19, kEgg, {Level::Comuns, Level::Medios, Level::Raros, Level::MuitoRaros}},
        {26, kEgg, {Level::Comuns, Level::MuitoRaros}},
        {33, kEgg, {Level::Comuns, Level::Medios, Level::Raros, Level::MuitoRaros}},
        {33, kEggG2, {Level::Comuns, Level::Medios, Level::Raros, Level::MuitoRaros}},
        {40, kEgg, {Level::Especiais}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        store.SetInt(keys::NumeroFase, c.stage);
        Open("Gameplay", c.edition, {Figure("Figure")}, 11);
        std::set<Level> seen;
        int above150 = 0;
        for (int n : Draws(Z(), [](Zorblin& z) { z.ChooseZorblin(); }, 4000)) {
            seen.insert(*ZorblinCatalog::LevelOf(n));
            // Counts distinct creatures of the second generation, since Draws returns a set.
            above150 += n > 150;
        }
        EXPECT_EQ(seen, c.levels);
        // Compares pointers, not text, so a second-generation row has to use the kEggG2 constant
        // itself.
        EXPECT_EQ(above150 > 0, c.edition == kEggG2);
    }
}

// Stage 10 gives the pair 143 and 149 even when one is already found. At 20 and 30 a single find
// opens all the specials, and at 40 they are open with nothing found.
TEST_F(ZorblinTest, TheFirstGoldenStagesGive143Or149UntilOneOfThemIsFound) {
    struct Case { int stage; const char* found; std::set<int> expected; } cases[] = {
        {10, "", {143, 149}},   {10, "149", {143, 149}}, {20, "", {143, 149}}, {20, "143", Members("E")},
        {30, "", {143, 149}},   {30, "149", Members("E")}, {40, "", Members("E")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " found " + c.found);
        // A found creature is stored under its number as the key. The store outlives the row, so
        // both finds are cleared before this row's own is written.
        for (const char* k : {"143", "149"}) store.DeleteKey(k);
        if (*c.found) store.SetString(c.found, "true");
        store.SetInt(keys::NumeroFase, c.stage);
        Open("Gameplay", kEgg, {Figure("Figure")});
        // True as long as neither of the two has been found, whatever the stage.
        EXPECT_EQ(Z()->LostFirstSpecials(), !*c.found);
        EXPECT_EQ(Draws(Z(), [](Zorblin& z) { z.ChooseZorblin(); }, 1000), c.expected);
    }
}

// With 100 stored as the stage and 30 as the real one, Gameplay reads 30 but Puzzle reads 100.
// Puzzle with 0 and 20 reads 1, so an unset stage does not fall back to the real number there.
TEST_F(ZorblinTest, TheStageIsTheRealGoldenStageOnlyInTheEggStageAndOneWhenUnset) {
    struct Case { const char* scene; int fase, real; int expected; } cases[] = {
        {"Gameplay", 0, 0, 1},   {"Gameplay", 7, 0, 7},   {"Gameplay", 100, 30, 30},
        {"Puzzle", 100, 30, 100}, {"Puzzle", 0, 20, 1},    {"Cards", 12, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.fase) + "/" + std::to_string(c.real));
        Open(c.scene, kEgg, {Figure("Figure")});
        // Written after the scene has loaded, so a stage kept from loading would fail the check
        // below.
        store.SetInt(keys::NumeroFase, c.fase);
        store.SetInt(keys::NumeroFaseReal, c.real);
        Z()->ChooseZorblin(5);  // every choice reads the stage again
        EXPECT_EQ(Z()->numeroFase, c.expected);
    }
    // The real number decides the creatures: stage 100 played for 20 gives the first specials.
    store.DeleteKey("143");
    store.DeleteKey("149");
    store.SetInt(keys::NumeroFase, 100);
    store.SetInt(keys::NumeroFaseReal, 20);
    Open("Gameplay", kEgg, {Figure("Figure")});
    EXPECT_EQ(Draws(Z(), [](Zorblin& z) { z.ChooseZorblin(); }, 500), (std::set<int>{143, 149}));
}

// The scene is told by an object named BoxPuzzle or PanelCard, and the puzzle wins when both are
// there. In the egg edition the stage 3 boards give their own levels instead of the stage's
// commons and mediums, while the boards' own editions go by the stage: the puzzle gives mediums at
// 5 and the pair 143 and 149 at 15.
TEST_F(ZorblinTest, PuzzleAndCardScenesAreToldByTheirBoardsAndGiveTheirOwnCreatures) {
    struct Case {
        const char* scene;
        const char* edition;
        std::vector<std::string> markers;
        int stage;
        bool puzzle, cards;
        std::set<int> expected;
    } cases[] = {
        {"Puzzle", kEgg, {"BoxPuzzle"}, 3, true, false, Members("MR")},
        {"Cards", kEgg, {"PanelCard"}, 3, false, true, Members("R MR")},
        {"Cards", kEggG2, {"PanelCard"}, 3, false, true, Members("R MR B", 250)},
        {"Puzzle", kEgg, {"PanelCard", "BoxPuzzle"}, 3, true, false, Members("MR")},
        {"Puzzle", kPuzzleEdition, {"BoxPuzzle"}, 5, true, false, Members("M")},
        {"Puzzle", kPuzzleEdition, {"BoxPuzzle"}, 15, true, false, {143, 149}},
        {"Cards", kCardEdition, {"PanelCard"}, 20, false, true, Members("MR")},
        {"Cards", kCardEdition, {"PanelCard"}, 33, false, true, Members("C M R")},  // retried past v > 0.4
        {"Gameplay", kEgg, {}, 3, false, false, Members("C M")},
    };
    // Capture covers all the rows, so one search at the end shows whether any of their draws
    // reached the retry bound.
    Log::SetCapture(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " stage " + std::to_string(c.stage));
        store.SetInt(keys::NumeroFase, c.stage);
        std::vector<std::string> objects{Figure("Figure")};
        for (const std::string& m : c.markers) objects.push_back(Marker(m));
        Open(c.scene, c.edition, objects);
        Zorblin* z = Z();
        EXPECT_EQ(z->isPuzzle, c.puzzle);
        EXPECT_EQ(z->isCards, c.cards);
        EXPECT_EQ(z->isMinigamePuzzleCards, c.puzzle || c.cards);
        EXPECT_EQ(Draws(z, [](Zorblin& f) { f.ChooseZorblin(); }, 2000), c.expected);
    }
    // Empty draws of the threshold rows are retried well within the bound.
    EXPECT_EQ(Log::TakeCaptured().find("retries"), std::string::npos);
    // Capture is a static switch, so it is turned off again before other tests run.
    Log::SetCapture(false);
}

// When no creature fits, the choice logs that it gave up after 1000 retries and takes one from 1
// to 150 that is not legendary. An explicit exclusion list still holds in that fallback: with
// every common excluded, the creature must come from another level.
TEST_F(ZorblinTest, ArgumentsThatAdmitNoCreatureGiveUpAfterTheBoundAndTakeAnyOfTheEdition) {
    std::string allCommons;
    for (int n : Members("C")) allCommons += (allCommons.empty() ? "" : ",") + std::to_string(n);
    struct Case { const char* what; std::function<void(Zorblin&)> choose; std::set<int> forbidden; } cases[] = {
        {"babies below 151", [](Zorblin& z) { z.ChooseZorblin(0, "B"); }, {}},
        {"an unknown level code", [](Zorblin& z) { z.ChooseZorblin(0, "X"); }, {}},
        {"an unknown exclusion set", [](Zorblin& z) { z.ChooseZorblin(0, 0, false, "", "", "Q"); }, {}},
        {"an unknown video milestone", [](Zorblin& z) { z.ChooseZorblin(7); }, {}},
        {"every common excluded", [&](Zorblin& z) { z.ChooseZorblin(0, "C", allCommons); }, Members("C")},
    };
    Open("Gameplay", kEgg, {Figure("Figure")});
    Zorblin* z = Z();
    Log::SetCapture(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 5; ++i) {
            // Zero is no creature, so a choice that set nothing fails the lower bound instead of
            // passing with the previous number.
            z->numZorblin = 0;
            c.choose(*z);
            const int n = z->numZorblin;
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 150);
            EXPECT_NE(ZorblinCatalog::LevelOf(n), Level::Lendarios) << n;
            EXPECT_EQ(c.forbidden.count(n), 0u) << n;
            // The fallback has to set the egg as well, or it would still show the level of an
            // earlier choice.
            EXPECT_EQ(z->typeEgg, *ZorblinCatalog::EggOf(*ZorblinCatalog::LevelOf(n)));
            std::string log = Log::TakeCaptured();
            EXPECT_NE(log.find("after 1000 retries"), std::string::npos) << log;
        }
    }
    Log::SetCapture(false);
}

// The figure is built one slice per frame, the inactive part left as it was.
TEST_F(ZorblinTest, TheFigureGetsOneSliceOfItsNumberPerFrameAndSkipsAnInactivePart) {
    // The scene is not Gameplay, because there a figure paints ZorblinGrupo instead of its own
    // parts. Part 3 is the inactive one.
    Open("Almanix", kEgg, {Figure("Figure", "", 3)});
    Zorblin* z = Z();
    z->ChooseZorblin(4, true);
    // Parte03 is left out because skipping it costs no frame: Parte04 is due after two frames, not
    // three. The last two characters give the slice, so Parte04 of creature 4 shows 000004_04.
    const std::vector<std::string> order{"Parte01", "Parte02", "Parte04", "Parte05", "Parte06", "Parte07", "Parte08", "Parte09"};
    for (std::size_t frame = 0; frame < order.size(); ++frame) {
        // The first slice comes at once, then one more with every frame.
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(Slice(order[i]), i <= frame ? "Sprites/Zorblins/Sliced/000004_" + order[i].substr(5) : "")
                << order[i] << " after " << frame << " frames";
        EXPECT_EQ(Slice("Parte03"), "Sprites/Zorblins/Sliced/000001_03");
        e->Frame(1.0 / 60);
    }
    EXPECT_EQ(Slice("Parte07"), "Sprites/Zorblins/Sliced/000004_07");
    // The eighth frame lets the coroutine finish, so nothing goes on painting once the figure is
    // whole.
    EXPECT_EQ(e->Coroutines().Count(), 0u);

    // The number is read at every step: a change halfway goes on with the new creature.
    z->ChooseZorblin(25, true);
    // Parte01 was painted by the choice itself and this frame paints Parte02, both with creature
    // 25. The change to 7 therefore shows from Parte04 on.
    e->Frame(1.0 / 60);
    z->numZorblin = 7;
    // Six parts are left, Parte04 to Parte09, so eight frames are more than enough.
    for (int i = 0; i < 8; ++i) e->Frame(1.0 / 60);
    EXPECT_EQ(Slice("Parte02"), "Sprites/Zorblins/Sliced/000025_02");
    EXPECT_EQ(Slice("Parte04"), "Sprites/Zorblins/Sliced/000007_04");
    EXPECT_EQ(Slice("Parte09"), "Sprites/Zorblins/Sliced/000007_09");

    // A creature without slices leaves the parts empty, every one of them.
    z->ChooseZorblin(999, true);
    for (int i = 0; i < 8; ++i) e->Frame(1.0 / 60);
    for (const std::string& part : order) EXPECT_EQ(Slice(part), "") << part;
    EXPECT_EQ(Slice("Parte03"), "Sprites/Zorblins/Sliced/000001_03");
}

// A figure in Gameplay sends its slices to the object named ZorblinGrupo; startMinigameRoleta
// makes it paint its own parts. Part 9 is made inactive only because Figure adds children no other
// way, and the parts checked are active.
TEST_F(ZorblinTest, InTheEggStageFiguresPaintTheBigFigureUnlessTheyBelongToTheRoulette) {
    Open("Gameplay", kEgg, {Figure("ZorblinGrupo", "", 9), Figure("Small", "", 9)});
    Zorblin* small = Z("Small");
    small->ChooseZorblin(25, true);
    for (int i = 0; i < 9; ++i) e->Frame(1.0 / 60);
    EXPECT_EQ(Slice("Parte05", "ZorblinGrupo"), "Sprites/Zorblins/Sliced/000025_05");
    EXPECT_EQ(Slice("Parte05", "Small"), "");
    small->startMinigameRoleta = true;
    small->ChooseZorblin(143, true);
    for (int i = 0; i < 9; ++i) e->Frame(1.0 / 60);
    EXPECT_EQ(Slice("Parte05", "Small"), "Sprites/Zorblins/Sliced/000143_05");
    // The roulette choice must not reach the big figure, which keeps creature 25 from the first
    // choice.
    EXPECT_EQ(Slice("Parte05", "ZorblinGrupo"), "Sprites/Zorblins/Sliced/000025_05");
}

// A copy, a figure with shake off and the two roulette tags must all stay upright, each tested
// alone so that one condition cannot hide another.
TEST_F(ZorblinTest, TheFigureRocksBetweenItsLimitsUnlessItIsACopyStillOrOnTheRoulette) {
    struct Case { const char* tag; const char* fields; bool rocks; } cases[] = {
        {"Untagged", "", true},
        {"Untagged", R"("copia": true)", false},
        {"Untagged", R"("shake": false)", false},
        {"ZorblinRoleta", "", false},
        {"ZorblinGrupoRoleta", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.fields);
        Open("Gameplay", kEgg, {Figure("Figure", c.fields, 0, std::string(R"(, "tag": ")") + c.tag + "\"")});
        Zorblin* z = Z();
        float lo = 0, hi = 0;
        for (int i = 0; i < 200; ++i) {
            Steps(1);
            float zr = z->transform().eulerAngles().z;
            // Euler angles come back from 0 to 360, so a lean of -3 reads as 357 and is turned
            // back into a signed value before it is compared with angle.
            float signed_ = zr > 180 ? zr - 360 : zr;
            ASSERT_NEAR(signed_, c.rocks ? z->angle : 0.0f, 1e-3) << i;
            lo = std::min(lo, z->angle), hi = std::max(hi, z->angle);
        }
        if (c.rocks) {  // it turns at the first step past its limit
            EXPECT_GT(hi, 3.0f);
            // The turn comes only once 3 has been passed, so the swing may overshoot by up to 0.2;
            // the small extra allows for rounding.
            EXPECT_LE(hi, 3.2f + 1e-4f);
            EXPECT_LT(lo, -3.0f);
            EXPECT_GE(lo, -3.2f - 1e-4f);
        } else {
            EXPECT_EQ(hi, 0.0f);
            EXPECT_EQ(lo, 0.0f);
        }
    }
}

// Growing needs both the roulette flag and the egg stage. The testing flag silences the voice but
// leaves the growth as it is.
TEST_F(ZorblinTest, TheRouletteFigureGrowsInByStepsAndThenSpeaks) {
    struct Case { const char* scene; bool roleta, testando, grows, speaks; } cases[] = {
        {"Gameplay", true, false, true, true},
        {"Gameplay", true, true, true, false},
        {"Gameplay", false, false, false, false},
        {"Puzzle", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.roleta ? " roulette" : "") + (c.testando ? " testing" : ""));
        std::string fields = R"("numZorblin": 4, "makeZoomMais": true, "typeEgg": "rare", "startMinigameRoleta": )" +
                             std::string(c.roleta ? "true" : "false") + R"(, "testando": )" + (c.testando ? "true" : "false");
        // The x and y scales differ on purpose: a figure that grows ends at 0.6 on both axes,
        // taking x as its target, while one that does not keeps its y of 0.5.
        Open(c.scene, kEgg, {Voices(5), Figure("Figure", fields, 0, R"(, "transform": { "scale": [0.6, 0.5] })")});
        Zorblin* z = Z();
        ASSERT_EQ(z->voices.size(), 5u);
        EXPECT_EQ(z->typeEgg, Eggs::rare);
        Steps(1);
        // The first step puts a growing figure at 0.03, a twentieth of its target of 0.6.
        EXPECT_FLOAT_EQ(z->transform().localScale().x, c.grows ? 0.03f : 0.6f);
        EXPECT_FLOAT_EQ(z->transform().localScale().y, c.grows ? 0.03f : 0.5f);
        Steps(30);
        EXPECT_FLOAT_EQ(z->transform().localScale().x, 0.6f);
        EXPECT_FLOAT_EQ(z->transform().localScale().y, c.grows ? 0.6f : 0.5f);
        // The flag is cleared once the growth is over; where growth does not apply it stays set.
        EXPECT_EQ(z->makeZoomMais, !c.grows);
        // Creature 4 speaks with the voice at index 3; the check on index 2 would catch a voice
        // picked one place off.
        AudioSource* voice = z->voices[3].get();
        EXPECT_EQ(voice->isPlaying(), c.speaks);
        EXPECT_EQ(z->voices[2]->isPlaying(), false);
        // Speaking sets the effect time to the clip's length plus half a second; without a voice
        // it keeps its default of 1.8.
        EXPECT_FLOAT_EQ(z->timeEffect, c.speaks ? voice->ClipLength() + 0.5f : 1.8f);
        if (c.speaks) {
            // A clip that failed to load could have length 0 and still satisfy the sum above, so
            // the length is checked by itself.
            EXPECT_GT(voice->ClipLength(), 0.0f);
        }
    }
}

TEST_F(ZorblinTest, AVoiceOutsideTheListOrWithoutAVoicesObjectStaysSilent) {
    Open("Gameplay", kEgg, {Voices(3), Figure("Figure")});
    Zorblin* z = Z();
    // Three voices have indexes 0 to 2, so these lie just below, just above and far beyond the
    // list. The unchanged effect time shows that nothing was started.
    for (int index : {-1, 3, 250}) z->PlayVoice(index);
    EXPECT_FLOAT_EQ(z->timeEffect, 1.8f);
    z->PlayVoice(2);
    EXPECT_TRUE(z->voices[2]->isPlaying());
    // Without an object named Voices the list is empty, so even index 0 is out of range. The
    // earlier z belongs to the closed engine, hence the new lookups.
    Open("Gameplay", kEgg, {Figure("Figure")});
    EXPECT_TRUE(Z()->voices.empty());
    Z()->PlayVoice(0);
    EXPECT_FLOAT_EQ(Z()->timeEffect, 1.8f);
}

// Reversal goes by characters, not bytes: the é of "Médios" takes two bytes in UTF-8, and turning
// those around would break it.
TEST(ZorblinText, ReverseStringTurnsTheCharactersAround) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"Zorblin", "nilbroZ"}, {"", ""}, {"a", "a"}, {"12,34", "43,21"}, {"Médios", "soidéM"},
    };
    for (const Case& c : cases) EXPECT_EQ(Zorblin::ReverseString(c.in), c.out) << c.in;
}

}  // namespace
