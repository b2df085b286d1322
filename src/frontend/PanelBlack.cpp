/*
 * Fades a scene in from black and out again on one panel. showPanelBlack says that a fade is
 * running and finalize that it is the closing one, which wins if both are set. FixedUpdate steps
 * the alpha through Fade, then either loads nameNextScene or parks the panel out of view. The
 * closing fade goes on from the alpha it finds, so it may cut an opening one short.
 */
#include "frontend/PanelBlack.h"

#include "frontend/FadeSteps.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AdsController.h"

using namespace engine;

void PanelBlack::Bind(Fields& f) {
    f.Field("showAds", showAds);
    f.Field("velocityFade", velocityFade);
    f.Field("nameNextScene", nameNextScene);
}

void PanelBlack::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    // Opaque white lets the panel's own black picture show fully.
    if (spRenderer) spRenderer->color = {1, 1, 1, 1};
    buttonBack = GameObject::Find("ButtonBack");
}

void PanelBlack::Start() {
    if (spRenderer && spRenderer->color.a == 0) spRenderer->color.a = 1;
}

void PanelBlack::MoveToOrigin() { transform().SetPosition({0, 0, 0}); }

void PanelBlack::SetShowPanelBlack(bool value) {
    showPanelBlack = value;
    // Clearing the flag only halts the fade; the panel stays where it is with its present alpha.
    if (!value) return;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    MoveToOrigin();
}

void PanelBlack::SetFinalize(bool value) {
    finalize = value;
    if (!value) return;
    showPanelBlack = true;
    MoveToOrigin();
}

void PanelBlack::OnSceneLoadFailed() {
    // Answers only for a closing fade begun here; a load that fails without one leaves the panel
    // alone.
    if (!finalize) return;
    finalize = showPanelBlack = false;
    Fade::GiveBack(gameObject());
}

void PanelBlack::FixedUpdate() {
    if (!showPanelBlack || !spRenderer) return;
    if (finalize) {
        if (Fade::ClosingStep(*spRenderer, velocityFade)) {
            // Cleared before the load so that a further step cannot ask for the scene again;
            // finalize stays set, which lets OnSceneLoadFailed recognise this fade.
            showPanelBlack = false;
            SceneManager::LoadScene(nameNextScene);
        }
        return;
    }
    if (Fade::OpeningStep(*spRenderer, velocityFade)) {
        showPanelBlack = false;
        transform().SetPosition({-30, 0, 0});
        if (showAds) AdsController::ShowBanner();
        // The back button gets full white and full alpha only now, once the opening fade has
        // ended.
        if (buttonBack)
            if (auto* r = buttonBack->GetComponent<SpriteRenderer>()) r->color = {1, 1, 1, 1};
    }
}
