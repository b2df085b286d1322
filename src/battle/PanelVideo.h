#pragma once
// The video offer of the battle "PanelVideos", opened after a loss once five or more battles
// in a row were lost and a reward video is loaded: it grows to its scene width with the white
// backdrop behind it; the close button shrinks it away and the battle starts again.
#include "platform/core/Component.h"

class PanelWhite;

class PanelVideo : public engine::Component {
    ZT_COMPONENT(PanelVideo)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void SetTurnVisible(bool v);
    void SetClosePanel(bool v) { closePanel = v; }
    bool Open() const { return opened; }
    bool Closing() const { return closePanel; }

private:
    float sizeXDefault = 1;
    bool turnVisible = false;
    bool closePanel = false;
    bool opened = false;  // grown to full size and not yet closed
    PanelWhite* panelWhiteClass = nullptr;
};
