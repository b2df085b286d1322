#pragma once
// One of the two walking arrows: a tap while the arrow is lit (red channel full) dims both
// and walks the player toward the arrow's side; the player lights the arrow that points back
// when it reaches the stop.
#include "platform/core/Component.h"

class Battle;
class MovePlayer;

class Arrow : public engine::Component {
    ZT_COMPONENT(Arrow)
public:
    void Start() override;
    void OnMouseDown() override;

private:
    MovePlayer* movePlayerClass = nullptr;
    Battle* battleClass = nullptr;
};
