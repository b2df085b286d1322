#pragma once
// The trophies button: fades to black and opens the rewards scene "Videos".
#include "frontend/SceneFadeButton.h"

class ButtonTrophy : public SceneFadeButton {
    ZT_COMPONENT(ButtonTrophy)
public:
    void Awake() override;

protected:
    void Leave() override;
};
