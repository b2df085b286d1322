/*
 * Turns box and circle colliders into world shapes and tests those shapes against each other or a
 * point. Shape() is worked out afresh from the transform on each call, and the free functions work
 * on the resulting WorldShape alone. Attaching and detaching keep the engine's collider registry
 * in step, in rising id order, which the physics step relies on to look colliders up.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace engine {
namespace {
std::uint32_t gNextColliderId = 1;

Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

void BoxBounds(WorldShape& s) {
    float ex = std::fabs(s.axisX.x) + std::fabs(s.axisY.x);
    float ey = std::fabs(s.axisX.y) + std::fabs(s.axisY.y);
    s.min = {s.center.x - ex, s.center.y - ey};
    s.max = {s.center.x + ex, s.center.y + ey};
}

// Half-width of a box's projection on an axis.
float Extent(const WorldShape& b, Vector2 axis) {
    return std::fabs(Vector2::Dot(b.axisX, axis)) + std::fabs(Vector2::Dot(b.axisY, axis));
}

// Separating axis test on the normals of both boxes' sides. The axes need no normalising, since
// their length scales both sides of the comparison alike.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    Vector2 d = b.center - a.center;
    const Vector2 axes[4] = {Perp(a.axisX), Perp(a.axisY), Perp(b.axisX), Perp(b.axisY)};
    for (Vector2 axis : axes) {
        // A box with a zero half-axis gives a zero normal; 0 >= 0 would then pass for a gap and
        // rule out every overlap.
        if (axis.x == 0 && axis.y == 0) continue;
        if (std::fabs(Vector2::Dot(d, axis)) >= Extent(a, axis) + Extent(b, axis)) return false;
    }
    return true;
}

// Closest point of a box (a parallelogram) to p, by its box coordinates clamped to [-1, 1].
Vector2 ClosestOnBox(const WorldShape& b, Vector2 p) {
    Vector2 d = p - b.center;
    float lx = Vector2::Dot(b.axisX, b.axisX), ly = Vector2::Dot(b.axisY, b.axisY);
    // Dividing by the squared length makes 1 the box's edge: half-axis (2, 0) and d.x = 3 give 6 /
    // 4 = 1.5, clamped to 1. A zero half-axis stays at the centre.
    float u = lx > 0 ? Mathf::Clamp(Vector2::Dot(d, b.axisX) / lx, -1, 1) : 0;
    float v = ly > 0 ? Mathf::Clamp(Vector2::Dot(d, b.axisY) / ly, -1, 1) : 0;
    return b.center + b.axisX * u + b.axisY * v;
}

bool BoxCircle(const WorldShape& box, const WorldShape& c) {
    // Squaring would hide a negative radius, so it is turned away first.
    if (c.radius <= 0) return false;
    Vector2 q = ClosestOnBox(box, c.center);
    Vector2 d = c.center - q;
    return Vector2::Dot(d, d) < c.radius * c.radius;
}
}  // namespace

void Collider2D::Bind(Fields& f) {
    f.Field("offset", offset);
    f.Field("isTrigger", isTrigger);
}

bool Collider2D::OverlapPoint(Vector2 world) const { return ShapeContains(Shape(), world); }

void Collider2D::OnAttach() {
    // Ids only rise and new colliders go to the end, so the registry stays sorted by id for the
    // binary search in Physics2D::EndedPairs.
    colliderId_ = gNextColliderId++;
    gameObject()->engine().Registry<Collider2D>().push_back(this);
    gameObject()->engine().Physics().CollidersChanged();
}

void Collider2D::OnDetach() {
    auto& r = gameObject()->engine().Registry<Collider2D>();
    // Erasing in place keeps the others in id order; swapping in the last one would not.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    gameObject()->engine().Physics().CollidersChanged();
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    // Cheap bounds test first. Shapes that merely touch do not overlap, here or in the exact tests
    // below.
    if (a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y) return false;
    if (a.circle && b.circle) {
        if (a.radius <= 0 || b.radius <= 0) return false;
        Vector2 d = a.center - b.center;
        float r = a.radius + b.radius;
        return Vector2::Dot(d, d) < r * r;
    }
    if (a.circle) return BoxCircle(b, a);
    if (b.circle) return BoxCircle(a, b);
    return BoxBox(a, b);
}

bool ShapeContains(const WorldShape& s, Vector2 p) {
    if (s.circle) {
        Vector2 d = p - s.center;
        return s.radius > 0 && Vector2::Dot(d, d) < s.radius * s.radius;
    }
    Vector2 q = ClosestOnBox(s, p);
    Vector2 d = p - q;
    // A point inside is its own closest point, so the tolerance only absorbs rounding. A box's
    // edge counts as inside, a circle's rim does not, and a box with a zero half-axis contains
    // nothing.
    return Vector2::Dot(d, d) <= 1e-12f && (s.axisX.x != 0 || s.axisX.y != 0) && (s.axisY.x != 0 || s.axisY.y != 0);
}

void BoxCollider2D::Bind(Fields& f) {
    Collider2D::Bind(f);
    f.Field("size", size);
}

// Only the x and y rows of the world matrix matter in 2D: the shape's axes are its columns.
WorldShape BoxCollider2D::Shape() const {
    const Matrix& m = gameObject()->transform().localToWorld();
    WorldShape s;
    s.center = {m.m[0][0] * offset.x + m.m[0][1] * offset.y + m.t.x, m.m[1][0] * offset.x + m.m[1][1] * offset.y + m.t.y};
    s.axisX = {m.m[0][0] * size.x * 0.5f, m.m[1][0] * size.x * 0.5f};
    s.axisY = {m.m[0][1] * size.y * 0.5f, m.m[1][1] * size.y * 0.5f};
    BoxBounds(s);
    return s;
}

void CircleCollider2D::Bind(Fields& f) {
    Collider2D::Bind(f);
    f.Field("radius", radius);
}

WorldShape CircleCollider2D::Shape() const {
    const Matrix& m = gameObject()->transform().localToWorld();
    WorldShape s;
    s.circle = true;
    s.center = {m.m[0][0] * offset.x + m.m[0][1] * offset.y + m.t.x, m.m[1][0] * offset.x + m.m[1][1] * offset.y + m.t.y};
    float sx = m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0];
    float sy = m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1];
    // The larger of the two axis scales wins, so the shape stays a circle: radius 0.5 scaled by 2
    // and 3 gives 1.5.
    s.radius = radius * std::sqrt(std::max(sx, sy));
    s.min = {s.center.x - s.radius, s.center.y - s.radius};
    s.max = {s.center.x + s.radius, s.center.y + s.radius};
    return s;
}

}  // namespace engine
