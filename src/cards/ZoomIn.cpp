/*
 * Shrinks the object in fixed steps and, once both axes reach 0, can hand its target size to the
 * ZoomOut beside it.
 */
#include "cards/ZoomIn.h"

#include <algorithm>

#include "cards/ZoomOut.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"

using namespace engine;

void ZoomIn::Bind(Fields& f) {
    f.Field("active", active);
    f.Field("velocity", velocity);
}

void ZoomIn::FixedUpdate() {
    if (!active) return;
    Vector3 s = transform().localScale();
    s.x = std::max(s.x - velocity, 0.0f);
    s.y = std::max(s.y - velocity, 0.0f);
    transform().SetLocalScale(s);
    // Both axes must reach 0; at 0.015 a step, a scale of 0.6 takes about 40 steps.
    if (s.x > 0 || s.y > 0) return;
    active = false;
    if (!startZoomOut) return;
    transform().SetPosition(gameObject()->name == "Nomes" ? Vector3{0, -2.69f, 0} : Vector3{0, 0, 0});
    if (auto* out = GetComponent<ZoomOut>()) {
        out->sizeXMax = sizeXMax;
        out->sizeYMax = sizeYMax;
        out->active = true;
    }
}
