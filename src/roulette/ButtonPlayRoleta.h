#pragma once
// The roulette's play/stop button. Enabled exactly when its alpha is 1. Play spins the wheel
// up for as long as the pointer's spin-up sound lasts, then it turns steadily; five seconds
// later the button turns into the stop button. Stop lets the wheel run on for a random 2 to
// 5.5 seconds before it slows down.
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class PanelRoleta;

class ButtonPlayRoleta : public engine::Component {
    ZT_COMPONENT(ButtonPlayRoleta)
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    void SetDefaultImageButton();
    bool Enabled() const;
    void SetButtonEnabled(bool enabled);

    // Scene data.
    const engine::Sprite* buttonStop = nullptr;
    const engine::Sprite* buttonPlay = nullptr;
    float tempoAtivarStop = 5;

    engine::GameObject* panelRoleta = nullptr;
    PanelRoleta* panelRoletaClass = nullptr;
    std::vector<engine::AudioSource*> som;        // the pointer's: 0 spin-up, 1 steady, 2 slowing
    std::vector<engine::AudioSource*> somButton;  // its own: 0 ready / stop armed, 1 press
    engine::SpriteRenderer* spRenderer = nullptr;
    float horaIniStop = 0;
    float horaClickStop = 0;
    float tempoIniStop = 2;
    float sizeX = 1;
    bool makeZoomMenos = false;

private:
    void Shrink();
};
