/*
 * Twitches both claws out and back. The coroutine arms a twitch by setting move and the two
 * speeds, then waits a random time; the fixed step turns the claws until the right one is home
 * again, which clears move for both.
 */
#include "battle/ClawsArt.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"

using namespace engine;

void ClawsArt::Bind(Fields& f) {
    f.Field("angleLeftMax", angleLeftMax);
    f.Field("angleRightMax", angleRightMax);
    f.Field("velocityLeft", velocityLeft);
    f.Field("velocityRight", velocityRight);
    f.Field("timeMin", timeMin);
    f.Field("timeMax", timeMax);
}

void ClawsArt::Awake() {
    clawLeft = GameObject::Find("CenterClawLeft");
    clawRight = GameObject::Find("CenterClawRight");
}

void ClawsArt::Start() { StartCoroutine(MoveClaws()); }

Coroutine ClawsArt::MoveClaws() {
    while (true) {
        // A twitch still under way when the wait ends is left to finish; the next one is armed
        // after another wait.
        if (!move) {
            move = true;
            vLeft = -velocityLeft;
            vRight = velocityRight;
        }
        timeMove = Random::Range(timeMin, timeMax);
        co_await WaitForSeconds{timeMove};
    }
}

void ClawsArt::FixedUpdate() {
    if (!move) return;
    MoveClawLeft();
    MoveClawRight();
}

void ClawsArt::MoveClawLeft() {
    if (vLeft == 0) return;
    angleLeft += vLeft;
    if (angleLeft <= angleLeftMax) {
        angleLeft = angleLeftMax;
        // Out and back takes 30 steps: 15 at -2 reach -30, then 15 at +2 return to 0, where the
        // speed becomes 0.
        vLeft = -vLeft;
    } else if (angleLeft >= 0) {
        angleLeft = 0;
        vLeft = 0;
    }
    if (clawLeft) clawLeft->transform().SetLocalEulerAngles({0, 0, angleLeft});
}

void ClawsArt::MoveClawRight() {
    angleRight += vRight;
    if (angleRight >= angleRightMax) {
        angleRight = angleRightMax;
        vRight = -vRight;
    } else if (angleRight <= 0) {
        angleRight = 0;
        vRight = 0;
        // The right claw closes the twitch.
        ++qtdeMovs;
        move = false;
    }
    if (clawRight) clawRight->transform().SetLocalEulerAngles({0, 0, angleRight});
}
