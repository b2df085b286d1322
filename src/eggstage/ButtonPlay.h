#pragma once
// The stage-end panel's play button: the next stage through its versus screen, through the
// cut-scene before a golden stage, or in place.
#include <string>

#include "platform/core/Component.h"

class ButtonPlay : public engine::Component {
    ZT_COMPONENT(ButtonPlay)
public:
    void OnMouseDown() override;

    // The scene to load for stage n, or "" to go on in place.
    static std::string NextScene(int n);
};
