#pragma once
// Rocks its object about the view axis between -angleMax and +angleMax; with qtdeMovsMax it
// stops after that many half-swings through 0 (the first from the start is not counted), and
// with startStop it waits a random moment first and pauses between bursts.
#include "platform/core/Component.h"

class Shake : public engine::Component {
    ZT_COMPONENT(Shake)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void ResetPosition();

    bool active = true;
    bool positionRight = true;  // false: the object faces the other way (turned about y)
    float angleMax = 10;
    float velocity = 0.8f;
    float qtdeMovsMax = 0;      // 0: rock without pause
    bool startStop = false;

private:
    void CountPass();
    bool movingLeft = true;
    bool passedZeroPos = true;
    float angle = 0;
    float qtdeMovs = 0;
    float hourStop = 0;
    float timeStoped = 0;
};
