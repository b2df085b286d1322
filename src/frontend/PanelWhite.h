#pragma once
// A white full-screen panel: a fixed translucent backdrop behind a menu or video panel, or a
// white flash that fades away (its alpha is not restored, so a second flash ends at once).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class PanelWhite : public engine::Component {
    ZT_COMPONENT(PanelWhite)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void TurnActive(bool value);
    void SetShowWithFade(bool value);
    void SetShowWithoutFade(bool value);
    void SetSortingOrder(int order) { sortingOrder = order; }
    void SetSortingLayerName(const std::string& name);

    float velocity = 0.05f;
    int sortingOrder = 15;
    std::string sortingLayerName;

private:
    engine::Color colorPanelWhite{1, 1, 1, 1};
    bool showWithFade = false;
    bool showWithoutFade = false;
    engine::SpriteRenderer* spRenderer = nullptr;
};
