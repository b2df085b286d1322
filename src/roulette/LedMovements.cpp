/*
 * Gives each light the time at which it goes dark; LedRoleta acts on these times and asks for the
 * next run through PanelRoleta's restartLeds.
 */
#include "roulette/LedMovements.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "roulette/LedRoleta.h"
#include "roulette/PanelRoleta.h"

using namespace engine;

void LedMovements::Start() {
    if (GameObject* panel = GameObject::Find("PanelRoleta")) panelRoletaClass = panel->GetComponent<PanelRoleta>();
    leds = GameObject::FindGameObjectsWithTag("Led");
    if (leds.size() < 16) leds.resize(16, nullptr);
    for (int i = 0; i < 16; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "Led%02d", i + 1);
        led[i] = GameObject::Find(name);
        // The tag search promises no order, so the first sixteen entries are replaced by the
        // lights in name order.
        leds[static_cast<std::size_t>(i)] = led[i];
    }
    ApagaLed();
}

void LedMovements::ApagaLed() {
    float t = Time::time();
    float step = panelRoletaClass ? panelRoletaClass->tempoLed : 0.1f;
    // With a step of 0.1, "Led16" goes dark at t and "Led01" at t + 1.5 s.
    for (int i = 15; i >= 0; --i, t += step)
        if (auto* l = led[i] ? led[i]->GetComponent<LedRoleta>() : nullptr) l->horaApagado = t;
}

void LedMovements::Update() {
    if (panelRoletaClass && panelRoletaClass->restartLeds) {
        panelRoletaClass->restartLeds = false;
        ApagaLed();
    }
}
