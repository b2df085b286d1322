#pragma once
// The creatures of the first three attempts at a level of the card and puzzle editions
// ("LASTCHOOSEDZRB1" to "3"): from the fourth attempt on, the game draws again among them
// until the level is won. Only ordinary games use them; a reward game pays its milestone's
// prize and leaves them alone.
#include <optional>

namespace remembered {

// One of the three remembered creatures, drawn at random, once all three slots hold a
// creature of the edition (1 to lastCreature); none before. A slot holding anything else is
// dropped with a warning, so that a fresh creature is drawn and remembered in its place.
std::optional<int> Draw(int lastCreature);
// The creature goes into the first empty slot; nothing changes when all three are taken.
void Remember(int number);
// A won level forgets all three.
void Forget();

}  // namespace remembered
