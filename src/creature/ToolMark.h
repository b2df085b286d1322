#pragma once
// The tool menu's mark of the tool in hand: a golden frame that stands on the menu's cell of
// whatever tool the player holds now (it moves with the menu, as the cells' sibling).
#include <vector>

#include "platform/core/Component.h"

class ButtonWeapon;
class ItemBreaker;

class ToolMark : public engine::Component {
    ZT_COMPONENT(ToolMark)
public:
    void Start() override;
    void LateUpdate() override;

    // The cell it marks; null when the tool in hand has none.
    const ButtonWeapon* Marked() const { return marked; }

private:
    ItemBreaker* itemBreakerClass = nullptr;
    std::vector<ButtonWeapon*> buttons;
    const ButtonWeapon* marked = nullptr;
};
