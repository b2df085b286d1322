#pragma once
// A small star of the roulette: it starts at the play button with a random drift and spin
// (faster and bigger from the press of play on), and once it is 1.5 units away it takes a
// box collider so that the stage's edge collectors remove it. Nothing in the stage makes
// these stars on its own (the panel's star particles are what the player sees); a copy of
// "Prefabs/StarRoleta" behaves so, and the panel removes every one left when it closes.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class PanelRoleta;

class StarRoleta : public engine::Component {
    ZT_COMPONENT(StarRoleta)
public:
    void Awake() override;
    void Update() override;

    PanelRoleta* panelRoletaClass = nullptr;
    float x = 0, y = 0;  // step per frame
    float angle = 0;
    float fatorAngle = 2;
    engine::GameObject* buttonPlayRoleta = nullptr;
    bool createCollider = false;
};
