#pragma once
// One of the ten small eggs of a stage: holds a creature, shows its rarity, rocks idly at
// random moments and shakes fast while it is the egg being opened. On layer "Egg" it is
// closed; on "Default" (behind the background) it has been opened.
#include <string>

#include "creature/Eggs.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class Zorblin;

class SmallEgg : public engine::Component {
    ZT_COMPONENT(SmallEgg)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    // The creature component chooses with the rarity letters (empty: by stage number).
    void ChooseZorblin(const std::string& numList);
    void SetImageEgg();
    void ResetMovement();
    void SetTypeEgg(Eggs type);
    bool Closed() const;

    const engine::Sprite* imageCommon = nullptr;
    const engine::Sprite* imageMedium = nullptr;
    const engine::Sprite* imageRare = nullptr;
    const engine::Sprite* imageMrare = nullptr;
    float velocity = 1.5f;

    bool opened = false;
    bool shakeSelected = false;
    float qtdeCoins = 1;
    int numZorblin = 0;
    int qtdeClicksOpen = 10;
    Eggs typeEgg = Eggs::common;
    engine::GameObject* zorblinSmall = nullptr;

private:
    void Rock(float speed);
    float hourStart = 0;
    bool movingLeft = true;
    float angle = 0;
    float qtdMovs = 0;
    float timeToMove = 0;
    engine::SpriteRenderer* spRenderer = nullptr;
    Zorblin* zorblinClass = nullptr;
};
