#pragma once
// The memory cards board, on "PanelCard". One stage: the target creature is shown at the
// top, a count-down of five ticks runs, all 25 cards turn face up, stay up for
// timeShowingCards, turn face down; then the player looks for the three premium cards (the
// ones that hide the target) one tap at a time. All three found: the board shakes, deals
// again and the next stage starts with a second less to memorise; the last stage wins the
// target. One wrong card: the board breaks, the cards fall and the scene is left.
//
// The cards (Card) carry out the turns and the judging on the run state below; the board
// owns the timers (engine-clock start times, 0 = not running) and runs them in FixedUpdate
// in a fixed order. The egg edition plays it as a mini-game and goes back to "Gameplay"; the
// card edition plays level after level, reloading the scene after every attempt.
#include <string>
#include <vector>

#include "frontend/CueSource.h"
#include "platform/core/Component.h"
#include "shared/SceneExit.h"

namespace engine {
class AudioSource;
class GameObject;
struct Sprite;
}  // namespace engine
class ButtonBack;
class Card;
class NumberCards;
class ProgressBar;
class StageNumbers;
class Zorblin;

class Cards : public engine::Component, public SceneExit, public CueSource {
    ZT_COMPONENT(Cards)
public:
    // The board's cues: "count1" ... "count5" while that many count-down ticks are left before
    // the cards turn up, "goal" during the first level's count-downs, "wrong" from a wrong card
    // until the scene is left, "won" once the game is won.
    int CueLevel(const std::string& what) const override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    // SceneExit: the back button's way out, and the level of a finished game.
    void ExitBack() override { Exit(); }
    int FinishedGameLevel() const override;
    // Refused while a tapped card turns (its judgement may break or win the board) and once
    // the board is won or broken.
    bool TakesBack() const override;
    // The back button's fade runs: the board stands still and takes no card.
    bool Leaving() const;

    void PlaySound(int index);
    void StopSound(int index);
    void PlayVoice(int index);
    void AdjustStageMarks();
    void ResetVariables();
    void ZoomInActive(engine::GameObject* object, bool makeZoomOut);
    void ShakeCards(bool move);
    void SortCharacters();
    void ChooseCardsPremied();
    void SaveListLastZrbs();
    void DeleteListLastZrbs();
    void ShowStar(bool enable);
    void ShowStar(bool enable, bool special);
    void Exit();
    void ResetCardsPositions();
    // A tapped card has turned face up while the board plays: the board's rule for it.
    // Returns false for a wrong card.
    bool JudgeCard(bool special);
    // Leaving: also brings the black panel to the front and starts the fade-out.
    void SetFinalize(bool value);
    bool Finalize() const { return finalize; }
    // The board's cards, "Card1" ... "Card25" in that order (the dealing order).
    const std::vector<Card*>& CardsInOrder() const { return cardsInOrder; }
    Zorblin* Target() const { return zrbPrincipalClass; }
    static Cards* Find();

    // Scene data.
    int qtdeCards = 25;
    int qtdeCardsPremied = 3;
    int stagesToWin = 5;
    float timeToStart = 2;
    float timeTimer = 1;
    float timeShowingCards = 5;
    float timeToEndStage = 1;
    float timeShaking = 2;
    float timeErro = 2;
    float timeExit = 3;
    float timeAfterWin = 2;
    float velocityFadeIn = 0.01f;
    const engine::Sprite* panelColorBlack = nullptr;
    const engine::Sprite* panelColorGold = nullptr;
    const engine::Sprite* imageFace = nullptr;
    const engine::Sprite* imageVerse = nullptr;

    // Run state, read and written by the cards and buttons.
    int cardsSpecialRemaining = 3;
    int stagesCompleted = 0;
    int numeroFase = 1;
    int numVideo = 0;
    bool showPanelBlack = true;
    bool alreadyShowed = false;
    bool playedPopSound = false;
    bool playAudio = false;
    int qtdeTimer = 0;
    bool turningAllCards = false;
    bool turningAllCardsFace = false;
    bool turningAllCardsVerse = false;
    int qtdeCardsOpened = 0;
    bool playing = false;
    bool canClick = false;
    bool endStage = false;
    bool winnedMinigame = false;
    bool showEffect = false;
    bool finishError = false;
    float hourStart = 0;
    float hourShowCards = 0;
    float hourIniShow = 0;
    float hourEndStage = 0;
    float hourShake = 0;
    float hourErro = 0;
    float hourExit = 0;
    float hourWin = 0;
    float hourFinish = 0;
    float hourStartScreen = 0;
    float hourFinishScreen = 0;

private:
    void StartVariables();
    void ChooseTarget();
    void PresetStages();
    void ShowLevelNumber();
    void ShowTarget(float now);
    void CountDownTick(float now);
    void BreakBoard(float now);
    void RecordWin(float now);
    void StartClosingZoom();
    // The won creature's record, all of it in one place.
    void UpdateStoredKeys(const std::string& numberZor);
    void FadeIn();
    void FadeOutAndLeave();
    engine::Coroutine BrakeCards();
    bool CardEdition() const;
    void ShowHeader(bool show);
    void HeaderLayer(const char* layer);

    bool finalize = false;
    engine::GameObject* zrbGrupoPrincipal = nullptr;
    Zorblin* zrbPrincipalClass = nullptr;
    engine::GameObject* lupa = nullptr;
    engine::GameObject* number = nullptr;
    NumberCards* numberClass = nullptr;
    engine::GameObject* nomes = nullptr;
    engine::GameObject* stageGroup = nullptr;
    std::vector<engine::GameObject*> stages;
    engine::GameObject* panelCard = nullptr;
    std::vector<engine::AudioSource*> sounds;
    std::vector<engine::AudioSource*> voices;
    std::vector<engine::GameObject*> cards;
    std::vector<Card*> cardsInOrder;
    engine::GameObject* panelBlack = nullptr;
    engine::GameObject* levelObjects = nullptr;
    engine::GameObject* levelDigits = nullptr;
    StageNumbers* levelNumber[5] = {};
    engine::GameObject* progressBar = nullptr;
    ProgressBar* progressBarClass = nullptr;
    engine::GameObject* buttonBack = nullptr;
    ButtonBack* buttonBackClass = nullptr;
    engine::GameObject* buttonRestart = nullptr;
    engine::GameObject* stars = nullptr;
    engine::GameObject* star[6] = {};
    float levelDigitsX = 0;
};
