#pragma once
// The home button of the egg stage and of the collection book: greys itself, fades the
// screen to black and leaves for the menu.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class BigEgg;

class ButtonHome : public engine::Component {
    ZT_COMPONENT(ButtonHome)
public:
    void Awake() override;
    void OnMouseDown() override;
    void Update() override;
    void OnSceneLoadFailed() override;

private:
    engine::GameObject* panelBlack = nullptr;
    BigEgg* bigEgg = nullptr;
    bool showPanelBlack = false;
};
