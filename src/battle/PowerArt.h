#pragma once
// The boss's power orb "Power": grows 0.02 a step to its scene size; once full the side the
// player stands on is taken at once, and 1 s later the beam fires there. A hit on the boss
// cancels it; so does the end of the beam. Either way the pause before the next attack
// starts again.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class Battle;
class Glacor;
class Player;
class ShotArt;

class PowerArt : public engine::Component {
    ZT_COMPONENT(PowerArt)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void StopPower();
    bool Full() const { return full; }

    float velocity = 0.02f;
    float timeMaxSize = 1;

private:
    float size = 0;
    float sizeDefault = 1;
    float hourMaxSize = 0;
    bool full = false;  // hourMaxSize holds the moment the orb became full
    bool playingSound = false;
    Glacor* glacorClass = nullptr;
    Battle* battleClass = nullptr;
    engine::GameObject* shot = nullptr;
    ShotArt* shotArtClass = nullptr;
    Player* playerClass = nullptr;
};
