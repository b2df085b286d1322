/*
 * Swings the scale around the size found in Awake, one velocity per fixed step. The limits are
 * relative: a percent of 0.1 on a size of 2 gives 1.8 to 2.2.
 */
#include "creature/Zoom.h"

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"

using namespace engine;

void Zoom::Bind(Fields& f) {
    f.Field("percent", percent);
    f.Field("velocity", velocity);
    f.Field("active", active);
}

void Zoom::Awake() {
    Vector3 s = transform().localScale();
    sizeXDefault = s.x;
    sizeYDefault = s.y;
    sizeXMax = sizeXDefault * (1 + percent);
    sizeYMax = sizeYDefault * (1 + percent);
    sizeXMin = sizeXDefault * (1 - percent);
    sizeYMin = sizeYDefault * (1 - percent);
}

void Zoom::FixedUpdate() {
    // Switching active off freezes the scale wherever it is; restoring the size is left to the
    // caller, as ProgressBar does.
    if (!active) return;
    Vector3 s = transform().localScale();
    if (maximize) {
        // x alone decides the turn, and as the test comes before the step, the scale can pass its
        // limit by less than one velocity.
        if (s.x < sizeXMax) transform().SetLocalScale({s.x + velocity, s.y + velocity, s.z});
        else maximize = false;
    } else {
        if (s.x > sizeXMin) transform().SetLocalScale({s.x - velocity, s.y - velocity, s.z});
        else maximize = true;
    }
}
