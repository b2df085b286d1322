#pragma once
// A picture that cycles through four images, the last staying about twice as long.
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class ButtonOtherGames : public engine::Component {
    ZT_COMPONENT(ButtonOtherGames)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    const engine::Sprite* image1 = nullptr;
    const engine::Sprite* image2 = nullptr;
    const engine::Sprite* image3 = nullptr;
    const engine::Sprite* image4 = nullptr;
    // The four pictures in the card edition, where the button leads to the egg game.
    std::vector<const engine::Sprite*> imagesDrumlet;

private:
    int numImage = 0;
    engine::SpriteRenderer* spRendererImage = nullptr;
    float hourChange = 0;
};
