#pragma once
// Drifts its object up and down between two heights, 0.01 a step.
#include "platform/core/Component.h"

class GroundCollector : public engine::Component {
    ZT_COMPONENT(GroundCollector)
public:
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    float posYMin = -4.25f;
    float posYMax = -1.64f;
    float velocity = 0.01f;
};
