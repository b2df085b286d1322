#pragma once
// Shows the picture of the product being played (the menu's title is one scene for every
// edition): the first edition flag set wins, quorvia before vexlo before drumlet, and the
// second-generation variant has a picture of its own.
#include "platform/core/Component.h"

namespace engine {
struct Sprite;
}

class EditionSprite : public engine::Component {
    ZT_COMPONENT(EditionSprite)
public:
    void Awake() override;
    void Bind(engine::Fields& f) override;

    const engine::Sprite* quorvia = nullptr;
    const engine::Sprite* quorviaG2 = nullptr;
    const engine::Sprite* vexlo = nullptr;
    const engine::Sprite* drumlet = nullptr;
};
