/*
 * Reads single numbers through Prefs and bounds them. Levels are pulled to the nearest limit,
 * whereas a bad milestone or creature is refused, not replaced by a neighbour. Creature only
 * judges and explains; CreatureOrDrop builds on it and deletes.
 */
#include "state/StoredValues.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/KeyStore.h"
#include "platform/store/Prefs.h"

using namespace engine;

namespace stored {

// The default is clamped too: Level passes none, so an absent key gives 0, then 1. lo must not
// exceed hi, or std::clamp is undefined.
int Clamped(const std::string& key, int lo, int hi, int def) { return std::clamp(Prefs::GetInt(key, def), lo, hi); }

int Level(const std::string& key) { return Clamped(key, 1, INT_MAX); }

bool IsMilestone(int count) { return count == 5 || count == 15 || count == 30 || count == 50 || count == 100; }

int Milestone(const std::string& key) {
    const int value = Prefs::GetInt(key);
    if (value == 0 || IsMilestone(value)) return value;
    Log::Warning(Str("\"", key, "\" holds ", value, ", no reward milestone; it is dropped and an ordinary game played"));
    Prefs::DeleteKey(key);
    return 0;
}

std::optional<int> Creature(const std::string& key, int lastCreature, std::string& why) {
    if (!Prefs::HasKey(key)) {
        why = "\"" + key + "\" is missing";
        return std::nullopt;
    }
    KeyStore::Kind kind = KeyStore::Kind::Int;
    // Checked before GetInt, which would turn text into its default 0 and so report a creature
    // number the key never held.
    if (Engine::Current().Store().KindOf(key, kind) && kind != KeyStore::Kind::Int) {
        why = "\"" + key + "\" holds " + (kind == KeyStore::Kind::String ? "text" : "a fraction") + ", not a creature number";
        return std::nullopt;
    }
    const int number = Prefs::GetInt(key);
    if (number >= 1 && number <= lastCreature) return number;
    why = Str("\"", key, "\" holds creature ", number, ", not one of 1 to ", lastCreature);
    return std::nullopt;
}

std::optional<int> CreatureOrDrop(const std::string& key, int lastCreature) {
    std::string why;
    std::optional<int> number = Creature(key, lastCreature, why);
    // An absent key stays silent; only a present, refused one is warned about and deleted.
    if (!number && Prefs::HasKey(key)) {
        Log::Warning(Str(why, "; it is dropped and a fresh creature drawn"));
        Prefs::DeleteKey(key);
    }
    return number;
}

}  // namespace stored
