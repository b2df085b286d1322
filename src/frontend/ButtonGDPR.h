#pragma once
// One of the consent panel's three buttons, told apart by its object's name.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class GDPR;

class ButtonGDPR : public engine::Component {
    ZT_COMPONENT(ButtonGDPR)
public:
    void Awake() override;
    void OnMouseDown() override;

private:
    engine::GameObject* panelGdpr = nullptr;
    GDPR* gdprClass = nullptr;
};
