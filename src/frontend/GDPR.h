#pragma once
// The consent panel of the first start, on "PanelGDPR": asks whether personalised ads and
// analytics may be used, stores the answer in "GDPR" for good and starts analytics with it.
#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

class GDPR : public engine::Component {
    ZT_COMPONENT(GDPR)
public:
    void Awake() override;

    void StartVariables();
    void ShowPanel();
    // "Yes" is consent; any other text declines.
    void ShowPanelYesNo(const std::string& button);
    void ClosePanelGDPR();

private:
    engine::GameObject* textGDPR = nullptr;
    engine::GameObject* textGDPRYes = nullptr;
    engine::GameObject* textGDPRNo = nullptr;
    engine::GameObject* buttonGDPRClose = nullptr;
    engine::GameObject* buttonGDPRYes = nullptr;
    engine::GameObject* buttonGDPRNo = nullptr;
    engine::GameObject* canvasGDPR = nullptr;
    engine::GameObject* buttonFacebook = nullptr;
    engine::GameObject* buttonMail = nullptr;
    engine::GameObject* buttonPlay = nullptr;
    engine::GameObject* buttonAlmanix = nullptr;
    engine::GameObject* buttonTrophies = nullptr;
    engine::GameObject* buttonPolicy = nullptr;
    bool started = false;
};
