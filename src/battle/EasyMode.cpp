/*
 * Slides the badge in to its scene x, holds it for timeVisible and slides it out, then switches
 * the object off until ActivateEasyModeImage is called again.
 */
#include "battle/EasyMode.h"

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"

using namespace engine;

void EasyMode::Bind(Fields& f) {
    f.Field("velocity", velocity);
    f.Field("timeVisible", timeVisible);
}

void EasyMode::Awake() {
    Vector3 p = transform().position();
    // The scene x is the shown place, so it is saved before the badge moves away; at 0.04 a step
    // the way in takes about 30 steps.
    posXIni = p.x;
    posXEnd = p.x - 1.2f;
    transform().SetPosition({posXEnd, p.y, p.z});
}

void EasyMode::Start() { gameObject()->SetActive(false); }

void EasyMode::ActivateEasyModeImage() { gameObject()->SetActive(true); }

void EasyMode::FixedUpdate() {
    Vector3 p = transform().position();
    if (!stopped) {
        p.x += velocity;
        if (p.x >= posXIni) {
            stopped = true;
            hourStop = Time::time();
        }
    } else if (Time::time() - hourStop > timeVisible) {
        p.x -= velocity;
        if (p.x <= posXEnd) {
            stopped = false;
            hourStop = 0;
            gameObject()->SetActive(false);
        }
    }
    transform().SetPosition(p);
}
