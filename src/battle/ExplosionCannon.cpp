/*
 * Shows the muzzle flash for one shot and returns it to the barrel. Show and Finish form a pair:
 * the first detaches and plays it, the second, bound by name for the animation to call, hides and
 * reattaches it.
 */
#include "battle/ExplosionCannon.h"

#include "battle/Battle.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/Animation.h"

using namespace engine;

void ExplosionCannon::Bind(Fields& f) {
    f.Method("Finish", [this] { Finish(); });
}

void ExplosionCannon::Awake() {
    anim = GetComponent<Animation>();
    cannonCenter = GameObject::Find("CannonCenter");
    auxExplosion = GameObject::Find("AuxExplosion");
}

void ExplosionCannon::Start() { gameObject()->SetActive(false); }

void ExplosionCannon::Show() {
    gameObject()->SetActive(true);
    transform().SetParent(nullptr);
    if (anim) anim->Play();
    if (Battle* battle = Battle::Find()) battle->PlaySound(4);
}

void ExplosionCannon::Finish() {
    gameObject()->SetActive(false);
    if (!cannonCenter) return;
    transform().SetParent(&cannonCenter->transform());
    if (auxExplosion) {
        // The barrel may have turned since the shot, so the pose is taken afresh from the marker.
        transform().SetPosition(auxExplosion->transform().position());
        transform().SetRotation(auxExplosion->transform().rotation());
    }
}
