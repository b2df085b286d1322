/*
 * Flies one coin to the counter and books it on arrival. Awake looks up the scene's objects by
 * name, centres the coin and starts the first sound and burst. FixedUpdate then moves it until it
 * is as high as the big coin, where Arrive books it through UpdateQtdeTotalCoins and destroys it.
 * The BigEgg found in Awake is shared state: its flags and coin total are written from here.
 */
#include "eggstage/Coin.h"

#include "eggstage/BigEgg.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {
// Keeps the object's own z, so a moved burst stays at its depth.
void PlaceAt(GameObject* object, const Vector3& where) {
    Vector3 p = object->transform().position();
    object->transform().SetPosition({where.x, where.y, p.z});
}
}  // namespace

void Coin::Bind(Fields& f) {
    f.Field("velocity", velocity);
    f.Field("accelY", accelY);
}

void Coin::Awake() {
    gameCoins = GameObject::Find("GameCoins");
    bigCoin = GameObject::Find("BigCoin");
    if (GameObject* s = GameObject::Find("SoundsCoins")) sounds = s->GetComponents<AudioSource>();
    particleCoinsIniObject = GameObject::Find("ParticlesCoinsIni");
    if (particleCoinsIniObject) particleCoinsIni = particleCoinsIniObject->GetComponent<ParticleSystem>();
    particleCoinsEndObject = GameObject::Find("ParticlesCoinsEnd");
    if (particleCoinsEndObject) particleCoinsEnd = particleCoinsEndObject->GetComponent<ParticleSystem>();
    GameObject* bigEgg = GameObject::Find("BigEgg");
    if (bigEgg) bigEggClass = bigEgg->GetComponent<BigEgg>();

    transform().SetPosition({0, 0, 0});
    PlaySound(0);
    if (particleCoinsIniObject && bigEgg) PlaceAt(particleCoinsIniObject, bigEgg->transform().position());
    if (particleCoinsEndObject && bigCoin) PlaceAt(particleCoinsEndObject, bigCoin->transform().position());
    if (particleCoinsIni) particleCoinsIni->Play();
    // The random draw picks the spin: plus 5 degrees per fixed step instead of minus 5.
    if (Random::Value() > 0.5f) rightDirection = false;
    if (!bigCoin) Log::Error("Coin: no \"BigCoin\" in the scene; the coin is counted at once");
}

void Coin::FixedUpdate() {
    if (!bigCoin) {
        // Nothing to fly to and nothing to pulse: count the coin and free the egg's taps.
        UpdateQtdeTotalCoins();
        if (bigEggClass) bigEggClass->playingCoin = false;
        Destroy(gameObject());
        return;
    }
    // The speed grows before the move, so the default steps are 0.0023, 0.0036, 0.0049 and so on.
    velocity += accelY;
    Vector3 p = transform().position();
    Vector3 target = bigCoin->transform().position();
    target.z = p.z;  // the flight is in the picture's plane
    transform().SetPosition(Vector3::MoveTowards(p, target, velocity));
    angle += rightDirection ? -5.0f : 5.0f;
    transform().SetEulerAngles({0, 0, angle});
    // Only the height is compared, so a big coin at or below the coin's starting height would end
    // the flight on the first step.
    if (transform().position().y >= target.y) Arrive();
}

void Coin::Arrive() {
    if (particleCoinsEndObject) PlaceAt(particleCoinsEndObject, bigCoin->transform().position());
    if (particleCoinsEnd) particleCoinsEnd->Play();
    // Only the pulse is requested here; playingCoin stays as it is, unlike in the branch without a
    // big coin.
    if (bigEggClass) bigEggClass->makeZoomCoinOut = true;
    PlaySound(1);
    UpdateQtdeTotalCoins();
    Destroy(gameObject());
}

void Coin::PlaySound(int index) {
    if (index < 0 || index >= static_cast<int>(sounds.size())) return;
    if (AudioSource* s = sounds[static_cast<std::size_t>(index)]) s->Play();
}

void Coin::UpdateQtdeTotalCoins() {
    int total = Prefs::AddInt(keys::TotalCoins);
    // The stored total has already grown, so without a BigEgg only the counter misses the coin.
    if (!bigEggClass) return;
    bigEggClass->qtdeCoinsTotal = static_cast<float>(total);
    bigEggClass->RefreshCoinsCounter();
}
