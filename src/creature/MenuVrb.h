#pragma once
// The tool menu. Hidden on its small icon ("MenuVrbSmall") at the icon's scale; Move opens it:
// it flies to the middle growing to its own scale, and once there the egg hides, the tool
// comes in front of the white backdrop and the backdrop shows. MoveBack closes it the same
// way in reverse; back on the icon it hides and the icon and the egg show again.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class PanelWhite;

class MenuVrb : public engine::Component {
    ZT_COMPONENT(MenuVrb)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    bool Move() const { return move; }
    void Move(bool value);      // true opens it
    bool MoveBack() const { return moveBack; }
    void MoveBack(bool value);  // true closes it

    // Scene data.
    float velocity = 0.5f;
    float targetY = 0.13f;
    float zoomValue = 0.087f;

    PanelWhite* panelWhiteClass = nullptr;
    bool move = false, moveBack = false;
    engine::GameObject* menuVrbSmall = nullptr;
    engine::GameObject* bigEgg = nullptr;
    engine::GameObject* itemBreaker = nullptr;
    float sizeDefault = 1;
    std::string itemBreakerLayer;  // the tool's layer while the menu is open; "" when closed
    std::vector<engine::AudioSource*> sounds;  // of "SoundsMenuVrb": 0 open, 1 close

private:
    void Opened();
    void Closed();
    void PlaySound(std::size_t index);
    bool opened = false;  // arrived in the middle and not yet back on the icon
};
