#pragma once
// The orthographic camera of the portrait view: 720 x 1280 logical pixels, 12.8 world units
// high. Screen points have their origin at the bottom left, y up.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

constexpr float kScreenWidth = 720.0f;
constexpr float kScreenHeight = 1280.0f;

class Camera : public Component {
    ZT_COMPONENT(Camera)
public:
    void Bind(Fields& f) override;

    float orthographicSize = 6.4f;  // half the view's height in world units
    Color backgroundColor{0, 0, 0, 1};

    // The camera tagged "MainCamera", else the first active one; null when there is none.
    static Camera* main();
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    float HalfWidth() const { return orthographicSize * kScreenWidth / kScreenHeight; }

protected:
    void OnAttach() override;
    void OnDetach() override;
};

// Through the main camera, or a default one at the origin when the scene has none.
Vector2 ScreenToWorld(Vector2 screen);
Vector2 WorldToScreen(Vector2 world);

}  // namespace engine
