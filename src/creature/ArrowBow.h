#pragma once
// One arrow of the bow's quiver ("Prefabs/Arrows", tag "Arrow"). The tool steps it while the
// bow strikes: the first step draws the bow, after timeImage the bow is released and the
// arrow flies towards "TargetArrow"; touching "CircleClickEgg" it sticks in the egg (a child
// of "BigEgg") and runs the tool's hit. Hidden until released, and again once cleared.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace engine
class ItemBreaker;

class ArrowBow : public engine::Component {
    ZT_COMPONENT(ArrowBow)
public:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Bind(engine::Fields& f) override;

    // The tool that owns the quiver; it also stands in for any object not found at creation.
    void Attach(ItemBreaker& tool);
    // One fixed step of the bow's strike with this arrow.
    void MoveArrow();
    // Back in the quiver, unused and hidden.
    void ResetArrow(engine::Transform& quiver);
    bool Choosed() const { return choosed; }
    void Choosed(bool value) { choosed = value; }

    // Scene data.
    const engine::Sprite* arrowImage = nullptr;  // flying
    const engine::Sprite* arrowCrack = nullptr;  // stuck in the egg
    float velocity = 0.1f;
    float timeImage = 0.5f;

    engine::GameObject* itemBreaker = nullptr;
    engine::GameObject* bigEgg = nullptr;
    engine::GameObject* targetArrow = nullptr;
    ItemBreaker* itemBreakerClass = nullptr;
    engine::SpriteRenderer* spRenderer = nullptr;
    bool startedMove = false;
    bool move = false;
    bool choosed = false;
    float hourImage = 0;
    int i = 0;
};
