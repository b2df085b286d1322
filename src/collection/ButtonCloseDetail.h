#pragma once
// The detail view's way out: a close cross that stands by an opened creature while it can
// be closed and does what the closing tap does. Otherwise it waits off screen (x -30), so
// that it takes no tap meant for the page.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Detail;

class ButtonCloseDetail : public engine::Component {
    ZT_COMPONENT(ButtonCloseDetail)
public:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

    static Detail* OpenDetail();

private:
    engine::Vector3 shownPosition{0, 0, 0};
};
