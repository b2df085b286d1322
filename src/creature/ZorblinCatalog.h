#pragma once
// Which creature numbers belong to which rarity level and element group, and the rules that
// decide, for one random value, which creatures a choice may take. Pure: the Zorblin
// component gathers the stage, edition and scene into Rules and draws the random values.
//
// Order of a choice: a reward-video egg (numVideo) takes its level's numbers of the edition
// (1..150, or 1..250 in the second generation); otherwise the
// numbers 1..150 (1..250 in the second generation) are scanned, the excluded ones
// (numNotZrb) skipped, and then a level filter (nameList), or else an excluded level set
// (nameNotList), or else the rules of the stage, scene and edition admit the rest.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "creature/Eggs.h"

namespace ZorblinCatalog {

enum class Level { Comuns, Medios, Raros, MuitoRaros, Especiais, Lendarios, Baby };
enum class Group { Ever, Water, Leaf, Dusk, Moon, Fire, Shiny, Thunder, Sun, Dawn };
inline constexpr int kLevels = 7;
inline constexpr int kGroups = 10;
inline constexpr int kLastNumber = 251;

// The members of a level or group, ascending.
const std::vector<int>& Numbers(Level level);
const std::vector<int>& Numbers(Group group);
// The lists as the figure keeps them: decimal texts.
std::vector<std::string> AsText(const std::vector<int>& numbers);

// Every number 1..251 has one level; 1..151 also one group. None outside.
std::optional<Level> LevelOf(int number);
std::optional<Group> GroupOf(int number);
bool IsIn(Level level, int number);
// "Comuns", "Médios", "Raros", "Muito Raros", "Especiais", "Babies"; "" for the legendary.
const char* LevelName(Level level);
// "Ever" ... "Dawn".
const char* GroupName(Group group);
// The egg of a level; none for the legendary creatures.
std::optional<Eggs> EggOf(Level level);

// Whether numNotZrb ("12", or "12,34,...") rules the number out. "12,34" rules out 12 and
// 34 but neither 1 nor 3.
bool ChooseAnotherZrb(const std::string& numNotZrb, int number);
// The highest number a scan looks at: 150, or 250 in the second generation.
int LastScanned(bool quorviaG2);

// What the caller asks for.
struct Request {
    int numVideo = 0;          // 0, or the reward-video milestone 5, 15, 30, 50, 100
    std::string numNotZrb;     // numbers that may not be chosen
    std::string nameList;      // "C", "M", "R", "MR", "B": only that level
    std::string nameNotList;   // "MR", "E", "MR-E": anything outside those levels
};

// What the game is doing when it asks.
struct Rules {
    int numeroFase = 1;
    bool quorvia = false;
    bool quorviaG2 = false;
    bool isMinigamePuzzleCards = false;
    bool isPuzzle = false;
    bool isCards = false;
    bool lostFirstSpecials = true;  // neither 143 nor 149 has been found yet
};

// The creatures a choice may take at random value v (in [0, 1]); empty when none passes,
// in which case the caller draws a new v.
std::vector<int> Candidates(const Request& request, const Rules& rules, float v);
// When no v ever admits anything: every non-legendary number of the edition that is not
// excluded (or, if every one is excluded, without the exclusion). Never empty.
std::vector<int> FallbackCandidates(const Request& request, const Rules& rules);

// One whole choice, as a figure makes it: the rules of the moment, a random value, the
// candidates at that value and one of them at random; while none passes, again with a new
// value, at most maxRetries + 1 times; then one of the fallback candidates. value() draws in
// [0, 1], range(a, b) a whole number from a to b.
struct Choice {
    int number = 0;
    bool fallback = false;  // no value admitted anything
};
Choice Choose(const Request& request, const std::function<Rules()>& rules, const std::function<float()>& value,
              const std::function<int(int, int)>& range, int maxRetries);

// "Sprites/Zorblins/Sliced/000025_07" for creature 25 and a part named "Parte07": the slice
// index is the last two characters of the part's name.
std::string SlicePath(int number, const std::string& partName);

}  // namespace ZorblinCatalog
