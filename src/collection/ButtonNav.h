#pragma once
// The book's page arrows, "ButtonLeft" and "ButtonRight": a white arrow turns the page, and
// an arrow greys itself at its end page.
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class Almanix;
class Pagina;

class ButtonNav : public engine::Component {
    ZT_COMPONENT(ButtonNav)
public:
    void Awake() override;
    void OnMouseDown() override;

private:
    Pagina* paginaClass = nullptr;
    engine::GameObject* buttonLeft = nullptr;
    engine::GameObject* buttonRight = nullptr;
    Almanix* almanixClass = nullptr;
    engine::AudioSource* som = nullptr;
};
