/*
 * Shows the boss's lives by hiding one numbered piece per call and colours the lowest three red.
 * AdjustLifeBar reads the boss's count after it has been lowered.
 */
#include "battle/LifeArt.h"

#include "battle/Glacor.h"
#include "battle/LifePlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void LifeArt::Awake() { lifesArt = GameObject::FindGameObjectsWithTag("LifeArt"); }

void LifeArt::Start() { glacorClass = Glacor::Find(); }

void LifeArt::AdjustLifeBar() {
    if (!glacorClass) return;
    // The piece just above the remaining count goes: 7 lives left hides piece 08.
    const int gone = static_cast<int>(glacorClass->qtdeLifes) + 1;
    for (GameObject* piece : lifesArt)
        if (LifePlayer::PieceNumber(piece->name, 7) == gone) {
            piece->SetActive(false);
            return;
        }
}

void LifeArt::SetLifeDying() {
    int marked = 0;
    for (GameObject* piece : lifesArt) {
        if (marked == 3) return;
        const std::string& n = piece->name;
        // Character 8 is the units digit, so 01, 02 and 03 match while 10 does not.
        if (n.size() > 8 && (n[8] == '1' || n[8] == '2' || n[8] == '3')) {
            if (auto* r = piece->GetComponent<SpriteRenderer>()) r->color = {1, 0, 0, 1};
            ++marked;
        }
    }
}
