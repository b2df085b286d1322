/*
 * Binds the renderer's fields to project data and keeps each attached renderer in the engine's
 * registry.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"

namespace engine {

void SpriteRenderer::Bind(Fields& f) {
    f.Field("sprite", sprite);
    f.Field("color", color);
    f.LayerField("layer", sortingLayerName);
    f.Field("order", sortingOrder);
    f.Field("flipX", flipX);
    f.Field("flipY", flipY);
}

// Looked up by name on every call, so a changed sortingLayerName needs no further step.
int SpriteRenderer::SortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

std::string SpriteRenderer::SpriteName() const { return sprite ? sprite->path : ""; }

void SpriteRenderer::OnAttach() { gameObject()->engine().Registry<SpriteRenderer>().push_back(this); }

void SpriteRenderer::OnDetach() {
    auto& r = gameObject()->engine().Registry<SpriteRenderer>();
    // The registry holds bare pointers, so this one must go on detach; the others keep their
    // order.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
