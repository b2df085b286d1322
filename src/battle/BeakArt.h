#pragma once
// The boss's beak: open to shout (the shout's sound, or the dying shout once dead) or to fire
// the beam; a shout ends when its sound does.
#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class Battle;
class Glacor;

class BeakArt : public engine::Component {
    ZT_COMPONENT(BeakArt)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void Shout();
    void OpenBeak(bool open);

    const engine::Sprite* beakClosedImage = nullptr;
    const engine::Sprite* beakOpenedImage = nullptr;

private:
    engine::SpriteRenderer* spRenderer = nullptr;
    Glacor* glacorClass = nullptr;
    Battle* battleClass = nullptr;
};
