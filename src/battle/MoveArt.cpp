/*
 * Moves the boss by one of two paths each fixed step, chosen by the state flags in Glacor. While
 * it lives, velocityX is added to its position; once it has died, it waits, then heads for the
 * target and grows until it gets there. Reaching the target hides the object and hands control to
 * Battle::EndStage.
 */
#include "battle/MoveArt.h"

#include "battle/Battle.h"
#include "battle/Glacor.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

void MoveArt::Bind(Fields& f) {
    f.Field("velocityX", velocityX);
    f.Field("velocityDie", velocityDie);
    f.Field("timeToDie", timeToDie);
    f.Field("velocityZoomDying", velocityZoomDying);
}

void MoveArt::Awake() {
    glacorClass = GetComponent<Glacor>();
    glacorTargetDie = GameObject::Find("GlacorTargetDie");
    const char* names[3] = {"ParticlesGlacor", "ParticlesWingLeft", "ParticlesWingRight"};
    for (int i = 0; i < 3; ++i) {
        particleObjects[i] = GameObject::Find(names[i]);
        particles[i] = particleObjects[i] ? particleObjects[i]->GetComponent<ParticleSystem>() : nullptr;
    }
    // The first direction is random; the sign of velocityX carries it from here on.
    if (Random::Value() > 0.5f) velocityX = -velocityX;
}

void MoveArt::Start() { battleClass = Battle::Find(); }

void MoveArt::FixedUpdate() {
    if (!battleClass || !battleClass->canPlay || !glacorClass || ended) return;
    if (glacorClass->died) MoveDying();
    else if (!glacorClass->shouting) MoveLeftRight();
}

void MoveArt::MoveLeftRight() {
    if (glacorClass->shooting) return;
    Vector3 p = transform().position();
    transform().SetPosition({p.x + velocityX, p.y, p.z});
}

void MoveArt::MoveDying() {
    // The moveToDie flag makes this block run once, at the first step more than timeToDie after
    // hourDied.
    if (!glacorClass->moveToDie && Time::time() - glacorClass->hourDied > timeToDie) {
        glacorClass->moveToDie = true;
        // The feathers and the last burst stay where the boss was.
        for (int i = 0; i < 3; ++i) {
            // Detaching comes before the first move, since children would be carried along and
            // scaled with the boss.
            if (particleObjects[i]) particleObjects[i]->transform().SetParent(nullptr);
            if (particles[i]) particles[i]->looping = false;
        }
    }
    if (!glacorClass->moveToDie || !glacorTargetDie) return;
    Vector3 t = glacorTargetDie->transform().position();
    Vector3 p = transform().position();
    // The boss keeps its own z, so the flight does not change its depth.
    Vector3 next = Vector3::MoveTowards(p, {t.x, t.y, p.z}, velocityDie);
    transform().SetPosition(next);
    Vector3 s = transform().localScale();
    transform().SetLocalScale({s.x + velocityZoomDying, s.y + velocityZoomDying, s.z});
    // Arrival is judged by x alone, which requires a target to the right of the boss.
    if (next.x >= t.x) {
        ended = true;
        glacorClass->hourDied = 0;
        gameObject()->SetActive(false);
        battleClass->EndStage();
    }
}
