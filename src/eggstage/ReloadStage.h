#pragma once
// The stored-key save of a half-played normal stage, on the big egg's object: written after
// every recorded creature so that the stage survives quitting the game, read back when the
// egg stage starts, cleared when the stage's last creature is recorded.
#include <string>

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
    // Whether the stored save can be played on: every key there, creatures of the edition
    // (1 to lastCreature), a known state for each egg and at least one egg still closed. why
    // says what is wrong otherwise.
    static bool SaveUsable(int lastCreature, std::string& why);

private:
    engine::GameObject* eggs[10] = {};
    SmallEgg* eggClasses[10] = {};
    BigEgg* bigEggClass = nullptr;
    Background* backgroundClass = nullptr;
};
