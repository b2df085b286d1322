#pragma once
// The menu's play button: fades to black and routes by edition and stage number.
#include <string>

#include "frontend/SceneFadeButton.h"

class ButtonStart : public SceneFadeButton {
    ZT_COMPONENT(ButtonStart)
public:
    void Start() override;

    // The scene the play button leads to. Egg edition: n is the stored stage number,
    // startGolden whether the battle before it was won, lastShowed the stage whose versus
    // screen was shown last (absent: -1), tutorialSeen whether the tutorial has been played:
    // a new player (no stage played yet) sees it first.
    static std::string Route(bool quorvia, bool vexlo, bool drumlet, int n, bool startGolden, int lastShowed,
                             bool tutorialSeen = true);

protected:
    void Leave() override;
};
