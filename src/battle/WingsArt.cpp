/*
 * Swings the two wings between 0 and highWings on fixed steps and moves the body with them. A hit
 * on the boss freezes the beat, shouting or shooting holds the wings at highWingsMax, and
 * otherwise both wings move and the feathers are checked. The left wing alone drives the body and
 * the sound, so the right wing needs the same speed to stay in time with them.
 */
#include "battle/WingsArt.h"

#include "battle/Battle.h"
#include "battle/Glacor.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

void WingsArt::Bind(Fields& f) {
    f.Field("highWingsMin", highWingsMin);
    f.Field("highWingsMax", highWingsMax);
    f.Field("velocityWingLeft", velocityWingLeft);
    f.Field("velocityWingRight", velocityWingRight);
    f.Field("yBodyFactor", yBodyFactor);
}

void WingsArt::Awake() {
    wingLeft = GameObject::Find("CenterWingLeft");
    wingRight = GameObject::Find("CenterWingRight");
    glacorClass = GetComponent<Glacor>();
    if (GameObject* l = GameObject::Find("ParticlesWingLeft")) particlesWingLeft = l->GetComponent<ParticleSystem>();
    if (GameObject* r = GameObject::Find("ParticlesWingRight")) particlesWingRight = r->GetComponent<ParticleSystem>();
    highWings = highWingsMin;
}

void WingsArt::Start() { battleClass = Battle::Find(); }

static void RotateZ(GameObject* o, float angle) {
    if (o) o->transform().SetLocalEulerAngles({0, 0, angle});
}

void WingsArt::FixedUpdate() {
    if (!glacorClass || glacorClass->hitted) return;
    if (glacorClass->shouting || glacorClass->shooting) {
        StopWingsTop();
        return;
    }
    MoveWingLeft();
    MoveWingRight();
    ShowFeathersDying();
}

void WingsArt::MoveWingLeft() {
    angleLeft -= velocityWingLeft;
    // At 1.5 a step the 24th step reaches -36 and is cut to -35. After a hold at -70 the next step
    // gives -71.5 or -68.5, so this branch brings the wing straight back to -highWings.
    if (angleLeft <= -highWings) {
        angleLeft = -highWings;
        velocityWingLeft = -velocityWingLeft;
        // Turning the sign at both ends makes the body sink on one half of the beat and rise on
        // the other.
        yBodyFactor = -yBodyFactor;
        if (glacorClass->isVisible && battleClass) battleClass->PlaySound(0);
    } else if (angleLeft >= 0) {
        angleLeft = 0;
        velocityWingLeft = -velocityWingLeft;
        yBodyFactor = -yBodyFactor;
    }
    RotateZ(wingLeft, angleLeft);
    Vector3 p = transform().position();
    transform().SetPosition({p.x, p.y - yBodyFactor, p.z});
}

void WingsArt::MoveWingRight() {
    angleRight += velocityWingRight;
    if (angleRight >= highWings) {
        angleRight = highWings;
        velocityWingRight = -velocityWingRight;
    } else if (angleRight <= 0) {
        angleRight = 0;
        velocityWingRight = -velocityWingRight;
    }
    RotateZ(wingRight, angleRight);
}

void WingsArt::StopWingsTop() {
    // The wings are already up, so repeated calls during a hold change nothing.
    if (angleRight == highWingsMax) return;
    angleLeft = -highWingsMax;
    angleRight = highWingsMax;
    RotateZ(wingLeft, angleLeft);
    RotateZ(wingRight, angleRight);
    if (!glacorClass->hitted) {
        for (ParticleSystem* wing : {particlesWingLeft, particlesWingRight})
            if (wing && wing->looping) wing->looping = false;
        // Cleared so that the feathers are played afresh after the hold if the boss is dying.
        startSpawnFeathers = false;
    }
    Vector3 p = transform().position();
    // The height of the first hold is kept and used for later ones, so they don't depend on where
    // the bob was broken off.
    if (!yPosKept) {
        yPosKept = true;
        yPosShouting = p.y;
    }
    transform().SetPosition({p.x, yPosShouting, p.z});
}

void WingsArt::ShowFeathersDying() {
    if (!glacorClass->dying) return;
    if (!startSpawnFeathers) {
        SpawnFeathers();
        return;
    }
    if (glacorClass->moveToDie) return;
    for (ParticleSystem* wing : {particlesWingLeft, particlesWingRight})
        if (wing && !wing->looping) wing->looping = true;
}

void WingsArt::SpawnFeathers() {
    for (ParticleSystem* wing : {particlesWingLeft, particlesWingRight})
        if (wing) {
            wing->looping = true;
            wing->Play();
        }
    startSpawnFeathers = true;
}
