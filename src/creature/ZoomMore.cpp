/*
 * Adds velocity to the object's x and y scale at each fixed step while active, until x reaches the
 * size recorded at Awake or set later, then switches itself off.
 */
#include "creature/ZoomMore.h"

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"

using namespace engine;

void ZoomMore::Bind(Fields& f) { f.Field("velocity", velocity); }

void ZoomMore::Awake() { SetSizeDefault(); }

void ZoomMore::SetSizeDefault() {
    Vector3 s = transform().localScale();
    SetSizeDefault(s.x, s.y);
}

void ZoomMore::SetSizeDefault(float x, float y) {
    sizeXDefault = x;
    sizeYDefault = y;
}

void ZoomMore::SetActive(bool value) {
    active = value;
    if (!value) return;
    Vector3 s = transform().localScale();
    transform().SetLocalScale({0, 0, s.z});
    zooming = true;
}

void ZoomMore::FixedUpdate() {
    if (!active) return;
    Vector3 s = transform().localScale();
    float x = s.x + velocity, y = s.y + velocity;
    // Only x decides when growth ends; the snap to the recorded pair also removes the last step's
    // overshoot.
    if (x >= sizeXDefault) {
        transform().SetLocalScale({sizeXDefault, sizeYDefault, s.z});
        active = false;
        zooming = false;
    } else {
        transform().SetLocalScale({x, y, s.z});
    }
}
