#pragma once
// One tool of the tool menu: a tap makes it the tool and closes the menu.
#include "creature/Weapons.h"
#include "platform/core/Component.h"

class ItemBreaker;
class MenuVrb;

class ButtonWeapon : public engine::Component {
    ZT_COMPONENT(ButtonWeapon)
public:
    void Awake() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    // Scene data: the tool, by name.
    Weapons weapon = Weapons::hand;

    ItemBreaker* itemBreakerClass = nullptr;
    MenuVrb* menuVrbClass = nullptr;
};
