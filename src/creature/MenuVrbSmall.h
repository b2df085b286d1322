#pragma once
// The tool menu's small icon: a tap opens the menu and hides the icon.
#include "platform/core/Component.h"

class MenuVrb;

class MenuVrbSmall : public engine::Component {
    ZT_COMPONENT(MenuVrbSmall)
public:
    void Awake() override;
    void OnMouseDown() override;

    MenuVrb* menuVrbClass = nullptr;
};
