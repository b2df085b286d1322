#pragma once
// Writes a whole, valid stored-key save of a half-played stage: eggs whose number is in
// opened are opened, every egg holds creature 10 + its number (opened ones 25 + number).
#include <initializer_list>

#include "platform/store/KeyStore.h"
#include "state/StoredKeys.h"

inline void WriteSavedStage(engine::KeyStore& store, std::initializer_list<int> opened) {
    store.SetString(keys::GameplaySaves, "true");
    store.SetString(keys::BackgroundSave, "000007");
    for (int n = 1; n <= 10; ++n) {
        bool open = false;
        for (int o : opened) open = open || o == n;
        store.SetString(keys::EggVisible(n), open ? "false" : "true");
        store.SetString(keys::EggType(n), open ? "rare" : "common");
        store.SetInt(keys::EggZrb(n), open ? 25 + n : 10 + n);
    }
}
