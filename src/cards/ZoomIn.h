#pragma once
// The shrink of the closing sequence: the scale falls by velocity each fixed step down to 0;
// with startZoomOut the object then jumps to the middle of the screen ("Nomes" below it) and
// grows back through its ZoomOut.
#include "platform/core/Component.h"

class ZoomIn : public engine::Component {
    ZT_COMPONENT(ZoomIn)
public:
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    bool active = false;
    bool startZoomOut = false;
    float sizeXMax = 1;
    float sizeYMax = 1;
    float velocity = 0.015f;
};
