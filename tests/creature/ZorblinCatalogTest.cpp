// The creature catalogue and the choice rules, with the random value given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "creature/ZorblinCatalog.h"

using namespace ZorblinCatalog;

namespace {

// Checks the creature catalogue in two steps: first the fixed number lists of the levels and
// groups, then the rules that turn a Request, a Rules and a random value into candidate numbers.
// The value is passed in, so each rule gives a fixed list that can be compared whole. Expected
// lists are mostly built by Members from the catalogue's own Numbers, so the rule tests show a
// wrong choice of level but not a wrong number inside one; the sums in the first test cover that.
// This array feeds the coverage loop there: a level left out would make its numbers count as
// belonging to none.
const Level kAllLevels[] = {Level::Comuns,     Level::Medios,    Level::Raros, Level::MuitoRaros,
                            Level::Especiais, Level::Lendarios, Level::Baby};

// Turns the short codes used in the tables here into levels. Members calls it for each code it
// reads.
Level ByCode(const std::string& code) {
    if (code == "C") return Level::Comuns;
    if (code == "M") return Level::Medios;
    if (code == "R") return Level::Raros;
    if (code == "MR") return Level::MuitoRaros;
    if (code == "E") return Level::Especiais;
    if (code == "L") return Level::Lendarios;
    // A mistyped code is reported here and then treated as Baby, so the test goes on. ASSERT_EQ
    // could not stand here, because it needs a function that returns void.
    EXPECT_EQ(code, "B");
    return Level::Baby;
}

// Every member up to last of the levels named by space-separated codes ("C M"), ascending.
std::vector<int> Members(const std::string& codes, int last = 150) {
    std::vector<int> out;
    std::istringstream in(codes);
    // Reading stops at the end of the text, so an empty string gives an empty list. The tables use
    // that for rows that admit nobody.
    for (std::string code; in >> code;)
        for (int n : Numbers(ByCode(code)))
            if (n <= last) out.push_back(n);
    // The levels are appended one after another, so their numbers interleave. Candidates is
    // compared element by element in ascending order, and the binary search in the filter test
    // also needs sorted input.
    std::sort(out.begin(), out.end());
    return out;
}

// Works on its own copy and keeps the order, so a sorted list stays sorted. A number that is not
// in the list is simply ignored.
std::vector<int> Without(std::vector<int> list, std::initializer_list<int> gone) {
    for (int n : gone) list.erase(std::remove(list.begin(), list.end(), n), list.end());
    return list;
}

// Rules of the egg game with quorvia on. The lost flag defaults to true, and the golden stage test
// shows it making a difference at stages 20 and 30 but not at 10.
Rules EggStage(int stage, bool g2 = false, bool lost = true) {
    Rules r;
    r.numeroFase = stage;
    r.quorvia = true;
    r.quorviaG2 = g2;
    r.lostFirstSpecials = lost;
    return r;
}

// Starts from EggStage and then overwrites quorvia, which decides the outcome: true gives the rare
// levels at any tested stage, false follows the stage table. Exactly one of isPuzzle and isCards
// is set.
Rules MiniGame(int stage, bool quorvia, bool puzzle, bool g2 = false) {
    Rules r = EggStage(stage, g2);
    r.quorvia = quorvia;
    r.isMinigamePuzzleCards = true;
    r.isPuzzle = puzzle;
    r.isCards = !puzzle;
    return r;
}

// The expected figures can be checked against each other. The level sizes add up to 251 and their
// sums to 31626, which is 1 + 2 + ... + 251; the group sizes add up to 151 and their sums to
// 11476, which is 1 + 2 + ... + 151. Moving a number between levels therefore means changing two
// rows.
TEST(ZorblinCatalog, EveryLevelAndGroupHoldsExactlyItsNumbers) {
    // Size below 151, size, sum and sum of squares of each list: a changed, lost or swapped
    // number shows in one of them.
    struct Case { Level level; std::size_t below151, size; long sum, squares; } levels[] = {
        {Level::Comuns, 18, 26, 2444, 355362},      {Level::Medios, 32, 48, 4911, 738217},
        {Level::Raros, 33, 53, 6074, 979332},       {Level::MuitoRaros, 44, 76, 9809, 1620237},
        {Level::Especiais, 18, 28, 4391, 770089},   {Level::Lendarios, 5, 12, 2350, 491914},
        {Level::Baby, 0, 8, 1647, 347475},
    };
    // Shared by levels and groups. For {7, 143} it would find a sum of 150, squares of 49 + 20449
    // = 20498, and two numbers below 151.
    auto check = [](const std::vector<int>& list, std::size_t below151, std::size_t size, long sum, long squares) {
        long s = 0, q = 0;
        std::size_t low = 0;
        // The cast comes before the multiplication so that the product is computed as a long. The
        // comparison adds 1 or 0 to low.
        for (int n : list) s += n, q += static_cast<long>(n) * n, low += n <= 150;
        EXPECT_EQ(low, below151);
        EXPECT_EQ(list.size(), size);
        EXPECT_EQ(s, sum);
        EXPECT_EQ(q, squares);
    };
    for (const Case& c : levels) {
        SCOPED_TRACE(LevelName(c.level));
        check(Numbers(c.level), c.below151, c.size, c.sum, c.squares);
    }
    struct GroupCase { Group group; std::size_t below151, size; long sum, squares; } groups[] = {
        {Group::Ever, 27, 27, 2026, 200150}, {Group::Water, 31, 31, 2833, 304819}, {Group::Leaf, 24, 24, 1182, 95778},
        {Group::Dusk, 17, 17, 994, 76116},   {Group::Moon, 13, 13, 1050, 99386},   {Group::Fire, 12, 12, 770, 77436},
        {Group::Shiny, 10, 11, 836, 81858},  {Group::Thunder, 9, 9, 820, 89662},   {Group::Sun, 3, 3, 444, 65714},
        {Group::Dawn, 4, 4, 521, 68157},
    };
    for (const GroupCase& c : groups) {
        SCOPED_TRACE(GroupName(c.group));
        check(Numbers(c.group), c.below151, c.size, c.sum, c.squares);
    }
    // One level for each of 1..251 and one group for each of 1..151; nothing outside.
    for (int n = 1; n <= 251; ++n) {
        int inLevels = 0, inGroups = 0;
        // Counts the lists that hold n, not its occurrences, so a number repeated within one list
        // still counts once here; the size check above catches that case.
        for (Level l : kAllLevels) inLevels += std::count(Numbers(l).begin(), Numbers(l).end(), n) > 0;
        // The cast from the index relies on the groups being numbered from 0 to kGroups - 1
        // without gaps.
        for (int g = 0; g < kGroups; ++g)
            inGroups += std::count(Numbers(Group(g)).begin(), Numbers(Group(g)).end(), n) > 0;
        EXPECT_EQ(inLevels, 1) << n;
        EXPECT_EQ(inGroups, n <= 151 ? 1 : 0) << n;
        // Must stay an ASSERT: the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(LevelOf(n).has_value()) << n;
        EXPECT_TRUE(std::count(Numbers(*LevelOf(n)).begin(), Numbers(*LevelOf(n)).end(), n)) << n;
        EXPECT_EQ(GroupOf(n).has_value(), n <= 151) << n;
    }
    // Values just outside and far outside the range, on both sides, give an empty optional rather
    // than a nearest level or group.
    for (int n : {0, -3, 252, 1000}) {
        EXPECT_FALSE(LevelOf(n).has_value()) << n;
        EXPECT_FALSE(GroupOf(n).has_value()) << n;
    }
    // The text form has no padding, unlike the six digits of the slice paths.
    EXPECT_EQ(AsText({7, 143}), (std::vector<std::string>{"7", "143"}));
}

TEST(ZorblinCatalog, NamesAndEggsOfTheLevelsAndGroups) {
    // A null group marks a creature above 151, which has no group. The legendary level, seen at
    // 150 and 151, has an empty name and no egg.
    struct Case { int n; const char* level; std::optional<Eggs> egg; const char* group; } cases[] = {
        {10, "Comuns", Eggs::common, "Leaf"},      {1, "Médios", Eggs::medium, "Leaf"},
        {2, "Raros", Eggs::rare, "Leaf"},          {3, "Muito Raros", Eggs::mrare, "Leaf"},
        {149, "Especiais", Eggs::golden, "Sun"},   {150, "", std::nullopt, "Shiny"},
        {172, "Babies", Eggs::baby, nullptr},      {16, "Comuns", Eggs::common, "Ever"},
        {7, "Médios", Eggs::medium, "Water"},      {23, "Comuns", Eggs::common, "Dusk"},
        {27, "Comuns", Eggs::common, "Moon"},      {4, "Médios", Eggs::medium, "Fire"},
        {25, "Especiais", Eggs::golden, "Thunder"}, {122, "Especiais", Eggs::golden, "Dawn"},
        {151, "", std::nullopt, "Shiny"},          {152, "Médios", Eggs::medium, nullptr},
    };
    for (const Case& c : cases) {
        // Dereferenced unchecked because all numbers in the table lie within 1..251, where a level
        // exists.
        Level l = *LevelOf(c.n);
        EXPECT_STREQ(LevelName(l), c.level) << c.n;
        EXPECT_EQ(EggOf(l), c.egg) << c.n;
        if (c.group) EXPECT_STREQ(GroupName(*GroupOf(c.n)), c.group) << c.n;
        else EXPECT_FALSE(GroupOf(c.n).has_value()) << c.n;
    }
}

// The list is compared number by number, not as text. With "12,34" only 12 and 34 are excluded: 1
// and 4 are mere digits of them, and 234 would match only if the comma were dropped. Empty text
// excludes nothing, and a trailing comma as in "5," does no harm.
TEST(ZorblinCatalog, ExclusionsMatchWholeNumbersOnly) {
    struct Case { const char* text; int n; bool excluded; } cases[] = {
        {"", 12, false},      {"12", 12, true},      {"12", 1, false},     {"12", 2, false},
        {"12", 123, false},   {"123", 12, false},    {"12,34", 12, true},  {"12,34", 34, true},
        {"12,34", 1, false},  {"12,34", 2, false},   {"12,34", 3, false},  {"12,34", 4, false},
        {"12,34", 234, false}, {"1,2,3", 2, true},   {"1,2,3", 3, true},   {"5,", 5, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseAnotherZrb(c.text, c.n), c.excluded) << c.text << " / " << c.n;
}

// The egg stage away from its golden stages: the levels each row admits at a value.
TEST(ZorblinCatalog, EggStageRowsAdmitTheirLevelsFromTheirThresholdsOn) {
    // The largest float under 0.75. It still gives only C at stage 3, while exactly 0.75 already
    // admits M at stage 1, so the threshold itself belongs to the upper side.
    const float below = std::nextafter(0.75f, 0.0f);
    // A higher value adds levels to those already admitted: at stage 9, 0.79 gives C and M, and
    // 0.8 adds R. Some rows skip levels, as at stage 26, where 0.98 adds MR to C without M or R.
    // From stage 40 on, the tested multiples of ten give E whatever the value.
    struct Case { int stage; float v; const char* levels; } cases[] = {
        {1, 0.7f, "C"},            {1, 0.8f, "C M"},          {1, 0.75f, "C M"},         {3, below, "C"},
        {3, 1.0f, "C M"},          {4, 0.49f, "C"},           {4, 0.5f, "C M"},          {9, 0.79f, "C M"},
        {9, 0.8f, "C M R"},        {9, 1.0f, "C M R"},        {11, 0.97f, "C M R"},      {11, 0.98f, "C M R MR"},
        {17, 0.0f, "C"},           {18, 0.59f, "C"},          {18, 0.6f, "C M"},         {23, 0.75f, "C M R"},
        {23, 0.98f, "C M R MR"},   {24, 0.97f, "C"},          {26, 0.5f, "C"},           {26, 0.98f, "C MR"},
        {29, 1.0f, "C MR"},        {31, 0.64f, "C"},          {31, 0.65f, "C M"},        {31, 0.7f, "C M R"},
        {39, 0.98f, "C M R MR"},   {999, 0.2f, "C"},          {9999, 1.0f, "C M R MR"},
        {40, 0.0f, "E"},           {50, 1.0f, "E"},           {100, 0.5f, "E"},          {990, 0.99f, "E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Candidates({}, EggStage(c.stage), c.v), Members(c.levels)) << "stage " << c.stage << " v " << c.v;
    // The second generation scans up to 250 and still never offers babies or legendaries.
    EXPECT_EQ(Candidates({}, EggStage(33, true), 1.0f), Members("C M R MR", 250));
    // A golden stage keeps to the specials in the second generation too; only the upper limit
    // moves from 150 to 250.
    EXPECT_EQ(Candidates({}, EggStage(60, true), 0.1f), Members("E", 250));
}

TEST(ZorblinCatalog, TheFirstGoldenStagesGiveTheFirstTwoSpecialsUntilOneIsFound) {
    // The split is at 0.5, which itself still gives 149; 0.51 gives 143. Stage 10 keeps to this
    // pair even with lost false, whereas stages 20 and 30 then open to all the specials, and stage
    // 40 does so with lost true.
    struct Case { int stage; bool lost; float v; std::vector<int> expected; } cases[] = {
        {10, true, 0.5f, {149}},      {10, true, 0.51f, {143}},   {10, false, 0.0f, {149}},
        {10, false, 1.0f, {143}},     {20, true, 0.2f, {149}},    {30, true, 0.9f, {143}},
        {20, false, 0.2f, Members("E")}, {30, false, 0.9f, Members("E")}, {40, true, 0.2f, Members("E")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Candidates({}, EggStage(c.stage, false, c.lost), c.v), c.expected)
            << "stage " << c.stage << " lost " << c.lost << " v " << c.v;
    // An excluded first special leaves nothing at its values: the caller draws again.
    Request not149;
    // Only the half of the values that leads to 149 becomes empty. The choice is not moved over to
    // 143, which keeps its own half.
    not149.numNotZrb = "149";
    EXPECT_TRUE(Candidates(not149, EggStage(10), 0.3f).empty());
    EXPECT_EQ(Candidates(not149, EggStage(10), 0.6f), std::vector<int>{143});
}

TEST(ZorblinCatalog, MiniGamesOfTheEggGameGiveTheRareOnesAtEveryStage) {
    // Neither stage nor value matters here, not even at the golden stages 10, 20 and 40. Cards add
    // R to the puzzle's MR, and the second generation adds the babies, none of which is numbered
    // below 151.
    struct Case { bool puzzle, g2; int stage; float v; std::vector<int> expected; } cases[] = {
        {true, false, 1, 0.0f, Members("MR")},          {true, false, 10, 1.0f, Members("MR")},
        {false, false, 3, 0.5f, Members("R MR")},       {false, false, 40, 0.99f, Members("R MR")},
        {true, true, 7, 0.3f, Members("MR B", 250)},    {false, true, 20, 0.3f, Members("R MR B", 250)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Candidates({}, MiniGame(c.stage, true, c.puzzle, c.g2), c.v), c.expected)
            << (c.puzzle ? "puzzle" : "cards") << " g2 " << c.g2 << " stage " << c.stage;
}

TEST(ZorblinCatalog, PuzzleAndCardEditionsFollowTheirStageTable) {
    // Beyond stage 30, away from the multiples of five, the value works the other way round from
    // the egg stage: a higher one admits fewer levels. At stage 41, 0.3 still includes C and 0.31
    // drops it; at stage 69, 0.36 leaves M and MR and 0.41 leaves nobody, written as an empty
    // string.
    struct Case { int stage; float v; const char* levels; } cases[] = {
        {1, 0.9f, "C"},   {4, 0.1f, "C"},     {5, 0.9f, "M"},    {6, 0.9f, "C M"},  {14, 0.0f, "C M"},
        {10, 0.5f, "R"},  {25, 0.5f, "R"},    {35, 0.9f, "R"},   {55, 0.9f, "R"},   {65, 0.9f, "R"},
        {80, 0.9f, "R"},  {95, 0.9f, "R"},    {20, 0.9f, "MR"},  {40, 0.9f, "MR"},  {50, 0.9f, "MR"},
        {70, 0.9f, "MR"}, {85, 0.9f, "MR"},   {100, 0.9f, "MR"}, {16, 0.9f, "C M R"}, {29, 0.0f, "C M R"},
        {30, 0.9f, "E"},  {45, 0.9f, "E"},    {60, 0.0f, "E"},   {75, 0.9f, "E"},   {90, 0.9f, "E"},
        {105, 0.9f, "E"}, {150, 0.9f, "E"},
        {31, 0.2f, "C M R"}, {31, 0.4f, "C M"}, {39, 0.41f, ""},
        {41, 0.3f, "C M R MR"}, {41, 0.31f, "M R MR"}, {69, 0.36f, "M MR"}, {69, 0.41f, ""},
        {71, 0.2f, "C M R MR"}, {71, 0.25f, "M R MR"}, {99, 0.26f, "M"}, {99, 0.31f, ""},
        {101, 0.15f, "C M R MR"}, {101, 0.2f, "M R MR"}, {1000, 0.25f, "M"}, {1000, 0.26f, ""},
    };
    // Both editions run through the same table; the first letter of the name sets the puzzle flag.
    for (const char* edition : {"puzzle", "cards"})
        for (const Case& c : cases)
            EXPECT_EQ(Candidates({}, MiniGame(c.stage, false, edition[0] == 'p'), c.v), Members(c.levels))
                << edition << " stage " << c.stage << " v " << c.v;
    // Stage 15 stands apart from the table because it gives a single creature, 149 or 143 by the
    // value, and not a whole level.
    EXPECT_EQ(Candidates({}, MiniGame(15, false, true), 0.5f), std::vector<int>{149});
    EXPECT_EQ(Candidates({}, MiniGame(15, false, false), 0.6f), std::vector<int>{143});
    // No babies in the second generation either: no row names them.
    EXPECT_EQ(Candidates({}, MiniGame(41, false, true, true), 0.0f), Members("C M R MR", 250));
}

TEST(ZorblinCatalog, FiltersReplaceTheStageRules) {
    // The complement of the named levels within 1..last, legendaries included. For "MR" up to 150
    // it leaves 150 - 44 = 106 numbers.
    auto outside = [&](const char* codes, int last = 150) {
        std::vector<int> all, drop = Members(codes, last);
        for (int n = 1; n <= last; ++n)
            if (!std::binary_search(drop.begin(), drop.end(), n)) all.push_back(n);
        return all;
    };
    // An unknown level code such as "X" gives nobody instead of falling back to the stage rules,
    // and so does "C" as an exclusion set. The combined set is written "MR-E" in the request, but
    // "MR E" for Members, which splits at spaces.
    struct Case { const char* nameList; const char* nameNotList; const char* numNotZrb; bool g2; std::vector<int> expected; } cases[] = {
        {"C", "", "", false, Members("C")},
        {"M", "", "1,4", false, Without(Members("M"), {1, 4})},
        {"R", "", "", false, Members("R")},
        {"MR", "", "", false, Members("MR")},
        {"MR", "", "", true, Members("MR", 250)},
        {"B", "", "", false, {}},
        {"B", "", "", true, Members("B", 250)},
        {"E", "", "", false, {}},   // the specials are an exclusion code only
        {"X", "", "", false, {}},
        {"C", "MR", "", false, Members("C")},  // a level filter wins over an exclusion set
        {"", "MR", "", false, outside("MR")},
        {"", "E", "", false, outside("E")},
        {"", "MR-E", "", false, outside("MR E")},
        {"", "MR", "", true, outside("MR", 250)},  // babies and legendaries too
        {"", "MR-E", "12,34", false, Without(outside("MR E"), {12, 34})},
        {"", "C", "", false, {}},
    };
    for (const Case& c : cases) {
        Request q;
        q.nameList = c.nameList;
        q.nameNotList = c.nameNotList;
        q.numNotZrb = c.numNotZrb;
        // At a golden stage, where the rules alone would give only 149.
        EXPECT_EQ(Candidates(q, EggStage(10, c.g2), 0.1f), c.expected)
            << "nameList " << c.nameList << " nameNotList " << c.nameNotList << " numNotZrb " << c.numNotZrb << " g2 " << c.g2;
    }
    // The exclusion also holds under the stage rules.
    Request q;
    // Stage 2 at value 0 admits only C, so the expected list is that level less the excluded
    // numbers.
    q.numNotZrb = "10,13";
    EXPECT_EQ(Candidates(q, EggStage(2), 0.0f), Without(Members("C"), {10, 13}));
}

TEST(ZorblinCatalog, RewardVideoEggsTakeTheirLevelWithinTheEditionsRange) {
    // The video number selects the level, and 30 is the one that differs by edition: MR in the
    // first, babies in the second. A number without a prize, such as 7 or -5, gives an empty list.
    struct Case { int numVideo; bool g2; std::vector<int> expected; } cases[] = {
        {5, false, Members("M", 150)},   {15, false, Members("R", 150)},  {30, false, Members("MR", 150)},
        {30, true, Members("B", 250)},   {50, false, Members("MR", 150)}, {50, true, Members("MR", 250)},
        {100, false, Members("E", 150)}, {100, true, Members("E", 250)},  {5, true, Members("M", 250)},
        {7, false, {}},                  {-5, true, {}},
    };
    Request q;
    // 1 belongs to M and 3 to MR, so applying the exclusions would shorten the expected lists for
    // 5, 30 and 50, and the test would notice.
    q.numNotZrb = "1,3";  // the prize ignores the filters
    q.nameList = "C";
    for (const Case& c : cases) {
        q.numVideo = c.numVideo;
        EXPECT_EQ(Candidates(q, EggStage(12, c.g2), 0.5f), c.expected) << c.numVideo << " g2 " << c.g2;
    }
}

TEST(ZorblinCatalog, TheFallbackTakesAnyNonLegendaryCreatureOfTheEditionLeftByTheExclusions) {
    // Up to 150 the baby code adds nothing, which leaves 150 - 5 = 145 numbers.
    auto nonLegendary = [](int last) { return Members("C M R MR E B", last); };
    Request q;
    EXPECT_EQ(FallbackCandidates(q, EggStage(5)), nonLegendary(150));
    EXPECT_EQ(FallbackCandidates(q, EggStage(5, true)), nonLegendary(250));
    q.numNotZrb = "10,13";
    EXPECT_EQ(FallbackCandidates(q, EggStage(5)), Without(nonLegendary(150), {10, 13}));
    std::string every;
    // Builds "1,2,...,150", with the comma placed before each number but the first.
    for (int n = 1; n <= 150; ++n) every += (n > 1 ? "," : "") + std::to_string(n);
    q.numNotZrb = every;
    // When the exclusions would leave nobody, they are dropped and the full list comes back, so
    // the fallback still has a creature to offer.
    EXPECT_EQ(FallbackCandidates(q, EggStage(5)), nonLegendary(150));
}

TEST(ZorblinCatalog, SlicePathsPadTheNumberAndTakeTheLastTwoCharactersOfThePart) {
    // A part shorter than two characters is filled with zeros on the left: "7" becomes "07" and an
    // empty part "00".
    struct Case { int n; const char* part; const char* path; } cases[] = {
        {4, "Parte07", "Sprites/Zorblins/Sliced/000004_07"},
        {25, "Parte01", "Sprites/Zorblins/Sliced/000025_01"},
        {251, "Slice09", "Sprites/Zorblins/Sliced/000251_09"},
        {143, "07", "Sprites/Zorblins/Sliced/000143_07"},
        {12, "7", "Sprites/Zorblins/Sliced/000012_07"},
        {12, "", "Sprites/Zorblins/Sliced/000012_00"},
    };
    for (const Case& c : cases) EXPECT_EQ(SlicePath(c.n, c.part), c.path) << c.part;
}

}  // namespace
