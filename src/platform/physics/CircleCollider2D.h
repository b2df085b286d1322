#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A circle of radius 0 takes no taps and touches nothing: the game disables taps that way.
class CircleCollider2D : public Collider2D {
    ZT_COMPONENT(CircleCollider2D)
public:
    void Bind(Fields& f) override;
    WorldShape Shape() const override;

    float radius = 0.5f;
};

}  // namespace engine
