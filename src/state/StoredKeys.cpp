/*
 * Builds the stored keys that depend on a number or a group name.
 */
#include "state/StoredKeys.h"

namespace keys {

// Pads to two digits, 3 giving "Egg03" and 10 "Egg10". Values already stored are found only while
// this spelling stays.
std::string EggName(int egg) { return std::string("Egg") + (egg < 10 ? "0" : "") + std::to_string(egg); }
std::string EggVisible(int egg) { return EggName(egg) + "Visible"; }
std::string EggType(int egg) { return EggName(egg) + "Type"; }
std::string EggZrb(int egg) { return EggName(egg) + "Zrb"; }
std::string Zorblin(int number) { return std::to_string(number); }
std::string QtdZorblin(int number) { return "QTD" + std::to_string(number); }
std::string QtdGroup(const std::string& group) { return "QTD" + group; }
std::string LastChoosedZrb(int slot) { return "LASTCHOOSEDZRB" + std::to_string(slot); }

}  // namespace keys
