/*
 * Shows a white panel either as a flash that fades in fixed steps or as a translucent backdrop
 * that stays until it is turned off. Both ways go through TurnActive, which switches the object on
 * and puts it at the origin. Start switches the object off, so a request to show it has to come
 * after Start to last.
 */
#include "frontend/PanelWhite.h"

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void PanelWhite::Bind(Fields& f) {
    f.Field("velocity", velocity);
    f.Field("sortingOrder", sortingOrder);
    f.Field("sortingLayerName", sortingLayerName);
}

void PanelWhite::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    if (spRenderer) spRenderer->color = {1, 1, 1, 1};
    colorPanelWhite = {1, 1, 1, 1};
}

void PanelWhite::Start() { gameObject()->SetActive(false); }

void PanelWhite::TurnActive(bool value) {
    if (!value) {
        gameObject()->SetActive(false);
        return;
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    transform().SetPosition({0, 0, 0});
}

void PanelWhite::SetShowWithFade(bool value) {
    showWithFade = value;
    TurnActive(value);
}

void PanelWhite::SetShowWithoutFade(bool value) {
    showWithoutFade = value;
    TurnActive(value);
    if (spRenderer) {
        spRenderer->sortingOrder = sortingOrder;
        spRenderer->color = {1, 1, 1, 150 / 255.0f};
    }
}

void PanelWhite::SetSortingLayerName(const std::string& name) {
    sortingLayerName = name;
    if (!name.empty() && spRenderer) spRenderer->sortingLayerName = name;
}

void PanelWhite::FixedUpdate() {
    if (!showWithFade) return;
    // With velocity 0.05 a full flash takes about 20 fixed steps from alpha 1 to 0.
    colorPanelWhite.a -= velocity;
    if (spRenderer) spRenderer->color = colorPanelWhite;
    if (colorPanelWhite.a <= 0) {
        showWithFade = false;
        gameObject()->SetActive(false);
    }
}
