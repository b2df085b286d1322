#pragma once
// The restart button under the board. Its collider waits far above the view until the board
// moves it into place (after the break, or once the won creature has spoken); a tap then
// leaves the scene, with an interstitial from level 3 on. Its picture shows only while the
// button takes taps, so the player never sees a button that does nothing.
#include "platform/core/Component.h"

class Cards;

class ButtonRestartCards : public engine::Component {
    ZT_COMPONENT(ButtonRestartCards)
public:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

    // Collider offsets: in place, and parked out of reach.
    static constexpr float kOffsetInPlace = -0.6f;
    static constexpr float kOffsetParked = 8.0f;
    bool TakesTaps() const;

private:
    Cards* cardsClass = nullptr;
    int contClicks = 0;
};
