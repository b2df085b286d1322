/*
 * Keeps a pointer to the menu, found at creation, and forwards taps to it.
 */
#pragma once
// The tool menu's close button.
#include "platform/core/Component.h"

class MenuVrb;

class ButtonCloseMenuVrb : public engine::Component {
    ZT_COMPONENT(ButtonCloseMenuVrb)
public:
    void Awake() override;
    void OnMouseDown() override;

    MenuVrb* menuVrbClass = nullptr;
};
