#pragma once
// The mini-game offer's banner. Started by the egg stage when the offered game's egg comes
// up, it slides up from below the screen at the left or right, waits (until tapped up to
// stage 7, four seconds from stage 8 on) and slides back down. A tap raises the
// announcement panel "MiniGame", which starts the game two seconds later.
#include <vector>

#include "frontend/CueSource.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class BigEgg;

class WarningMinigame : public engine::Component, public CueSource {
    ZT_COMPONENT(WarningMinigame)
public:
    void Awake() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    void StartWarning();
    // Up and waiting: it wants its tap.
    int CueLevel(const std::string& what) const override;

    // Scene data.
    float velocity = 0.08f;
    float posYini = -6.9f;
    float timeWarningMax = 10000;
    float timeWarningMin = 4;

    bool moveUp = false, moveDown = false;
    std::vector<engine::AudioSource*> sons;  // entry n - 1: the voice of mini-game n
    float horaStart = 0;
    float timeWarning = 4;
    BigEgg* bigEggClass = nullptr;
    engine::GameObject* buttonHome = nullptr;

private:
    void SetY(float y);
};
