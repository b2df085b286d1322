// The creature catalogue as the art needs it: each number's rarity level and element group.
#pragma once
#include <string>

namespace ag {

constexpr int kCreatureCount = 251;

enum class Rarity { Common, Medium, Rare, VeryRare, Special, Legendary, Baby };
enum class Element { None, Ever, Water, Leaf, Dusk, Moon, Fire, Shiny, Thunder, Sun, Dawn };

Rarity rarityOf(int number);
Element elementOf(int number);
const char* rarityName(Rarity r);
const char* elementName(Element e);
// "000025": the six-digit form used in resource paths.
std::string padded6(int number);

}  // namespace ag
