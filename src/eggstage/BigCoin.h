#pragma once
// The coin counter's big coin: every arriving coin makes it swell to sizeMax and shrink back;
// the first pulse that is over lets the big egg take taps again.
#include "platform/core/Component.h"

class BigEgg;

class BigCoin : public engine::Component {
    ZT_COMPONENT(BigCoin)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    float sizeDefault = 1;  // its horizontal scale at creation
    float velocity = 0.008f;
    float sizeMax = 1.1f;
    BigEgg* bigEggClass = nullptr;
};
