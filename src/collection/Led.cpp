/*
 * Blinks a sprite by moving it between two sorting layers, so the renderer itself stays enabled.
 * While it blinks, the two start times act as the state: the non-zero one tells which phase is
 * running and since when.
 */
#include "collection/Led.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void Led::Bind(Fields& f) {
    f.Field("piscar", piscar);
    f.Field("tempoLed", tempoLed);
}

void Led::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    nameLayer = GameObject::Find("Almanix") ? "ItemsAlmanix" : "StarRoleta";
}

void Led::FixedUpdate() {
    if (!spRenderer) return;
    if (!piscar) {
        spRenderer->sortingLayerName = "Default";
        // With both times at zero, the next blink starts with a full lit phase instead of resuming
        // a broken-off one.
        horaAceso = horaApagado = 0;
        return;
    }
    float now = Time::time();
    if (horaAceso == 0 && horaApagado == 0) {
        spRenderer->sortingLayerName = nameLayer;
        horaAceso = now;
    } else if (horaAceso > 0 && now - horaAceso >= tempoLed) {
        spRenderer->sortingLayerName = "Default";
        horaAceso = 0;
        horaApagado = now;
    } else if (horaApagado > 0 && now - horaApagado >= tempoLed) {
        spRenderer->sortingLayerName = nameLayer;
        horaApagado = 0;
        horaAceso = now;
    }
}
