#pragma once
// The boss fight's controller "Battle". The scene stays black for timeToStart (3 s); then it
// fades in (0.003 a frame) while the boss flies in and the player walks in. Every battle
// component polls its flags: canStart (the delay is over) and canPlay (set by the boss 3 s
// after its arrival shout, cleared while it shakes after a hit). The fight ends by a fade out:
// 0.03 a frame back into "Battle" after a loss, 0.005 a frame into "Gameplay" after a win or
// a skip (the skip without an interstitial), or through the back button to "Splash".
#include <vector>

#include "frontend/CueSource.h"
#include "platform/core/Component.h"
#include "shared/SceneExit.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class EasyMode;
class Player;

class Battle : public engine::Component, public SceneExit, public CueSource {
    ZT_COMPONENT(Battle)
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Bind(engine::Fields& f) override;
    void ExitBack() override { Exit(); }
    // The battle is lost: its kind word shows until the reload (or the video offer).
    int CueLevel(const std::string& what) const override;

    static Battle* Find();
    void EnableArrows(bool enableLeft, bool enableRight);
    void ActiveArrows(bool activate);
    void DisableButtonBack();
    void EndStage();
    void UpdateTimePlaying();
    void Exit();
    void PlaySound(int index);
    void StopSound(int index);
    engine::AudioSource* Sound(int index) const;

    void SetFinalize(bool value);
    void SetFinalizeRepeat(bool value);
    bool Finalize() const { return finalize; }
    bool FinalizeRepeat() const { return finalizeRepeat; }
    bool EasyModeOn() const { return qtdeBattleLost >= qtdeBattleToEasy; }
    bool ShowingPanelBlack() const { return showPanelBlack; }

    // Flags the other battle components read and write.
    bool canPlay = false;
    bool canStart = false;
    bool finishStage = false;
    bool showInter = true;
    int qtdeBattleLost = 0;

    float velocityFadeIn = 0.003f;
    float velocityFadeOutRepeat = 0.03f;
    float velocityFadeOut = 0.005f;
    float timeToStart = 3;
    int qtdeBattleToEasy = 5;

private:
    engine::Coroutine StartCheck();
    engine::SpriteRenderer* PanelRenderer() const;

    engine::GameObject* panelBlack = nullptr;
    engine::GameObject* arrowsGroup = nullptr;
    bool showPanelBlack = true;
    bool finalizeRepeat = false;
    bool finalize = false;
    bool left = false;  // the scene is being left: no second load, no second time total
    engine::GameObject* rightArrow = nullptr;
    engine::GameObject* leftArrow = nullptr;
    engine::GameObject* buttonBack = nullptr;
    EasyMode* easyModeClass = nullptr;
    std::vector<engine::AudioSource*> sounds;
    std::vector<engine::AudioSource*> soundBattle;
    Player* playerClass = nullptr;
    float hourStartScreen = 0, hourFinishScreen = 0;
};
