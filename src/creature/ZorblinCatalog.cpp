/*
 * Holds the fixed tables of creature levels and groups and draws a creature number from them.
 * Choose repeats one cycle: fetch the rules, take a random value, collect Candidates, and pick one
 * if there are any; after too many empty attempts it picks from FallbackCandidates. Without a
 * filter, Candidates asks WithoutFilters, which turns stage, scene, edition and random value into
 * an Admission of whole levels or one single creature. Rules and randomness come in as functions,
 * so the only state kept here is the tables and the index built from them. The remaining functions
 * look up or format a number's level, group, egg and sprite path.
 */
#include "creature/ZorblinCatalog.h"

#include <array>
#include <climits>
#include <initializer_list>

#include "state/StoredKeys.h"

namespace ZorblinCatalog {

namespace {

// The seven level lists together hold each number from 1 to 251 exactly once. Keep it so:
// Candidates dereferences LevelOf without a check, so a number missing from the scanned range
// would be undefined behaviour, and one listed twice would count in the index only for the later
// level.
const std::vector<int> kComuns{
    10, 13, 16, 19, 21, 23, 27, 29, 32, 41, 43, 60, 69, 84, 109, 120, 129, 133, 161, 163, 167,
    183, 187, 191, 194, 220};
const std::vector<int> kMedios{
    1, 4, 7, 11, 14, 17, 30, 33, 35, 37, 44, 46, 48, 50, 52, 54, 58, 63, 66, 70, 72, 74, 79, 81,
    86, 92, 96, 98, 100, 102, 116, 118, 152, 155, 158, 165, 168, 177, 179, 188, 190, 193, 204,
    216, 218, 228, 231, 235};
const std::vector<int> kRaros{
    2, 5, 8, 12, 15, 20, 24, 28, 36, 39, 42, 47, 49, 51, 56, 61, 64, 67, 71, 75, 77, 85, 87, 88,
    90, 93, 99, 101, 110, 111, 138, 140, 147, 153, 156, 159, 162, 170, 178, 180, 185, 192, 195,
    206, 209, 211, 215, 219, 221, 222, 223, 234, 246};
const std::vector<int> kMuitoRaros{
    3, 6, 9, 18, 22, 26, 31, 34, 38, 40, 45, 53, 55, 57, 59, 62, 65, 68, 73, 76, 78, 80, 82, 89,
    91, 94, 95, 97, 103, 104, 106, 107, 108, 112, 113, 114, 117, 119, 121, 127, 134, 135, 136,
    148, 154, 157, 160, 164, 166, 169, 171, 181, 182, 184, 186, 189, 196, 197, 198, 200, 202,
    203, 205, 207, 210, 212, 213, 214, 217, 224, 226, 227, 229, 232, 237, 247};
const std::vector<int> kEspeciais{
    25, 83, 105, 115, 122, 123, 124, 125, 126, 128, 130, 131, 137, 139, 141, 142, 143, 149, 176,
    199, 201, 208, 225, 230, 233, 241, 242, 248};
const std::vector<int> kLendarios{132, 144, 145, 146, 150, 151, 243, 244, 245, 249, 250, 251};
const std::vector<int> kBaby{172, 173, 174, 175, 236, 238, 239, 240};

// The ten group lists hold each number from 1 to 151 exactly once. Numbers from 152 on have no
// group, and GroupOf answers nullopt for them.
const std::vector<int> kEver{
    16, 17, 18, 19, 20, 21, 22, 52, 53, 56, 57, 66, 67, 68, 83, 84, 85, 106, 107, 108, 113, 115,
    128, 132, 133, 137, 143};
const std::vector<int> kWater{
    7, 8, 9, 54, 55, 60, 61, 62, 72, 73, 79, 80, 86, 87, 90, 91, 98, 99, 116, 117, 118, 119,
    120, 121, 129, 130, 134, 138, 139, 140, 141};
const std::vector<int> kLeaf{
    1, 2, 3, 10, 11, 12, 13, 14, 15, 43, 44, 45, 46, 47, 48, 49, 69, 70, 71, 102, 103, 114, 123,
    127};
const std::vector<int> kDusk{23, 24, 29, 30, 31, 32, 33, 34, 41, 42, 88, 89, 92, 93, 94, 109, 110};
const std::vector<int> kMoon{27, 28, 50, 51, 74, 75, 76, 95, 104, 105, 111, 112, 142};
const std::vector<int> kFire{4, 5, 6, 37, 38, 58, 59, 77, 78, 126, 136, 146};
const std::vector<int> kShiny{35, 36, 39, 40, 63, 64, 65, 96, 97, 150, 151};
const std::vector<int> kThunder{25, 26, 81, 82, 100, 101, 125, 135, 145};
const std::vector<int> kSun{147, 148, 149};
const std::vector<int> kDawn{122, 124, 131, 144};

// Marks a number without an entry. It has to be negative because 0 is a real level and a real
// group in the index.
constexpr int kNone = -1;

// Level and group by number, built once from the lists.
struct Index {
    // One slot more than the highest number, so that a creature's number is its own index; slot 0
    // stays kNone.
    std::array<int, kLastNumber + 1> level{};
    std::array<int, kLastNumber + 1> group{};
    Index() {
        level.fill(kNone);
        group.fill(kNone);
        for (int l = 0; l < kLevels; ++l)
            for (int n : Numbers(static_cast<Level>(l))) level[static_cast<std::size_t>(n)] = l;
        for (int g = 0; g < kGroups; ++g)
            for (int n : Numbers(static_cast<Group>(g))) group[static_cast<std::size_t>(n)] = g;
    }
};

// Built on the first call and kept. That call must come after the lists above are constructed, so
// not from a global initializer in another source file.
const Index& TheIndex() {
    static const Index index;
    return index;
}

// Which levels a choice without filters admits, or the one creature it admits.
struct Admission {
    std::array<bool, kLevels> level{};
    // 0 means no single creature is set, which works because numbers start at 1. Once set, it
    // overrides the level flags.
    int only = 0;
    Admission& Admit(Level l, bool on = true) {
        level[static_cast<std::size_t>(l)] = on;
        return *this;
    }
    bool Admits(int number, Level l) const {
        return only ? number == only : level[static_cast<std::size_t>(l)];
    }
};

Admission Only(int number) {
    Admission a;
    a.only = number;
    return a;
}

Admission Levels(std::initializer_list<Level> levels) {
    Admission a;
    for (Level l : levels) a.Admit(l);
    return a;
}

bool OneOf(int n, std::initializer_list<int> values) {
    for (int x : values)
        if (n == x) return true;
    return false;
}

// The first special creatures, given at the first golden stages.
Admission FirstSpecials(float v) { return Only(v <= 0.5f ? 149 : 143); }

// The egg stage between its golden stages: commons always, the rarer levels from a value on.
struct StageRow {
    // Both ends belong to the row.
    int from, to;
    float m, r, vr;  // admitted when v >= the threshold
};
// Above every value between 0 and 1, so a level with this threshold stays shut.
constexpr float kNever = 2.0f;
// The thresholds add levels rather than swap them. At stage 12 a value of 0.9 admits commons,
// medium and rare together, and the pick is then even over all their creatures, so the longer
// lists weigh more. Stages 10 and 30 have no row because EggStage settles multiples of ten
// beforehand.
constexpr StageRow kEggStageRows[] = {
    {1, 3, 0.75f, kNever, kNever},   {4, 9, 0.5f, 0.8f, kNever},     {11, 17, 0.5f, 0.8f, 0.98f},
    {18, 23, 0.6f, 0.75f, 0.98f},    {24, 29, kNever, kNever, 0.98f}, {31, INT_MAX, 0.65f, 0.7f, 0.98f},
};

Admission EggStage(const Rules& k, float v) {
    const int n = k.numeroFase;
    // Has to precede the multiple-of-ten rule, which would otherwise give any special creature.
    // Stage 10 offers the pair regardless of what was found; stage 20 does so only while neither
    // is found, and after that falls to the next line.
    if (n == 10 || ((n == 20 || n == 30) && k.lostFirstSpecials)) return FirstSpecials(v);
    if (n % 10 == 0) return Levels({Level::Especiais});
    for (const StageRow& row : kEggStageRows) {
        if (n < row.from || n > row.to) continue;
        Admission a = Levels({Level::Comuns});
        a.Admit(Level::Medios, v >= row.m).Admit(Level::Raros, v >= row.r).Admit(Level::MuitoRaros, v >= row.vr);
        return a;
    }
    // Reached only by negative stages that are not multiples of ten. Nothing is admitted, so
    // Choose ends in its fallback.
    return {};
}

// The puzzle and card games as main loop: one row per stage, the first that matches.
Admission OwnEditionMiniGame(int n, float v) {
    using L = Level;
    // The order of these rows matters, as single stages are carved out of the ranges below them.
    // Stage 10 gives rares although 6 to 14 would match, and stage 15 gives the first specials.
    if (n >= 1 && n <= 4) return Levels({L::Comuns});
    if (OneOf(n, {10, 25, 35, 55, 65})) return Levels({L::Raros});
    if (n == 5) return Levels({L::Medios});
    if (OneOf(n, {80, 95})) return Levels({L::Raros});
    if (n >= 6 && n <= 14) return Levels({L::Comuns, L::Medios});
    if (OneOf(n, {20, 40, 50, 70})) return Levels({L::MuitoRaros});
    if (n == 15) return FirstSpecials(v);
    if (OneOf(n, {85, 100})) return Levels({L::MuitoRaros});
    if (n >= 16 && n <= 29) return Levels({L::Comuns, L::Medios, L::Raros});
    // Takes 30, 45, 60, 75, 90, 105 and so on out of the ranges that follow.
    if (n >= 30 && n % 15 == 0) return Levels({L::Especiais});
    Admission a;
    // From here a low value admits more, the reverse of the egg stages. At stage 35 a value of 0.1
    // admits commons, medium and rares, 0.3 only commons and medium, and 0.5 nothing, which makes
    // Choose draw again.
    if (n >= 31 && n <= 39)
        return a.Admit(L::Comuns, v <= 0.4f).Admit(L::Medios, v <= 0.4f).Admit(L::Raros, v <= 0.2f);
    // The limits differ by level, so a middling value can shut out commons first: 0.32 admits
    // medium, rare and very rare creatures.
    if (n >= 40 && n <= 69)
        return a.Admit(L::Comuns, v <= 0.3f).Admit(L::Medios, v <= 0.4f).Admit(L::Raros, v <= 0.35f)
            .Admit(L::MuitoRaros, v <= 0.4f);
    if (n >= 70 && n <= 99)
        return a.Admit(L::Comuns, v <= 0.2f).Admit(L::Medios, v <= 0.3f).Admit(L::Raros, v <= 0.25f)
            .Admit(L::MuitoRaros, v <= 0.25f);
    if (n >= 101)
        return a.Admit(L::Comuns, v <= 0.15f).Admit(L::Medios, v <= 0.25f).Admit(L::Raros, v <= 0.2f)
            .Admit(L::MuitoRaros, v <= 0.2f);
    return a;
}

Admission WithoutFilters(const Rules& k, float v) {
    if (!k.isMinigamePuzzleCards) return EggStage(k, v);
    if (!k.quorvia) return OwnEditionMiniGame(k.numeroFase, v);
    // Inside the egg game the mini-games are where the rarer creatures are won.
    if (k.isPuzzle) return Levels({Level::MuitoRaros, Level::Baby});
    // Babies are numbered from 172 up, so a scan that stops at 150 finds none and the other
    // admitted levels alone supply the candidates.
    return Levels({Level::Raros, Level::MuitoRaros, Level::Baby});
}

// An unknown code gives nullopt. Candidates then finds nothing at any value, and Choose runs
// through its retries to the fallback.
std::optional<Level> ListByCode(const std::string& code) {
    if (code == "C") return Level::Comuns;
    if (code == "M") return Level::Medios;
    if (code == "R") return Level::Raros;
    if (code == "MR") return Level::MuitoRaros;
    if (code == "B") return Level::Baby;
    return std::nullopt;
}

// True means the level may be drawn. Levels the code does not name all pass, the legendary one
// included; an unknown code lets nothing through.
bool OutsideNotList(const std::string& code, Level l) {
    if (code == "MR") return l != Level::MuitoRaros;
    if (code == "E") return l != Level::Especiais;
    if (code == "MR-E") return l != Level::MuitoRaros && l != Level::Especiais;
    return false;
}

// Babies replace the very rare prize at 30 only in the second generation, since the first has no
// number as high as 172. Any count not listed gives null and thus no candidates.
const std::vector<int>* VideoList(int numVideo, bool quorviaG2) {
    switch (numVideo) {
        case 5: return &kMedios;
        case 15: return &kRaros;
        case 30: return quorviaG2 ? &kBaby : &kMuitoRaros;
        case 50: return &kMuitoRaros;
        case 100: return &kEspeciais;
        default: return nullptr;
    }
}

}  // namespace

// Baby leaves the switch for the final return so that every path returns a list. A level added
// without its own case would silently get kBaby too.
const std::vector<int>& Numbers(Level level) {
    switch (level) {
        case Level::Comuns: return kComuns;
        case Level::Medios: return kMedios;
        case Level::Raros: return kRaros;
        case Level::MuitoRaros: return kMuitoRaros;
        case Level::Especiais: return kEspeciais;
        case Level::Lendarios: return kLendarios;
        case Level::Baby: break;
    }
    return kBaby;
}

const std::vector<int>& Numbers(Group group) {
    switch (group) {
        case Group::Ever: return kEver;
        case Group::Water: return kWater;
        case Group::Leaf: return kLeaf;
        case Group::Dusk: return kDusk;
        case Group::Moon: return kMoon;
        case Group::Fire: return kFire;
        case Group::Shiny: return kShiny;
        case Group::Thunder: return kThunder;
        case Group::Sun: return kSun;
        case Group::Dawn: break;
    }
    return kDawn;
}

std::vector<std::string> AsText(const std::vector<int>& numbers) {
    std::vector<std::string> out;
    out.reserve(numbers.size());
    for (int n : numbers) out.push_back(std::to_string(n));
    return out;
}

// The range check guards the array access, so any int may be passed.
std::optional<Level> LevelOf(int number) {
    if (number < 1 || number > kLastNumber) return std::nullopt;
    int l = TheIndex().level[static_cast<std::size_t>(number)];
    if (l == kNone) return std::nullopt;
    return static_cast<Level>(l);
}

std::optional<Group> GroupOf(int number) {
    if (number < 1 || number > kLastNumber) return std::nullopt;
    int g = TheIndex().group[static_cast<std::size_t>(number)];
    if (g == kNone) return std::nullopt;
    return static_cast<Group>(g);
}

// An empty optional never equals a level, so a number outside the catalogue is in none.
bool IsIn(Level level, int number) { return LevelOf(number) == level; }

const char* LevelName(Level level) {
    switch (level) {
        case Level::Comuns: return keys::LevelComuns;
        case Level::Medios: return keys::LevelMedios;
        case Level::Raros: return keys::LevelRaros;
        case Level::MuitoRaros: return keys::LevelMuitoRaros;
        case Level::Especiais: return keys::LevelEspeciais;
        case Level::Lendarios: return "";
        case Level::Baby: break;
    }
    return keys::LevelBabies;
}

const char* GroupName(Group group) {
    // Indexed by the enum's value, so the names must keep the order of Group.
    static const char* const names[kGroups] = {"Ever", "Water", "Leaf", "Dusk", "Moon",
                                               "Fire", "Shiny", "Thunder", "Sun", "Dawn"};
    return names[static_cast<int>(group)];
}

// Legendary creatures have no egg; Zorblin::FindZorblin then leaves typeEgg unchanged.
std::optional<Eggs> EggOf(Level level) {
    switch (level) {
        case Level::Comuns: return Eggs::common;
        case Level::Medios: return Eggs::medium;
        case Level::Raros: return Eggs::rare;
        case Level::MuitoRaros: return Eggs::mrare;
        case Level::Especiais: return Eggs::golden;
        case Level::Lendarios: return std::nullopt;
        case Level::Baby: break;
    }
    return Eggs::baby;
}

// True means the number is excluded. The list is a single number or a comma-separated one without
// spaces: "12,34" excludes 12 and 34, but "12, 34" excludes only 12.
bool ChooseAnotherZrb(const std::string& numNotZrb, int number) {
    if (numNotZrb.empty()) return false;
    const std::string text = std::to_string(number);
    if (numNotZrb == text) return true;
    // Whole entries only: with commas at both ends ",12,34," holds ",1," nowhere.
    return numNotZrb.find(',') != std::string::npos &&
           ("," + numNotZrb + ",").find("," + text + ",") != std::string::npos;
}

int LastScanned(bool quorviaG2) { return quorviaG2 ? 250 : 150; }

// The first criterion given decides: numVideo, then nameList, then nameNotList, then the stage
// rules. A video prize ignores numNotZrb as well as the names. The value v matters only to the
// stage rules, so a filter that finds nothing once finds nothing on a retry under the same rules.
std::vector<int> Candidates(const Request& q, const Rules& k, float v) {
    if (q.numVideo != 0) {
        // The prize comes from its level, within the edition: a first-generation book has no
        // page for 152, so such a prize would stay a silhouette for good.
        const std::vector<int>* list = VideoList(q.numVideo, k.quorviaG2);
        std::vector<int> out;
        if (list)
            for (int n : *list)
                if (n <= LastScanned(k.quorviaG2)) out.push_back(n);
        return out;
    }
    const std::optional<Level> named = ListByCode(q.nameList);
    // With a name filter the empty Admission is only a placeholder that the loop does not consult.
    const Admission rules = q.nameList.empty() && q.nameNotList.empty() ? WithoutFilters(k, v) : Admission{};
    std::vector<int> out;
    for (int n = 1; n <= LastScanned(k.quorviaG2); ++n) {
        if (ChooseAnotherZrb(q.numNotZrb, n)) continue;
        const Level l = *LevelOf(n);
        if (!q.nameList.empty()) {
            if (named && l == *named) out.push_back(n);
        } else if (!q.nameNotList.empty()) {
            if (OutsideNotList(q.nameNotList, l)) out.push_back(n);
        } else if (l != Level::Lendarios && rules.Admits(n, l)) {
            out.push_back(n);
        }
    }
    return out;
}

// Drops the video and name filters but keeps the edition and, if possible, the exclusions. When
// those exclude everything, they are dropped too, so the result is never empty and Choose can
// index it.
std::vector<int> FallbackCandidates(const Request& q, const Rules& k) {
    std::vector<int> out, unfiltered;
    for (int n = 1; n <= LastScanned(k.quorviaG2); ++n) {
        if (IsIn(Level::Lendarios, n)) continue;
        unfiltered.push_back(n);
        if (!ChooseAnotherZrb(q.numNotZrb, n)) out.push_back(n);
    }
    return out.empty() ? unfiltered : out;
}

std::string SlicePath(int number, const std::string& partName) {
    // "Parte07" gives "07" and a bare "5" becomes "05". Creature 25 with that first slice ends in
    // "000025_07".
    std::string slice = partName.size() > 2 ? partName.substr(partName.size() - 2) : partName;
    while (slice.size() < 2) slice.insert(0, "0");
    std::string digits = std::to_string(number);
    while (digits.size() < 6) digits.insert(0, "0");
    return "Sprites/Zorblins/Sliced/" + digits + "_" + slice;
}

Choice Choose(const Request& request, const std::function<Rules()>& rules, const std::function<float()>& value,
              const std::function<int(int, int)>& range, int maxRetries) {
    // Needs a list that is not empty. The upper bound passed is size - 1, so range has to include
    // both ends for the last candidate to be reachable.
    auto pick = [&range](const std::vector<int>& list) {
        return list[static_cast<std::size_t>(range(0, static_cast<int>(list.size()) - 1))];
    };
    // A threshold row can admit nothing at a high value: draw again. Arguments that admit
    // nothing at any value would draw for ever, so the retries are bounded.
    Rules r;
    // Counts the first attempt as well: with maxRetries 1000 up to 1001 values are drawn. The
    // rules are fetched again each time, and those of the last attempt serve the fallback.
    for (int retry = 0; retry <= maxRetries; ++retry) {
        r = rules();
        const float v = value();
        std::vector<int> candidates = Candidates(request, r, v);
        if (!candidates.empty()) return {pick(candidates), false};
    }
    return {pick(FallbackCandidates(request, r)), true};
}

}  // namespace ZorblinCatalog
