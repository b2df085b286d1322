/*
 * Shows one light by switching its sorting layer, following PanelRoleta's flags first and the
 * scheduled time otherwise.
 */
#include "roulette/LedRoleta.h"

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "roulette/PanelRoleta.h"

using namespace engine;

void LedRoleta::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    if (GameObject* panel = GameObject::Find("PanelRoleta")) panelRoletaClass = panel->GetComponent<PanelRoleta>();
}

bool LedRoleta::Lit() const { return spRenderer && spRenderer->sortingLayerName == "LedRoleta"; }

void LedRoleta::Update() {
    PanelRoleta* p = panelRoletaClass;
    if (!p || !spRenderer) return;
    if (p->apagarLeds) {
        spRenderer->sortingLayerName = "Default";
    } else if (p->piscarLeds) {
        spRenderer->sortingLayerName = "LedRoleta";
    } else {
        float now = Time::time();
        if (horaApagado > 0 && now >= horaApagado) spRenderer->sortingLayerName = "Default";
        // With tempoLed 0.1 and a time of 4.0 the light is dark from 4.0 to 4.1. The old time
        // stays set, so "Led01" keeps asking until LedMovements gives it a later one.
        if (horaApagado > 0 && now - horaApagado > p->tempoLed) {
            spRenderer->sortingLayerName = "LedRoleta";
            if (gameObject()->name == "Led01") p->restartLeds = true;
        }
    }
}
