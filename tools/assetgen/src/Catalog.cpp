/*
 * Answers rarity and element questions about a creature number from two fixed tables, and turns
 * the answers and the number itself into text. Both lookups walk their table's rows in order and
 * return the first row whose list holds the number. They differ on a miss: a number without a
 * rarity throws, while one without an element is an ordinary case.
 */
#include "Catalog.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace ag {

namespace {

// One rarity with the numbers that have it. The order of the numbers is free, since lookups scan
// the whole list.
struct Level {
    Rarity rarity;
    std::vector<int> numbers;
};

// The lists together hold each number from 1 to kCreatureCount exactly once. Keep it so when
// moving a number: left in two rows, it silently takes the earlier one, and left out, it makes
// rarityOf throw.
const std::vector<Level>& levels() {
    // A function-local static is built on the first call, and the language makes that safe even if
    // several threads arrive together.
    static const std::vector<Level> table = {
        {Rarity::Common, {10, 13, 16, 19, 21, 23, 27, 29, 32, 41, 43, 60, 69, 84, 109, 120, 129, 133, 161, 163, 167,
                          183, 187, 191, 194, 220}},
        {Rarity::Medium, {1,   4,   7,   11,  14,  17,  30,  33,  35,  37,  44,  46,  48,  50,  52,  54,
                          58,  63,  66,  70,  72,  74,  79,  81,  86,  92,  96,  98,  100, 102, 116, 118,
                          152, 155, 158, 165, 168, 177, 179, 188, 190, 193, 204, 216, 218, 228, 231, 235}},
        {Rarity::Rare, {2,   5,   8,   12,  15,  20,  24,  28,  36,  39,  42,  47,  49,  51,  56,  61,  64,  67,
                        71,  75,  77,  85,  87,  88,  90,  93,  99,  101, 110, 111, 138, 140, 147, 153, 156, 159,
                        162, 170, 178, 180, 185, 192, 195, 206, 209, 211, 215, 219, 221, 222, 223, 234, 246}},
        {Rarity::VeryRare,
         {3,   6,   9,   18,  22,  26,  31,  34,  38,  40,  45,  53,  55,  57,  59,  62,  65,  68,  73,
          76,  78,  80,  82,  89,  91,  94,  95,  97,  103, 104, 106, 107, 108, 112, 113, 114, 117, 119,
          121, 127, 134, 135, 136, 148, 154, 157, 160, 164, 166, 169, 171, 181, 182, 184, 186, 189, 196,
          197, 198, 200, 202, 203, 205, 207, 210, 212, 213, 214, 217, 224, 226, 227, 229, 232, 237, 247}},
        {Rarity::Special, {25,  83,  105, 115, 122, 123, 124, 125, 126, 128, 130, 131, 137, 139,
                           141, 142, 143, 149, 176, 199, 201, 208, 225, 230, 233, 241, 242, 248}},
        {Rarity::Legendary, {132, 144, 145, 146, 150, 151, 243, 244, 245, 249, 250, 251}},
        {Rarity::Baby, {172, 173, 174, 175, 236, 238, 239, 240}},
    };
    return table;
}

struct Group {
    Element element;
    std::vector<int> numbers;
};

// Covers 1 to 151, each number once; higher numbers are in no group, so elementOf gives None for
// them.
const std::vector<Group>& groups() {
    static const std::vector<Group> table = {
        {Element::Ever, {16, 17, 18, 19, 20, 21, 22, 52, 53, 56, 57, 66, 67, 68, 83, 84, 85, 106, 107, 108, 113, 115,
                         128, 132, 133, 137, 143}},
        {Element::Water, {7,   8,   9,   54,  55,  60,  61,  62,  72,  73,  79,  80,  86,  87,  90,  91,
                          98,  99,  116, 117, 118, 119, 120, 121, 129, 130, 134, 138, 139, 140, 141}},
        {Element::Leaf, {1, 2, 3, 10, 11, 12, 13, 14, 15, 43, 44, 45, 46, 47, 48, 49, 69, 70, 71, 102, 103, 114, 123,
                         127}},
        {Element::Dusk, {23, 24, 29, 30, 31, 32, 33, 34, 41, 42, 88, 89, 92, 93, 94, 109, 110}},
        {Element::Moon, {27, 28, 50, 51, 74, 75, 76, 95, 104, 105, 111, 112, 142}},
        {Element::Fire, {4, 5, 6, 37, 38, 58, 59, 77, 78, 126, 136, 146}},
        {Element::Shiny, {35, 36, 39, 40, 63, 64, 65, 96, 97, 150, 151}},
        {Element::Thunder, {25, 26, 81, 82, 100, 101, 125, 135, 145}},
        {Element::Sun, {147, 148, 149}},
        {Element::Dawn, {122, 124, 131, 144}},
    };
    return table;
}

bool contains(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

}  // namespace

// For example, 25 is missing from the first four lists and found in the fifth, giving Special.
Rarity rarityOf(int number) {
    for (const Level& l : levels())
        if (contains(l.numbers, number)) return l.rarity;
    // Reached for 0, negatives and anything above kCreatureCount, so a bad number stops here
    // instead of passing as some default rarity.
    throw std::out_of_range("creature number without a rarity level: " + std::to_string(number));
}

Element elementOf(int number) {
    for (const Group& g : groups())
        if (contains(g.numbers, number)) return g.element;
    // A normal result, not an error: 152, for one, has a rarity but no element.
    return Element::None;
}

const char* rarityName(Rarity r) {
    switch (r) {
        case Rarity::Common: return "common";
        case Rarity::Medium: return "medium";
        case Rarity::Rare: return "rare";
        case Rarity::VeryRare: return "very rare";
        case Rarity::Special: return "special";
        case Rarity::Legendary: return "legendary";
        case Rarity::Baby: return "baby";
    }
    // Reached only by a value cast from outside the enumerators, or by a new one not yet given a
    // case.
    return "";
}

const char* elementName(Element e) {
    switch (e) {
        // None gives an empty string, so callers can test for emptiness instead of null.
        case Element::None: return "";
        case Element::Ever: return "Ever";
        case Element::Water: return "Water";
        case Element::Leaf: return "Leaf";
        case Element::Dusk: return "Dusk";
        case Element::Moon: return "Moon";
        case Element::Fire: return "Fire";
        case Element::Shiny: return "Shiny";
        case Element::Thunder: return "Thunder";
        case Element::Sun: return "Sun";
        case Element::Dawn: return "Dawn";
    }
    return "";
}

std::string padded6(int number) {
    char b[16];
    // The width is a minimum: 25 becomes 000025, while a seven-digit number keeps all its digits.
    // A minus sign counts towards the six. With a 32-bit int the longest result is 11 characters,
    // which fits the buffer with its terminator.
    std::snprintf(b, sizeof b, "%06d", number);
    return b;
}

}  // namespace ag
