#pragma once
// The boss's tail: its width pulses between 0.8 and 1 (the base stays attached), and after a
// random 2 to 5 pulses it swings over to the other side of the body.
#include "platform/core/Component.h"

class Tail : public engine::Component {
    ZT_COMPONENT(Tail)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    float sizeXMin = 0.8f;
    float xTailFactor = 0.0015f;
    float yTailFactor = 0.001f;
    bool tailTurned = false;
    int qtdeResizeTail = 0;
    int contTurnTail = 2;

private:
    float sizeX = 1, sizeY = 1;
};
