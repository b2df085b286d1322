#pragma once
// The ring of sixteen lights: it schedules the dark spot's runs, "Led16" first and "Led01"
// last, one light every tempoLed seconds; "Led01", lit again, asks for the next run.
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class PanelRoleta;

class LedMovements : public engine::Component {
    ZT_COMPONENT(LedMovements)
public:
    void Start() override;
    void Update() override;

    void ApagaLed();

    engine::GameObject* led[16] = {};  // "Led01" ... "Led16"
    std::vector<engine::GameObject*> leds;
    PanelRoleta* panelRoletaClass = nullptr;
};
