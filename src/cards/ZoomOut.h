#pragma once
// The grow-back of the closing sequence, up to sizeXMax x sizeYMax. When it is done the
// board's light comes on and the name plate moves forward; the name plate's own grow-back
// also lets the creature speak and opens the restart button a few seconds later.
#include "platform/core/Component.h"

class ZoomOut : public engine::Component {
    ZT_COMPONENT(ZoomOut)
public:
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    bool active = false;
    float sizeXMax = 1;
    float sizeYMax = 1;
    float velocity = 0.035f;
};
