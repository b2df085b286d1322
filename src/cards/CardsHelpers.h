#pragma once
// Small helpers the card scene's components share: sorting layers (which hide as well as
// order, "Default" being behind the board) on an object or on every child of a figure.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace cards {

inline void SetLayer(engine::GameObject* o, const std::string& layer) {
    if (!o) return;
    if (auto* r = o->GetComponent<engine::SpriteRenderer>()) r->sortingLayerName = layer;
}

inline void SetChildrenLayer(engine::GameObject* o, const std::string& layer) {
    if (!o) return;
    for (engine::Transform* child : o->transform().children()) SetLayer(child->gameObject(), layer);
}

inline std::string LayerOf(const engine::GameObject* o) {
    auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->sortingLayerName : std::string();
}

}  // namespace cards
