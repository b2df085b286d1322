#pragma once
// The egg stage's large background picture: a stage picture drawn at random per stage that
// drifts slowly sideways (the collectors at the screen edges turn the drift, whose direction
// lives in the game manager), or the day or night picture behind the stage-end panel.
#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class BigEgg;
class CameraScript;

class Background : public engine::Component {
    ZT_COMPONENT(Background)
public:
    void Awake() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    // Finds the sprite, the camera and the controller, once.
    void InitializeVariables();
    // A new stage picture at random, or the named one (a restored stage).
    void ChooseBackground() { ChooseBackground(""); }
    void ChooseBackground(const std::string& name);
    // The day or night picture of the stage-end panel, by the device's hour.
    void ChooseBackgroundDefault();

    const std::string& NameBackground() const { return nameBackground; }
    void SetNameBackground(const std::string& value) { nameBackground = value; }
    int NumBackground() const { return numBackground; }
    void SetNumBackground(int value) { numBackground = value; }

    const engine::Sprite* backgroundDay = nullptr;
    const engine::Sprite* backgroundNight = nullptr;
    float velocidadeTela = 0.001f;  // units per frame; its sign is the drift's direction

private:
    engine::SpriteRenderer* spRenderer = nullptr;
    CameraScript* cameraClass = nullptr;
    int numBackground = 0;
    std::string nameBackground;
    engine::GameObject* bigEgg = nullptr;
    BigEgg* bigEggClass = nullptr;
};
