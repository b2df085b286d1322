/*
 * A box collider: a size and offset that become a world-space parallelogram when asked.
 */
#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ZT_COMPONENT(BoxCollider2D)
public:
    void Bind(Fields& f) override;
    WorldShape Shape() const override;

    Vector2 size{1, 1};
};

}  // namespace engine
