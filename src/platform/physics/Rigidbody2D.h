#pragma once
// A moving body: dynamic bodies fall with gravity (9.81 down, times gravityScale), kinematic
// ones keep their velocity. After each fixed step the body moves its object. There is no
// collision response; contacts only raise trigger events.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
    ZT_COMPONENT(Rigidbody2D)
public:
    void Bind(Fields& f) override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    Vector2 velocity;
    float angularVelocity = 0;  // degrees per second about z
    float gravityScale = 1;
    float mass = 1;
    bool simulated = true;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // One fixed step of motion.
    void Integrate(float dt);

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    Vector2 pendingForce_;
};

}  // namespace engine
