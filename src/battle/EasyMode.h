#pragma once
// The easy-mode badge: shown once the battle has faded in after five or more lost battles in
// a row; it slides in by 1.2 units, stays 10 s and slides out again, then hides.
#include "platform/core/Component.h"

class EasyMode : public engine::Component {
    ZT_COMPONENT(EasyMode)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void ActivateEasyModeImage();

    float velocity = 0.04f;
    float timeVisible = 10;

private:
    float posXIni = 0, posXEnd = 0;
    float hourStop = 0;
    bool stopped = false;  // came fully in (hourStop may be 0 in a scene opened at time 0)
};
