/*
 * Runs a burst whose animation drives the code: the methods bound by name are what its events
 * call, so those names must match the scene data.
 */
#include "creature/Explosion.h"

#include "creature/ItemBreaker.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/Animation.h"

using namespace engine;

void Explosion::Bind(Fields& f) {
    f.Method("ShowItemBreaker", [this] { ShowItemBreaker(); });
    f.Method("SetVisibleFalse", [this] { SetVisibleFalse(); });
    f.Method("PlaySound", [this] { PlaySound(); });
}

void Explosion::Awake() {
    sound = GetComponent<AudioSource>();
    animation = GetComponent<Animation>();
    if (GameObject* tool = GameObject::Find("ItemBreaker")) itemBreakerClass = tool->GetComponent<ItemBreaker>();
}

// Each showing plays the whole burst, its hand-over call included.
void Explosion::OnEnable() {
    if (animation) animation->Play();
}

// Awake has gathered the references by now, so the burst can wait hidden until it is shown.
void Explosion::Start() { SetVisibleFalse(); }

void Explosion::ShowItemBreaker() {
    // Activating runs OnEnable and restarts the animation, which calls this method again; the
    // object is active by then, so the burst does not loop.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (itemBreakerClass) itemBreakerClass->SetWeapon();
}

void Explosion::SetVisibleFalse() { gameObject()->SetActive(false); }

void Explosion::PlaySound() {
    if (sound && sound->clip) sound->Play();
}
