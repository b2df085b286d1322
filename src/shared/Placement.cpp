/*
 * Changes one thing on an object and keeps the rest. Layer calls go through its SpriteRenderer;
 * position calls read the whole vector and write it back with one coordinate replaced.
 */
#include "shared/Placement.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

void SetLayer(GameObject* o, const std::string& layer) {
    // A null object and a missing renderer both end as nullptr here, so one test covers the two.
    if (auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr) r->sortingLayerName = layer;
}

void SetChildrenLayer(GameObject* o, const std::string& layer) {
    if (!o) return;
    for (engine::Transform* child : o->transform().children()) SetLayer(child->gameObject(), layer);
}

std::string LayerOf(const GameObject* o) {
    auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    // An empty result may also be a renderer whose layer name is empty.
    return r ? r->sortingLayerName : std::string();
}

void SetWorldX(GameObject* o, float x) {
    if (!o) return;
    const Vector3 p = o->transform().position();
    o->transform().SetPosition({x, p.y, p.z});
}

void SetWorldY(GameObject* o, float y) {
    if (!o) return;
    const Vector3 p = o->transform().position();
    o->transform().SetPosition({p.x, y, p.z});
}

void SetLocalY(GameObject* o, float y) {
    if (!o) return;
    const Vector3 p = o->transform().localPosition();
    o->transform().SetLocalPosition({p.x, y, p.z});
}

}  // namespace game
