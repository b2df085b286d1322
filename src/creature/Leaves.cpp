/*
 * Finds its particle system, egg and sounds in Awake, then tests the egg's stage in Start and on
 * each fixed step, deactivating its own object when the test fails. SetQtdLeaves passes a changed
 * level on to the particles.
 */
#include "creature/Leaves.h"

#include "eggstage/BigEgg.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

void Leaves::Awake() {
    particlesLeavesObject = GameObject::Find("ParticlesLeaves");
    if (particlesLeavesObject) particlesLeaves = particlesLeavesObject->GetComponent<ParticleSystem>();
    bigEggClass = BigEgg::Find();
    if (!bigEggClass)
        if (GameObject* egg = GameObject::Find("BigEgg")) bigEggClass = egg->GetComponent<BigEgg>();
    somFolhas = gameObject()->GetComponents<AudioSource>();
}

void Leaves::Start() {
    if (!bigEggClass || !bigEggClass->faseGolden) gameObject()->SetActive(false);
}

void Leaves::FixedUpdate() {
    if (GoldenEggDone()) gameObject()->SetActive(false);
}

bool Leaves::GoldenEggDone() const {
    // A missing egg counts as done, so the effect hides when there is no stage to follow.
    return !bigEggClass || !bigEggClass->faseGolden || bigEggClass->qtdeClicks == bigEggClass->numeroFase;
}

void Leaves::SetQtdLeaves(int level) {
    // Repeating the current level neither touches the rate nor restarts the rustle. As levelLeaves
    // starts at 1, a first call with 1 changes nothing.
    if (level == levelLeaves) return;
    if (particlesLeaves) particlesLeaves->emissionRate = static_cast<float>(level);
    levelLeaves = level;
    if (level > 1 && !somFolhas.empty() && somFolhas[0]) somFolhas[0]->Play();
}
