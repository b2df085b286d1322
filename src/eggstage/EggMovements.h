#pragma once
// The big egg's jump, on the big egg's object: a hit squashes the egg, it springs up through
// the engine's rigid body, falls back under gravity and counts the hit when it lands.
#include "platform/core/Component.h"

namespace engine {
class Rigidbody2D;
}
class BigEgg;

class EggMovements : public engine::Component {
    ZT_COMPONENT(EggMovements)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void CheckEggJump();
    // The height a landed egg rests at: above the ad banner while one is shown.
    static float GetPosYInitial();

    float velocityScale = 0.03f;
    float velocityZoomMenos = 8;
    float velocityZoomMais = 15;
    float qtdeScaleYMax = 0.2f;

private:
    BigEgg* bigEggClass = nullptr;
    engine::Rigidbody2D* eggRigidyBody = nullptr;
    float scaleYInicial = 1;
    bool jump = false;
    bool zoomMenos = true;
    bool zoomMais = false;
};
