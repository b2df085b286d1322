#pragma once
// One light of the ring around the wheel, lit on layer "LedRoleta", dark on "Default". While
// the wheel waits or turns a dark spot runs along the ring (LedMovements schedules it); when
// the wheel has stopped every light is lit and the wheel blinks the whole ring; while the
// wheel shrinks away every light is dark.
#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
}
class PanelRoleta;

class LedRoleta : public engine::Component {
    ZT_COMPONENT(LedRoleta)
public:
    void Awake() override;
    void Update() override;

    bool Lit() const;

    engine::SpriteRenderer* spRenderer = nullptr;
    float horaAceso = 0;
    float horaApagado = 0;  // when the light goes dark; 0 = not scheduled
    PanelRoleta* panelRoletaClass = nullptr;
};
