#pragma once
// The video panel's close button: the panel shrinks away and the battle starts again.
#include "platform/core/Component.h"

class PanelVideo;

class ButtonClose : public engine::Component {
    ZT_COMPONENT(ButtonClose)
public:
    void Awake() override;
    void OnMouseDown() override;

private:
    PanelVideo* panelVideosClass = nullptr;
};
