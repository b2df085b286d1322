#pragma once
// The puzzle edition's restart button, under the play button. Its collider stands out of
// reach (offset y 8) until the game has closed; then a tap starts the next game behind the
// fade (and shows the interstitial at odd levels from 5 on). Out of sight while it takes none.
#include "platform/core/Component.h"

class Puzzle;

class ButtonRestartPuzzle : public engine::Component {
    ZT_COMPONENT(ButtonRestartPuzzle)
public:
    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;

    int contClicks = 0;

private:
    Puzzle* puzzleClass = nullptr;
};
