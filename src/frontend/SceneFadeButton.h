#pragma once
// What the menu's scene buttons share: a tap plays the button's sound and brings the black
// panel to the front; every frame its alpha rises by 0.03 and when it passes 1 the button's
// Leave() runs (and keeps running, the alpha held at 1, until the next scene replaces this).
#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
class Splash;

class SceneFadeButton : public engine::Component {
public:
    void OnMouseDown() override;
    void Update() override;
    void OnSceneLoadFailed() override;

    bool ShowPanelBlack() const { return showPanelBlack; }

protected:
    // Finds "PanelBlack" and the menu's controller (none outside the menu).
    void FindPanel();
    virtual void Leave() = 0;
    // The trophy and collection buttons' way out: from the menu they mark the target scene
    // to come back to it and hand over the music's position; then the scene is loaded.
    void MakePanelTransparent();
    void LeaveTo(const std::string& scene);

    engine::GameObject* panelBlack = nullptr;
    bool showPanelBlack = false;
    Splash* splashClass = nullptr;
};
