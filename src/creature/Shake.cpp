/*
 * FixedUpdate moves one angle up or down by velocity and turns round past the limits, while
 * CountPass counts crossings of 0 and ends a burst. A positive hourStop means a pause is running;
 * 0 means none.
 */
#include "creature/Shake.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"

using namespace engine;

void Shake::Bind(Fields& f) {
    f.Field("active", active);
    f.Field("positionRight", positionRight);
    f.Field("angleMax", angleMax);
    f.Field("velocity", velocity);
    f.Field("qtdeMovsMax", qtdeMovsMax);
    f.Field("startStop", startStop);
}

void Shake::Awake() {
    if (startStop) {
        // Arms the first wait, since FixedUpdate ignores an hourStop of 0.
        hourStop = 0.1f;
        timeStoped = Random::Range(0.2f, 2.0f);
    }
}

void Shake::FixedUpdate() {
    float now = Time::time();
    if (hourStop > 0 && now - hourStop > timeStoped) {
        hourStop = 0;
        active = true;
    }
    if (!active) return;
    if (movingLeft) {
        angle += velocity;
        // This holds on every step from 0 up to the limit, so passedZeroPos makes the swing count
        // once, until the turn clears it.
        if (angle >= 0) CountPass();
        // The turn comes after the limit is passed: from 0 by 0.8, the angle reaches 10.4 before
        // it goes back from a limit of 10.
        if (angle > angleMax) {
            movingLeft = false;
            passedZeroPos = false;
        }
    } else {
        angle -= velocity;
        if (angle <= 0) CountPass();
        if (angle < -angleMax) {
            movingLeft = true;
            passedZeroPos = false;
        }
    }
    transform().SetLocalEulerAngles({0, positionRight ? 0.0f : -180.0f, angle});
}

void Shake::CountPass() {
    if (qtdeMovsMax <= 0 || passedZeroPos) return;
    passedZeroPos = true;
    qtdeMovs += 1;
    if (qtdeMovs >= qtdeMovsMax) {
        qtdeMovs = 0;
        active = false;
        if (startStop) {
            hourStop = Time::time();
            timeStoped = Random::Range(3.0f, 5.0f);
        }
    }
}

// Levels the object only; angle is kept, so further rocking carries on from where it was.
void Shake::ResetPosition() {
    Vector3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, 0});
}
