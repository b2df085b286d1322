#pragma once
// A black full-screen panel that fades its scene in at the start and out before loading the
// next scene (nameNextScene).
#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class PanelBlack : public engine::Component {
    ZT_COMPONENT(PanelBlack)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnSceneLoadFailed() override;
    void Bind(engine::Fields& f) override;

    // True starts the opening fade (the panel comes to the origin, active).
    void SetShowPanelBlack(bool value);
    bool ShowPanelBlack() const { return showPanelBlack; }
    // True starts the closing fade, which ends by loading nameNextScene.
    void SetFinalize(bool value);

    bool showAds = false;  // request a banner when the opening fade ends
    float velocityFade = 0.03f;
    std::string nameNextScene;

private:
    void MoveToOrigin();
    bool showPanelBlack = false;
    bool finalize = false;
    engine::GameObject* buttonBack = nullptr;
    engine::SpriteRenderer* spRenderer = nullptr;
};
