#pragma once
// The generic back button of the book, the rewards scene, the battle and the card and puzzle
// editions: greys itself, fades the screen to black and then asks the scene's controller
// (found by its object's name) for its way out.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class SceneExit;

class ButtonBack : public engine::Component {
    ZT_COMPONENT(ButtonBack)
public:
    void Start() override;
    void OnMouseDown() override;
    void Update() override;
    void OnSceneLoadFailed() override;

    // The controller the fade hands over to, by edition and by the objects the scene holds;
    // null where the scene holds none of them.
    static SceneExit* ExitTarget(bool cardOrPuzzleEdition);

    // The fade to black of a tap is running: the scene is being left.
    bool showPanelBlack = false;

private:
    engine::GameObject* panelBlack = nullptr;
};
