/*
 * Moves its object vertically by a signed step and reverses the sign at either limit, so velocity
 * itself holds the current direction.
 */
#include "battle/GroundCollector.h"

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"

using namespace engine;

void GroundCollector::Bind(Fields& f) {
    f.Field("posYMin", posYMin);
    f.Field("posYMax", posYMax);
    f.Field("velocity", velocity);
}

void GroundCollector::FixedUpdate() {
    Vector3 p = transform().position();
    p.y += velocity;
    transform().SetPosition(p);
    if (p.y >= posYMax || p.y <= posYMin) velocity = -velocity;
}
