/*
 * Keeps up to three creature numbers in the preferences: Remember fills the slots in order, Draw
 * picks one only when all are filled, and Forget empties them.
 */
#include "state/RememberedTargets.h"

#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;

namespace remembered {

std::optional<int> Draw(int lastCreature) {
    std::optional<int> slots[3];
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        slots[i] = stored::CreatureOrDrop(keys::LastChoosedZrb(i + 1), lastCreature);
        // There is no early exit, so each slot is checked, and a bad value dropped, in the same
        // call.
        all = all && slots[i];
    }
    if (!all) return std::nullopt;
    return *slots[Random::Range(0, 2)];
}

void Remember(int number) {
    for (int slot = 1; slot <= 3; ++slot) {
        // Numbers are not compared, so one creature may take several slots.
        if (Prefs::HasKey(keys::LastChoosedZrb(slot))) continue;
        Prefs::SetInt(keys::LastChoosedZrb(slot), number);
        return;
    }
}

void Forget() {
    Prefs::Batch batch;  // the list goes whole: a kill never leaves part of it
    for (int slot = 1; slot <= 3; ++slot)
        if (Prefs::HasKey(keys::LastChoosedZrb(slot))) Prefs::DeleteKey(keys::LastChoosedZrb(slot));
}

}  // namespace remembered
