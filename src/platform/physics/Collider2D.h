#pragma once
// Base of the 2D colliders. Its world shape follows the whole transform: position, z
// rotation and scale (a rotation about x or y narrows it as it narrows the sprite).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// A collider's shape in world space: a circle, or a box given by its centre and two half-axes.
struct WorldShape {
    bool circle = false;
    Vector2 center;
    Vector2 axisX, axisY;  // box: half extents along the box's own axes
    float radius = 0;       // circle
    Vector2 min, max;       // bounds
};

class Collider2D : public Component {
public:
    void Bind(Fields& f) override;

    Vector2 offset;
    bool isTrigger = false;

    virtual WorldShape Shape() const = 0;
    bool OverlapPoint(Vector2 world) const;
    std::uint32_t ColliderId() const { return colliderId_; }

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    std::uint32_t colliderId_ = 0;
};

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
bool ShapeContains(const WorldShape& s, Vector2 p);

}  // namespace engine
