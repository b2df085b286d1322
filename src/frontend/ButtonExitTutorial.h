#pragma once
// The tutorial's play button: taken once (it greys), it records the tutorial as seen and
// starts the fade out to the versus screen.
#include "platform/core/Component.h"

class Tutorial;

class ButtonExitTutorial : public engine::Component {
    ZT_COMPONENT(ButtonExitTutorial)
public:
    void Awake() override;
    void OnMouseDown() override;

private:
    Tutorial* tutorialClass = nullptr;
};
