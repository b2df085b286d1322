#pragma once
// The digit of premium cards still to find ("Number"): 3, 2, 1 or 0.
#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class NumberCards : public engine::Component {
    ZT_COMPONENT(NumberCards)
public:
    void Bind(engine::Fields& f) override;

    // 0 to 3; any other number leaves the digit as it is.
    void SetNumberValue(int number);

    const engine::Sprite* numberThree = nullptr;
    const engine::Sprite* numberTwo = nullptr;
    const engine::Sprite* numberOne = nullptr;
    const engine::Sprite* numberZero = nullptr;

private:
    engine::SpriteRenderer* spRenderer = nullptr;
};
