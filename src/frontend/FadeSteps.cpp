/*
 * Moves a panel's alpha one step per call and reports the end, leaving the repeating to the
 * caller.
 */
#include "frontend/FadeSteps.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Fade {

bool OpeningStep(engine::SpriteRenderer& panel, float step, bool zeroIsOpaque) {
    float a = panel.color.a;
    // After a true result the caller must stop: another call would take the final 0 for opaque and
    // start over.
    if (zeroIsOpaque && a == 0.0f) a = 1.0f;
    a -= step;
    bool ended = a < 0;
    panel.color.a = ended ? 0.0f : a;
    return ended;
}

bool ClosingStep(engine::SpriteRenderer& panel, float step) {
    float a = panel.color.a + step;
    // From 0 in steps of 0.03, the 34th call passes 1 and ends the fade.
    bool ended = a > 1;
    panel.color.a = ended ? 1.0f : a;
    return ended;
}

void GiveBack(engine::GameObject* panel) {
    if (!panel) return;
    if (auto* r = panel->GetComponent<engine::SpriteRenderer>()) r->color.a = 0;
    panel->transform().SetPosition({-30, 0, 0});
}

}  // namespace Fade
