/*
 * Drives the black panel's fade each frame while showPanelBlack is set, and finalize picks the
 * direction. The opening fade clears that flag and parks the panel; SetFinalize(true) puts the
 * panel back and starts the closing fade, which ends by loading the scene.
 */
#include "battle/Movie.h"

#include "frontend/FadeSteps.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void Movie::Bind(Fields& f) {
    f.Field("velocityFadeIn", velocityFadeIn);
    f.Field("velocityFadeOut", velocityFadeOut);
}

void Movie::Awake() {
    panelBlack = GameObject::Find("PanelBlack");
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
}

void Movie::Update() {
    if (!showPanelBlack) return;
    if (finalize) MakeFadeOut();
    else MakeFadeIn();
}

void Movie::MakeFadeIn() {
    auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
    if (!r || !Fade::OpeningStep(*r, velocityFadeIn)) return;
    showPanelBlack = false;
    // The finished panel is moved aside rather than deactivated, so SetFinalize needs only to move
    // it back.
    panelBlack->transform().SetPosition({-30, 0, 0});
}

void Movie::MakeFadeOut() {
    auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
    // Without a panel to fade, the scene loads at once; otherwise the story would never end.
    if (!r) {
        showPanelBlack = false;
        SceneManager::LoadScene("Battle");
        return;
    }
    if (!Fade::ClosingStep(*r, velocityFadeOut)) return;
    showPanelBlack = false;
    SceneManager::LoadScene("Battle");
}

void Movie::SetFinalize(bool v) {
    finalize = v;
    if (!v) return;
    // The opening fade may have cleared this flag, and Update does nothing without it.
    showPanelBlack = true;
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
}
