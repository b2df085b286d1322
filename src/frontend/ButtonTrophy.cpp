/*
 * Readies the inherited fade panel on waking and names the target scene.
 */
#include "frontend/ButtonTrophy.h"

void ButtonTrophy::Awake() {
    FindPanel();
    MakePanelTransparent();
}

void ButtonTrophy::Leave() { LeaveTo("Videos"); }
