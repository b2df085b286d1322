#pragma once
// The versus screen "BattlePanel": a title card with no input. In order: 0.6 s of stillness,
// the player's creature slides in from the left, a 0.6 s pause, the boss slides in from the
// right, a 1 s pause, the two light beams sweep in; once both beams are home the ice bursts,
// the white flash plays and the text shows ("PlayBattleText" up to stage 10, above it
// "PlayBattleNext" with the level of the next boss in digits); 4 s later the black panel
// fades out and loads "Gameplay". "LastLevelShowed" is stored at creation, so the menu does
// not show the card twice for one stage even if the game is closed during it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

class PanelBlack;
class PanelWhite;
class StageNumbers;

class BattlePanel : public engine::Component {
    ZT_COMPONENT(BattlePanel)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void PlaySound(int index);
    // Turns numeroFase into the level of the next boss and sets the four digits.
    void AtualizaContadorLevels();
    // The level shown above stage 10: the next multiple of ten above the stage.
    static int NextBossLevel(int stage);
    // Four digits show levels up to this one; a later level shows the plain text instead.
    static constexpr int kMaxLevelShown = 9999;

    float timeToStart = 0.6f;
    float timeChange1 = 0.6f;
    float timeChange2 = 1.0f;
    float velocity = 0.15f;
    float timeToFinish = 4.0f;

    int NumeroFase() const { return numeroFase; }
    bool TextShown() const { return textUp; }

private:
    void StartWait();
    bool WaitOver(float seconds) const;
    void ShowText();
    static void Hide(engine::GameObject* o);
    static void Show(engine::GameObject* o);
    static void MoveBy(engine::GameObject* o, float dx, float dy);

    engine::GameObject* glacor = nullptr;
    engine::GameObject* tov = nullptr;
    engine::GameObject* light1 = nullptr;
    engine::GameObject* light2 = nullptr;
    engine::GameObject* playBattleText = nullptr;
    engine::GameObject* playBattleNext = nullptr;
    engine::GameObject* gameLevels = nullptr;
    float hourStart = 0;
    bool waiting = false;  // hourStart holds the start of a running wait
    float posXGlacor = 0, posXTov = 0;
    float posXLight1 = 0, posYLight1 = 0, posXLight2 = 0, posYLight2 = 0;
    float hourFinish = 0;
    bool canStart = false, showPlayer = false, showEnemy = false, showLight = false;
    bool textUp = false, finished = false;
    int numeroFase = 0;
    engine::ParticleSystem* particlesIce = nullptr;
    std::vector<engine::AudioSource*> sounds;
    PanelBlack* panelBlackClass = nullptr;
    PanelWhite* panelWhiteClass = nullptr;
    engine::GameObject* levelNumber[4] = {};
    StageNumbers* levelNumbersClass[4] = {};
};
