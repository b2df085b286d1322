/*
 * Steps a body's velocity and moves its object by it. AddForce changes velocity at once for an
 * impulse; otherwise it adds to a pending sum that Integrate spends and clears. Attaching and
 * detaching add and remove the body's raw pointer in the engine's registry.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/physics/Physics2D.h"

namespace engine {

void Rigidbody2D::Bind(Fields& f) {
    f.Enum("bodyType", bodyType, {"Dynamic", "Kinematic", "Static"});
    f.Field("velocity", velocity);
    f.Field("angularVelocity", angularVelocity);
    f.Field("gravityScale", gravityScale);
    f.Field("mass", mass);
    f.Field("simulated", simulated);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Zero or negative mass counts as 1, which keeps the division defined.
    float m = mass > 0 ? mass : 1;
    if (mode == ForceMode2D::Impulse) velocity = velocity + force * (1.0f / m);
    else pendingForce_ = pendingForce_ + force;
}

void Rigidbody2D::Integrate(float dt) {
    if (!simulated || bodyType == RigidbodyType2D::Static) return;
    if (bodyType == RigidbodyType2D::Dynamic) {
        float m = mass > 0 ? mass : 1;
        velocity.x += pendingForce_.x / m * dt;
        velocity.y += (Physics2D::kGravity * gravityScale + pendingForce_.y / m) * dt;
    }
    pendingForce_ = {};
    Transform& t = transform();
    // The move uses the velocity just updated: from rest, gravityScale 1 and dt 0.02 give -0.1962,
    // so y drops by 0.003924.
    if (velocity.x != 0 || velocity.y != 0) {
        Vector3 p = t.position();
        t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    }
    if (angularVelocity != 0) t.Rotate({0, 0, angularVelocity * dt});
}

void Rigidbody2D::OnAttach() { gameObject()->engine().Registry<Rigidbody2D>().push_back(this); }

void Rigidbody2D::OnDetach() {
    auto& r = gameObject()->engine().Registry<Rigidbody2D>();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
