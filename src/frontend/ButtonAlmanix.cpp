/*
 * Readies the inherited fade panel on waking and names the target scene.
 */
#include "frontend/ButtonAlmanix.h"

void ButtonAlmanix::Awake() {
    FindPanel();
    MakePanelTransparent();
}

void ButtonAlmanix::Leave() { LeaveTo("Almanix"); }
