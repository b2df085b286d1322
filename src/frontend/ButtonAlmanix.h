#pragma once
// The collection button: fades to black and opens the collection book "Almanix".
#include "frontend/SceneFadeButton.h"

class ButtonAlmanix : public SceneFadeButton {
    ZT_COMPONENT(ButtonAlmanix)
public:
    void Awake() override;

protected:
    void Leave() override;
};
