#pragma once
// Stored numbers read into the range the game can work with, before any arithmetic: the
// store may hold anything (an old version's value, a hand-edited file, a damaged key), and a
// level of -7 or a creature 999 must neither reach the rules nor overflow a sum.
#include <climits>
#include <optional>
#include <string>

namespace stored {

// An int held to [lo, hi]; an absent key (or one of another kind) reads as def first.
int Clamped(const std::string& key, int lo, int hi, int def = 0);
// A stage or level: absent, 0 or below reads as 1.
int Level(const std::string& key);
// The creature number under key when it is one of the edition's (1 to lastCreature). None
// otherwise, with why saying what the key holds instead; the key itself is left alone.
std::optional<int> Creature(const std::string& key, int lastCreature, std::string& why);
// The reward-video counts that open a bonus stage: 5, 15, 30, 50 and 100.
bool IsMilestone(int count);
// The milestone handed to a bonus stage ("VIDEOEGG"), or 0 for none. Any other value is
// deleted with a warning naming the key: the game is an ordinary one.
int Milestone(const std::string& key);
// The same, but a key that holds no creature of the edition is deleted, with a warning
// naming it: the caller draws a fresh creature in its place.
std::optional<int> CreatureOrDrop(const std::string& key, int lastCreature);

}  // namespace stored
