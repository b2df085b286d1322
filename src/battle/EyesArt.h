#pragma once
// The boss's eyes: open for a random 2 to 6 s, closed for 0.1 s; closed for good once dead.
#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class Glacor;

class EyesArt : public engine::Component {
    ZT_COMPONENT(EyesArt)
public:
    void Awake() override;
    void Start() override;
    void Bind(engine::Fields& f) override;

    const engine::Sprite* eyeOpenedImage = nullptr;
    const engine::Sprite* eyeClosedImage = nullptr;
    bool changeEyes = true;
    float timeMin = 2, timeMax = 6, timeBlink = 0.1f;

private:
    engine::Coroutine BlinkEyes();
    engine::SpriteRenderer* spRenderer = nullptr;
    float timeWait = 0;
    Glacor* glacorClass = nullptr;
};
