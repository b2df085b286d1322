#pragma once
// Draws a sprite at its object's transform: tint, sorting layer and order. Drawing is by
// layer, then order, then scene order. Putting a sprite on "Default" hides it behind the
// background, which the game uses as state ("opened", "dark").
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

struct Sprite;

class SpriteRenderer : public Component {
    ZT_COMPONENT(SpriteRenderer)
public:
    void Bind(Fields& f) override;

    const Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false, flipY = false;

    int SortingLayerIndex() const;
    // The name of the sprite's resource path, "" without one.
    std::string SpriteName() const;

protected:
    void OnAttach() override;
    void OnDetach() override;
};

}  // namespace engine
