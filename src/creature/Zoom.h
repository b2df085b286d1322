#pragma once
// A gentle breathing pulse: the scale swings between its size at creation +- percent.
#include "platform/core/Component.h"

class Zoom : public engine::Component {
    ZT_COMPONENT(Zoom)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    float percent = 0.05f;
    float velocity = 0.0005f;  // scale per fixed step
    bool active = true;

private:
    float sizeXDefault = 1, sizeYDefault = 1;
    float sizeXMax = 1, sizeYMax = 1, sizeXMin = 1, sizeYMin = 1;
    bool maximize = true;
};
