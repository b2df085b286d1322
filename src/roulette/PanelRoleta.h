#pragma once
// The roulette panel of the egg stage. It does nothing until the stage's StartRoleta is
// set; then, every fixed step: it slides down over the stage (the big egg leaves the view),
// the eight slots pop up one every half second, a second later the play button is enabled.
// The wheel (Roleta) and the button (ButtonPlayRoleta) run the game frame by frame; when the
// wheel has shown the won creature for four seconds the panel slides back up, the big egg
// comes back and everything is reset for the next game.
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine
class BigEgg;

class PanelRoleta : public engine::Component {
    ZT_COMPONENT(PanelRoleta)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void ResetRoletaToDefault();
    void ClearZorblinsRoleta();
    void ClearLostStars();
    void ChooseZorblins();
    void StartStars(bool first, bool second);
    void UpdateTimePlaying();

    // Scene data.
    float tempoChooseZorblin = 0.5f;
    float tempoLed = 0.1f;
    float tempoStar1 = 0.4f, tempoStar2 = 0.4f, tempoStar3 = 0.1f;

    engine::GameObject* bigEgg = nullptr;
    BigEgg* bigEggClass = nullptr;
    std::vector<engine::GameObject*> zorblinsRoleta;  // the eight slots, in scene order
    engine::GameObject* buttonPlayRoleta = nullptr;
    engine::AudioSource* som = nullptr;  // the ready sound
    engine::GameObject* zorblinPrincipal = nullptr;
    engine::GameObject* nomes = nullptr;
    engine::GameObject* effect = nullptr;
    engine::GameObject* particlesStar1Object = nullptr;
    engine::GameObject* particlesStar2Object = nullptr;
    engine::ParticleSystem* particlesStar1 = nullptr;
    engine::ParticleSystem* particlesStar2 = nullptr;
    engine::GameObject* miniGame = nullptr;

    bool girarRoleta = false;
    bool acelerar = false;
    bool parandoRoleta = false;
    float aceleracao = 0.005f;  // degrees per frame
    float horaIniSom = 0;
    float horaChooseZorblin = 0;
    int lastNumZorblin = -1;
    bool choosedZorblins = false;
    float horaReady = 0;
    bool closePanel = false;
    bool piscarLeds = false, apagarLeds = false, restartLeds = false;
    bool showStarsRoleta = false;
    float horaIniStars = 0;
    float tempoStars = 0.4f;
    int levelStars = 1;
    float hourStartScreen = 0, hourFinishScreen = 0;

private:
    void SlideIn(float now);
    void SlideOut(float now);
};
