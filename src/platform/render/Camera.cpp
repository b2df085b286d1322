/*
 * Converts points between the 720 x 1280 screen and the world through an orthographic camera, and
 * keeps cameras in the engine's registry from attach to detach. The free functions look up the
 * main camera on each call and fall back to a view 12.8 units high centred on the origin. z passes
 * through unchanged.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"

namespace engine {

void Camera::Bind(Fields& f) {
    f.Field("orthographicSize", orthographicSize);
    f.Field("backgroundColor", backgroundColor);
}

// An active camera with the tag wins wherever it stands in the registry, so the first active one
// is only remembered until the loop ends.
Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : Engine::Current().Registry<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

// With size 6.4 and the camera at the origin, HalfWidth() is 3.6, so the point (720, 640) becomes
// (0.5 * 2 * 3.6, 0) = (3.6, 0).
Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    Vector3 p = gameObject()->transform().position();
    return {p.x + (s.x / kScreenWidth - 0.5f) * 2.0f * HalfWidth(),
            p.y + (s.y / kScreenHeight - 0.5f) * 2.0f * orthographicSize, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& w) const {
    Vector3 p = gameObject()->transform().position();
    return {((w.x - p.x) / (2.0f * HalfWidth()) + 0.5f) * kScreenWidth,
            ((w.y - p.y) / (2.0f * orthographicSize) + 0.5f) * kScreenHeight, w.z};
}

void Camera::OnAttach() { gameObject()->engine().Registry<Camera>().push_back(this); }

void Camera::OnDetach() {
    auto& r = gameObject()->engine().Registry<Camera>();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Vector2 ScreenToWorld(Vector2 s) {
    if (Camera* c = Camera::main()) return c->ScreenToWorldPoint({s.x, s.y, 0}).xy();
    const float h = 6.4f, w = h * kScreenWidth / kScreenHeight;
    return {(s.x / kScreenWidth - 0.5f) * 2 * w, (s.y / kScreenHeight - 0.5f) * 2 * h};
}

Vector2 WorldToScreen(Vector2 p) {
    if (Camera* c = Camera::main()) return c->WorldToScreenPoint({p.x, p.y, 0}).xy();
    const float h = 6.4f, w = h * kScreenWidth / kScreenHeight;
    return {(p.x / (2 * w) + 0.5f) * kScreenWidth, (p.y / (2 * h) + 0.5f) * kScreenHeight};
}

}  // namespace engine
