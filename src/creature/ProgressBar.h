#pragma once
// The stage progress bar: ten steps per cycle of ten stages, reddening as the cycle goes
// on; at the tenth it is full, flashes and its end picture pulses.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class ProgressBar : public engine::Component {
    ZT_COMPONENT(ProgressBar)
public:
    void Awake() override;
    void FixedUpdate() override;

    void SetSize(int numFase);
    bool Flashing() const { return changeColor; }

    float posXIni = -1.765f;
    float factorScale = 0.24f;
    float factorPosition = 0.0768f;

private:
    void ApplyColor();
    float xEggDefault = 1, yEggDefault = 1;
    bool changeColor = false;
    bool changeDown = true;
    engine::Color colorProgress;
    engine::GameObject* imageBar = nullptr;
    engine::SpriteRenderer* spRenderer = nullptr;
};
