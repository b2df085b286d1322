#pragma once
// The video panel's close button: the panel shrinks away and the battle starts again. Dimmed
// once a skip is recorded, it takes no tap while the scene leaves for the egg stage.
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
