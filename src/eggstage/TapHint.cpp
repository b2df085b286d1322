/*
 * Shows or hides the hand by switching its sorting layer, which is also the state that Showing
 * reads back. Update works the condition out afresh from BigEgg each frame, so no timer of its own
 * is kept.
 */
#include "eggstage/TapHint.h"

#include <cmath>

#include "eggstage/BigEgg.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {
constexpr const char* kShownLayer = "Nomes";
}

void TapHint::Bind(Fields& f) {
    f.Field("delay", delay);
    f.Field("pulse", pulse);
}

void TapHint::Start() {
    bigEgg = BigEgg::Find();
    spRenderer = GetComponent<SpriteRenderer>();
    // Taken once as the fixed base of the pulse; scaling from the current size instead would let
    // the changes pile up.
    baseScale = transform().localScale().x;
    if (spRenderer) spRenderer->sortingLayerName = "Default";
}

bool TapHint::Showing() const { return spRenderer && spRenderer->sortingLayerName == kShownLayer; }

void TapHint::Update() {
    if (!spRenderer) return;
    const float now = Time::time();
    const bool waiting = bigEgg && bigEgg->isBlack && bigEgg->horaEfeito > 0 && !bigEgg->PanelVisible() &&
                         now - bigEgg->horaEfeito > delay;
    // Hidden behind the background, as the game hides its sprites.
    spRenderer->sortingLayerName = waiting ? kShownLayer : "Default";
    if (!waiting) return;
    // With pulse 0.08 the scale swings between 0.92 and 1.08 of the base, about once a second.
    const float s = baseScale * (1.0f + pulse * std::sin(now * 6.0f));
    transform().SetLocalScale({s, s, 1});
}
