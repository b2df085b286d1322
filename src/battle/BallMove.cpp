/*
 * Runs one reusable ball through its flight: SetMoveBall(true) places and shows it, FixedUpdate
 * carries it to the marker, and Finish lets the cannon swing again and hides the ball.
 * OnTriggerEnter2D scores a hit on the boss, then moves the ball onto the marker so that the next
 * FixedUpdate ends the flight. The moveBall flag ties these together: while it is false, steps and
 * contacts are ignored.
 */
#include "battle/BallMove.h"

#include "battle/Cannon.h"
#include "battle/Glacor.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "services/AdsController.h"

using namespace engine;

void BallMove::Bind(Fields& f) { f.Field("velocity", velocity); }

void BallMove::Awake() {
    cannonTarget = GameObject::Find("CannonTarget");
    cannonCenter = GameObject::Find("CannonCenter");
    auxVrb = GameObject::Find("AuxVrb");
    auxCannonTarget = GameObject::Find("AuxCannonTarget");
    cannonClass = cannonCenter ? cannonCenter->GetComponent<Cannon>() : nullptr;
    particlesGlacorObject = GameObject::Find("ParticlesGlacor");
    particlesGlacor = particlesGlacorObject ? particlesGlacorObject->GetComponent<ParticleSystem>() : nullptr;
    if (GameObject* l = GameObject::Find("ParticlesWingLeft")) particlesWingLeft = l->GetComponent<ParticleSystem>();
    if (GameObject* r = GameObject::Find("ParticlesWingRight")) particlesWingRight = r->GetComponent<ParticleSystem>();
    if (GameObject* s = GameObject::Find("Sounds")) sounds = s->GetComponents<AudioSource>();
}

void BallMove::Start() { gameObject()->SetActive(false); }

void BallMove::SetMoveBall(bool v) {
    moveBall = v;
    if (!v) {
        Finish();
        return;
    }
    // Placed before it is activated, so the ball does not appear where the last shot ended.
    SetInitialPosition();
    gameObject()->SetActive(true);
}

void BallMove::SetInitialPosition() {
    if (auxVrb) transform().SetPosition(auxVrb->transform().position());
    if (cannonTarget && auxCannonTarget) cannonTarget->transform().SetPosition(auxCannonTarget->transform().position());
}

void BallMove::FixedUpdate() {
    if (!moveBall || !cannonTarget) return;
    Vector3 t = cannonTarget->transform().position();
    // velocity is a distance per physics step, not per second: at 0.5, a marker 3 units away takes
    // 6 steps.
    Vector3 next = Vector3::MoveTowards(transform().position(), t, velocity);
    transform().SetPosition(next);
    if (next.y >= t.y) {
        moveBall = false;
        Finish();
    }
}

// Leaves moveBall alone; both callers here set it to false first.
void BallMove::Finish() {
    if (cannonClass) cannonClass->ResumeSwing();
    gameObject()->SetActive(false);
}

void BallMove::OnTriggerEnter2D(Collider2D& other) {
    // Only the boss's round body takes a ball.
    if (!moveBall || !dynamic_cast<CircleCollider2D*>(&other)) return;
    Glacor* glacor = other.gameObject()->GetComponent<Glacor>();
    if (!glacor || glacor->died) return;
    // Read before the ball jumps to the marker, so the burst shows at the point of contact.
    Vector3 p = transform().position();
    if (particlesGlacorObject) particlesGlacorObject->transform().SetPosition({p.x, p.y + 0.2f, p.z});
    if (cannonTarget) transform().SetPosition(cannonTarget->transform().position());
    if (particlesGlacor) particlesGlacor->Play();
    // The left wing's state decides for both wings.
    if (particlesWingLeft && !particlesWingLeft->isPlaying()) {
        particlesWingLeft->Play();
        if (particlesWingRight) particlesWingRight->Play();
    }
    PlayAt(sounds, 6);
    glacor->SetHitted(true);
    glacor->SetQtdeLifes(glacor->qtdeLifes - 1);
    // Exact matches on the count after the loss: going from 4 to 3 starts the dying, from 1 to 0
    // the death.
    if (glacor->qtdeLifes == 3) {
        glacor->SetDying(true);
        AdsController::RequestInterstitial();
    } else if (glacor->qtdeLifes == 0) {
        glacor->SetDied(true);
        for (ParticleSystem* wing : {particlesWingLeft, particlesWingRight})
            if (wing) {
                wing->maxParticles = 250;
                wing->looping = true;
            }
    }
}
