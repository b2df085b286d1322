#include "battle/Tail.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"

using namespace engine;

void Tail::Bind(Fields& f) {
    f.Field("sizeXMin", sizeXMin);
    f.Field("xTailFactor", xTailFactor);
    f.Field("yTailFactor", yTailFactor);
}

void Tail::Awake() {
    Vector3 s = transform().localScale();
    sizeX = s.x, sizeY = s.y;
    contTurnTail = Random::Range(2, 5);
}

void Tail::FixedUpdate() {
    float w = sizeX - xTailFactor;
    if (w <= sizeXMin) {
        w = sizeXMin;
        xTailFactor = -xTailFactor;
        yTailFactor = -yTailFactor;
    } else if (w >= 1) {
        w = 1;
        xTailFactor = -xTailFactor;
        yTailFactor = -yTailFactor;
    }
    sizeX = w;
    transform().SetLocalScale({sizeX, sizeY, 1});
    // The tail's base stays on the body while its width changes.
    Vector3 p = transform().localPosition();
    p.x += tailTurned ? xTailFactor : -xTailFactor;
    transform().SetLocalPosition(p);
    if (sizeX != 1) return;
    if (++qtdeResizeTail < contTurnTail) return;
    // Swing over to the other side of the body (the tail's parent is the boss).
    tailTurned = !tailTurned;
    transform().SetLocalEulerAngles({0, tailTurned ? 180.0f : 0.0f, 0});
    p = transform().localPosition();
    transform().SetLocalPosition({-p.x, p.y, p.z});
    qtdeResizeTail = 0;
    contTurnTail = Random::Range(2, 5);
}
