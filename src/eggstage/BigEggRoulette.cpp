// The egg stage's side of the roulette and of the mini-game offer: the roulette panel shown
// or hidden, the offer's banner taken away, and the eight slots of the wheel filled.
#include "creature/Zorblin.h"
#include "eggstage/BigEgg.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Placement.h"

using namespace engine;
using game::SetLayer;

void BigEgg::EnablePanelRoleta(bool enable) {
    if (panelRoleta && panelRoleta->activeSelf() != enable) panelRoleta->SetActive(enable);
}

// Hidden while it may still be sliding down: the banner's own end of the slide never comes,
// so the offer is over here and the egg takes taps again once the roulette is done.
void BigEgg::InactiveWarningMinigame() {
    if (warningMinigame) warningMinigame->SetActive(false);
    warningOnScreen = false;
}

void BigEgg::ChooseAllZorblinsRoleta() {
    int k = Random::Range(0, 7);
    int i = 0;
    for (GameObject* slot : GameObject::FindGameObjectsWithTag("ZorblinGrupoRoleta")) {
        SetLayer(slot, "Default");
        for (int c = 0; c < slot->transform().childCount(); ++c) SetLayer(slot->transform().GetChild(c)->gameObject(), "Default");
        if (auto* z = slot->GetComponent<Zorblin>()) {
            if (i == k) z->ChooseZorblin(0, "MR");
            else z->ChooseZorblin(0, Random::Value() > 0.5f ? "C" : "M");
        }
        ++i;
    }
}
