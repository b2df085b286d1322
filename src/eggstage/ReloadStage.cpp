/*
 * Turns the ten small eggs and the background into stored keys and back again. Saving reads each
 * egg's sorting layer, rarity and creature number; loading writes them back, has the big egg
 * recreate the creatures already out, and then lets it choose the egg to open next. The validity
 * check and the clearing are static or touch stored keys only, whereas saving and loading rely on
 * the object pointers gathered on waking. Array index i always stands for egg number i + 1 in the
 * keys.
 */
#include "eggstage/ReloadStage.h"

#include "creature/Zorblin.h"
#include "eggstage/Background.h"
#include "eggstage/BigEgg.h"
#include "eggstage/SmallEgg.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;

namespace {
SpriteRenderer* RendererOf(GameObject* o) { return o ? o->GetComponent<SpriteRenderer>() : nullptr; }
}  // namespace

// Must run before a save or load: with the pointers still null, a save would store every egg as
// "false" and a load would skip them all.
void ReloadStage::Awake() {
    for (int i = 0; i < 10; ++i) {
        eggs[i] = GameObject::Find(keys::EggName(i + 1));
        eggClasses[i] = eggs[i] ? eggs[i]->GetComponent<SmallEgg>() : nullptr;
    }
    GameObject* big = GameObject::Find("BigEgg");
    bigEggClass = big ? big->GetComponent<BigEgg>() : nullptr;
    GameObject* bg = GameObject::FindWithTag("Background");
    backgroundClass = bg ? bg->GetComponent<Background>() : nullptr;
}

void ReloadStage::SaveObjects() {
    Prefs::Batch batch;  // the whole stage or nothing of it
    Prefs::SetString(keys::GameplaySaves, "true");
    for (int i = 0; i < 10; ++i) {
        SpriteRenderer* r = RendererOf(eggs[i]);
        // The sorting layer is the only record of open or closed used here; the egg's own opened
        // flag is not consulted.
        Prefs::SetString(keys::EggVisible(i + 1), r && r->sortingLayerName == "Egg" ? "true" : "false");
        if (eggClasses[i]) {
            Prefs::SetString(keys::EggType(i + 1), EggsNames()[static_cast<std::size_t>(eggClasses[i]->typeEgg)]);
            Prefs::SetInt(keys::EggZrb(i + 1), eggClasses[i]->numZorblin);
        }
    }
    if (backgroundClass) Prefs::SetString(keys::BackgroundSave, backgroundClass->NameBackground());
}

// Does nothing without the marker key, so a fresh stage keeps its eggs as they are.
void ReloadStage::LoadObjects() {
    if (!Prefs::HasKey(keys::GameplaySaves)) return;
    int opened = 0;
    for (int i = 0; i < 10; ++i) {
        int n = i + 1;
        SpriteRenderer* r = RendererOf(eggs[i]);
        if (!r) continue;
        // A save without the egg's key counts it as closed.
        bool closed = !Prefs::HasKey(keys::EggVisible(n)) || Prefs::GetString(keys::EggVisible(n)) == "true";
        r->sortingLayerName = closed ? "Egg" : "Default";
        SmallEgg* small = eggClasses[i];
        if (!small) continue;
        std::string type = Prefs::GetString(keys::EggType(n));
        // A stored name matching none of these four leaves the egg's current rarity, image, taps
        // and coins untouched.
        for (Eggs e : {Eggs::common, Eggs::medium, Eggs::rare, Eggs::mrare})
            if (type == EggsNames()[static_cast<std::size_t>(e)]) small->SetTypeEgg(e);
        int number = Prefs::GetInt(keys::EggZrb(n));
        if (auto* z = eggs[i]->GetComponent<Zorblin>()) z->ChooseZorblin(number, true);
        small->numZorblin = number;
        if (!closed && bigEggClass) {
            // Counts opened eggs in egg order, not in the order they were opened: with eggs 2 and
            // 5 open, the calls receive (2, number, 1) and (5, number, 2).
            ++opened;
            bigEggClass->CreateSmallZorblin(n, number, opened);
            small->opened = true;
        }
    }
    // Comes after the loop so that the choice is made with every egg's layer, rarity and creature
    // already restored.
    if (bigEggClass) {
        BigEgg& b = *bigEggClass;
        if (b.numeroFase == 1 && b.numEggOpening == 6) b.ChooseEggOpen("", b.eggs[8]);
        else if (b.numeroFase == 1) b.ChooseEggOpen("", nullptr, b.eggs[8]);
        else b.ChooseEggOpen();
    }
    if (backgroundClass) backgroundClass->ChooseBackground(Prefs::GetString(keys::BackgroundSave));
}

// Stops at the first problem, so why describes one fault even if there are several. The marker key
// is not looked at here.
bool ReloadStage::SaveUsable(int lastCreature, std::string& why) {
    bool anyClosed = false;
    for (int n = 1; n <= 10; ++n) {
        for (const std::string& key : {keys::EggVisible(n), keys::EggType(n), keys::EggZrb(n)}) {
            if (!Prefs::HasKey(key)) {
                why = "\"" + key + "\" is missing";
                return false;
            }
        }
        std::string visible = Prefs::GetString(keys::EggVisible(n));
        if (visible != "true" && visible != "false") {
            why = "\"" + keys::EggVisible(n) + "\" is \"" + visible + "\"";
            return false;
        }
        if (!stored::Creature(keys::EggZrb(n), lastCreature, why)) return false;
        anyClosed = anyClosed || visible == "true";
    }
    if (!Prefs::HasKey(keys::BackgroundSave)) {
        why = "\"" + std::string(keys::BackgroundSave) + "\" is missing";
        return false;
    }
    if (!anyClosed) why = "every egg is opened already";
    return anyClosed;
}

void ReloadStage::ClearObjects() {
    // Groups up to 32 deletions, the two stage keys and three for each of the ten eggs, so that no
    // partly cleared save remains.
    Prefs::Batch batch;
    auto drop = [](const std::string& key) {
        if (Prefs::HasKey(key)) Prefs::DeleteKey(key);
    };
    drop(keys::GameplaySaves);
    drop(keys::BackgroundSave);
    for (int n = 1; n <= 10; ++n) {
        drop(keys::EggVisible(n));
        drop(keys::EggType(n));
        drop(keys::EggZrb(n));
    }
}
