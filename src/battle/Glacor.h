#pragma once
// The boss "Glacorvane", an ice bird drawn from parts. It waits above the view until the
// battle starts, descends to y 3.4 and shouts; 3 s later play begins. Every timeShot seconds
// after its last attack it grows its power orb (PowerArt), which fires the beam (ShotArt).
// A ball hit shakes it for 2 s and cancels any orb or beam; at 3 lives it is dying (faster,
// shorter pauses), at 0 it dies, and 5 s later it flies off (MoveArt) and the stage ends.
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class BeakArt;
class Battle;
class LifeArt;
class MoveArt;
class Player;
class PowerArt;
class Shake;
class WingsArt;

class Glacor : public engine::Component {
    ZT_COMPONENT(Glacor)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    static Glacor* Find();
    void Arrive();
    void ShowPower();
    void StopSound(int index);

    void SetHitted(bool v);
    void SetQtdeLifes(float v);
    void SetDying(bool v);
    void SetDied(bool v);

    bool arrived = false;
    bool isVisible = false;
    bool shouting = false;
    bool showingPower = false;
    bool shooting = false;
    bool preparingShooting = false;
    bool hitted = false;
    bool dying = false;
    bool died = false;
    bool moveToDie = false;
    float hourShouting = 0;
    float hourHit = 0;
    float qtdeLifes = 10;
    float hourDied = 0;
    float hourShot = 0;

    float velocityArrive = 0.01f;
    float timeShot = 5;
    float timeShotDying = 3;
    float timeShaking = 2;

    // The beam, found while it is still shown (it hides itself before the first step).
    engine::GameObject* shotObject = nullptr;

private:
    WingsArt* wingsArtClass = nullptr;
    std::vector<engine::AudioSource*> sounds;
    BeakArt* beakArtClass = nullptr;
    engine::GameObject* power = nullptr;
    PowerArt* powerArtClass = nullptr;
    Battle* battleClass = nullptr;
    Shake* shakeClass = nullptr;
    LifeArt* lifeClass = nullptr;
    MoveArt* moveArtClass = nullptr;
    Player* playerClass = nullptr;
};
