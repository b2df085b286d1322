#pragma once
// One coin paid by a revealed creature: it pops out at the middle of the screen, spins and
// speeds up towards the counter's big coin, and on reaching its height adds itself to the
// stored total, makes the big coin pulse and goes away.
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine
class BigEgg;

class Coin : public engine::Component {
    ZT_COMPONENT(Coin)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    // Plays sound index of "SoundsCoins" (0 out, 1 in) when there is one.
    void PlaySound(int index);
    // One more coin owned: the stored total, the controller's copy and the counter.
    void UpdateQtdeTotalCoins();

    engine::GameObject* gameCoins = nullptr;
    engine::GameObject* bigCoin = nullptr;
    float velocity = 0.001f;  // units per fixed step
    float accelY = 0.0013f;   // speed gained per fixed step
    float angle = 0;
    std::vector<engine::AudioSource*> sounds;
    engine::GameObject* particleCoinsIniObject = nullptr;
    engine::ParticleSystem* particleCoinsIni = nullptr;
    engine::GameObject* particleCoinsEndObject = nullptr;
    engine::ParticleSystem* particleCoinsEnd = nullptr;
    BigEgg* bigEggClass = nullptr;
    bool rightDirection = true;

private:
    void Arrive();
};
