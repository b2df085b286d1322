#pragma once
// The menu's controller, on "Background": play dates, the day or night picture, the turning
// rays and the pulsing title and play button, the menu music handed over between visits,
// the consent check and the start interstitial.
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class GDPR;

class Splash : public engine::Component {
    ZT_COMPONENT(Splash)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void ChooseBackground();
    void CheckGDPR();
    // Seconds into the menu music, handed to the next visit of the menu.
    float HoraMusic() const;
    bool StartInterstitial() const { return startInterstitial; }

    float velEffect = 0.05f;
    float velocidadeTituloBotao = 0.0003f;
    float scaleMaxTituloBotao = 0.54f;
    float scaleMinTituloBotao = 0.48f;
    const engine::Sprite* backgroundDay = nullptr;
    const engine::Sprite* backgroundNight = nullptr;

private:
    void Pulse();
    engine::GameObject* effect = nullptr;
    engine::GameObject* titulo = nullptr;
    engine::GameObject* buttonPlay = nullptr;
    engine::GameObject* buttonTrophies = nullptr;
    engine::GameObject* buttonJigsawPuzzle = nullptr;
    engine::GameObject* buttonCards = nullptr;
    engine::GameObject* gdpr = nullptr;
    GDPR* gdprClass = nullptr;
    float angleEffect = 0;
    bool maximize = true;
    float hourShowInter = 0;
    bool startInterstitial = true;
    engine::AudioSource* som = nullptr;
};
