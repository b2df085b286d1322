#pragma once
// The boss's ten life pieces, tagged "LifeArt"; each name carries its number at characters
// 7 and 8 ("LifeArt01" ... "LifeArt10").
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class Glacor;

class LifeArt : public engine::Component {
    ZT_COMPONENT(LifeArt)
public:
    void Awake() override;
    void Start() override;

    void AdjustLifeBar();
    void SetLifeDying();

private:
    std::vector<engine::GameObject*> lifesArt;
    Glacor* glacorClass = nullptr;
};
