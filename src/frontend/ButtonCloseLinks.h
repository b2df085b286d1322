#pragma once
// The little close button on a link button: hides its parent.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

class ButtonCloseLinks : public engine::Component {
    ZT_COMPONENT(ButtonCloseLinks)
public:
    void Awake() override;
    void OnMouseDown() override;

private:
    engine::GameObject* buttonLink = nullptr;
};
