#pragma once
// The stored-key save of a half-played normal stage, on the big egg's object: written after
// every recorded creature so that the stage survives quitting the game, read back when the
// egg stage starts, cleared when the stage's last creature is recorded.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class Background;
class BigEgg;
class SmallEgg;

class ReloadStage : public engine::Component {
    ZT_COMPONENT(ReloadStage)
public:
    void Awake() override;

    void SaveObjects();
    void LoadObjects();
    void ClearObjects();

private:
    engine::GameObject* eggs[10] = {};
    SmallEgg* eggClasses[10] = {};
    BigEgg* bigEggClass = nullptr;
    Background* backgroundClass = nullptr;
};
