#pragma once
// The controller of the egg stage ("Gameplay"), on the big egg. Its work is spread over
// files by subject: BigEgg.cpp (creation, start, the per-step cycle and the layout),
// BigEggTaps.cpp (taps, cracks, opening, the reveal and its records), BigEggMotion.cpp
// (swing, golden wobble and crack swing, the jump's wobble), BigEggCoins.cpp (the coins),
// BigEggStageEnd.cpp (the end of each reveal, the stage-end panel, the next stage, the
// closing fade and the stage kept for a mini-game). Many other components read and
// write its fields directly, so its state is public, grouped as the stage uses it.
#include <string>
#include <vector>

#include "creature/Eggs.h"
#include "frontend/CueSource.h"
#include "platform/core/Component.h"
#include "platform/coro/Coroutine.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class Background;
class CameraScript;
class ItemBreaker;
class Leaves;
class Nomes;
class ProgressBar;
class ReloadStage;
class SmallEgg;
class StageNumbers;
class WarningItemBreaker;
class Zorblin;

class BigEgg : public engine::Component, public CueSource {
    ZT_COMPONENT(BigEgg)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void OnSceneLoadFailed() override;
    void Bind(engine::Fields& f) override;

    // Layout and stage kind.
    void DimensionaTela();
    void UpdateFactorY();
    void DefineLayoutFaseGolden();
    void InactiveSmallEggs();
    void EnableObjectCollectors(bool enable);
    void OcultaRachados();
    void ActiveAllStars(bool enable);
    void RefreshLevelCounter();
    void PlayMusic();
    void SetNumeroFaseReal(int value);
    bool PanelVisible() const;
    void RemoveSmallEggs();
    void MakeFadeIn();
    void ChooseMinigame();
    void CalcNumEggIntersticial();

    // Between eggs and between stages (BigEggStageEnd.cpp).
    void EndOfReveal();
    void ShowPanelStage(bool show, bool backing);
    void PlayClick();
    void MakeZoomButtonAlmanix();
    void MakeFadeOut();
    void ExitHome();
    // The home button in the play HUD: shown only without coins.
    void ShowHomeButton(bool on);
    void UpdateTimePlaying();
    void ReposicionaTudo();
    void OcultaStageNumbers();
    void EnableSmallEggs();
    void ResetSmallEggs();
    void SetStartRoleta(bool value);

    // The roulette and the mini-game offer (BigEggRoulette.cpp).
    void EnablePanelRoleta(bool enable);
    void InactiveWarningMinigame();
    void ChooseAllZorblinsRoleta();
    // The half-played stage kept in memory while a mini-game scene runs.
    void SaveDataStage();
    void LoadSavedStage();

    // Taps, cracking, opening and the reveal.
    void CheckEggClick();
    void PointAtOffer();
    // "hand-back" for a few seconds after the laid-out stage took back a chosen tool.
    int CueLevel(const std::string& what) const override;
    void ChooseAllZorblins();
    void ChooseEggOpen(const std::string& type = "", engine::GameObject* egg = nullptr,
                       engine::GameObject* eggNot = nullptr);
    void SetImageEgg();
    // The chosen small egg's rarity picture on the big egg (other rarities keep the current one).
    void ShowChosenEggImage();
    void ChangeEggImage();
    void OpenEgg();
    void TurnZorblinBlack(bool turnBlack, engine::GameObject* zorblinObject = nullptr);
    void BringZorblinToFront(bool bringFront);
    void UpdateStoredKeys(const std::string& numberZor);
    void PlaySound(int index, float position = 0);
    void PlayVoice(int index);
    void ShowZorblinNameEffect(int numZor, bool isRare);
    void ShowStar(bool enable);
    void ShowStars(bool enable);
    void ShowStarRandom();
    void PositionStars();
    void RefreshLabelClicks(bool show);
    // Lays the big digits out for numero about the screen centre (unless !place) and shows the
    // places the stage number reaches.
    void PosicionaContadorClicks(int numero, bool place = true);
    void AtualizaContadorClicks(int numContador);
    void DisableCollider(bool disable);
    void CreateSmallZorblin(int numberEgg, int numZor, int numberZor = 0);
    bool ZorblinEhRaro() const;
    static std::string ReverseString(const std::string& text);
    // The rarity letters stage 1 gives the creature choice of egg index 0..9 ("" outside).
    static const char* Stage1Letters(int index);

    // Coins (BigEggCoins.cpp).
    void CreateCoins();
    void RefreshCoinsCounter();

    // Motion.
    void MovimentaEgg();
    void MovimentaGoldenEgg1();
    void MovimentaGoldenEgg2();
    // Whether the last golden hit reached or stepped over threshold t.
    bool CrossedGolden(float t) const {
        return static_cast<float>(qtdeClicksAntes) < t && t <= static_cast<float>(qtdeClicks);
    }
    void MovimentaEggJump();

    // Scene data.
    const engine::Sprite* commonEgg = nullptr;
    const engine::Sprite* mediumEgg = nullptr;
    const engine::Sprite* rareEgg = nullptr;
    const engine::Sprite* mrareEgg = nullptr;
    const engine::Sprite* goldenEgg = nullptr;
    const engine::Sprite* imageCommon = nullptr;
    const engine::Sprite* imageMedium = nullptr;
    const engine::Sprite* imageRare = nullptr;
    const engine::Sprite* imageMrare = nullptr;
    const engine::Sprite* imageBaby = nullptr;
    bool testando = false;
    bool versionWithCoins = false;

    // The current egg and its motion.
    float angle = 0;
    float qtdeMovs = 0;
    float velocidade = 4;
    float velocidadePadrao = 4;
    float horaEfeito = 0;
    float tempoBlack = 1;
    float horaOpenEgg = 0;
    float sizeXoriginal = 1, sizeYoriginal = 1;
    float angleEffect = 0;
    float velEffect = 0.05f;
    float horaStar = 0;
    float tempoStar = 2, tempoStarGolden = 1;
    float tempoPanelFase = 1.5f;
    float qtdeEggs = 10;
    float qtdeCoinsEgg = 1;
    float qtdeCoinsTotal = 0;
    bool moveEgg = false;
    bool movendoEsquerda = true;
    bool abrir = false;
    bool isBlack = true;
    bool movSpecial = false;
    int qtdeClicks = 0;
    int qtdeClicksAntes = 0;  // the count before the last hit, to tell which golden thresholds it crossed
    int qtdeClicksOpen = 15;
    int qtdeClicksStage1 = 8;
    int power = 1;
    int eggsOpened = 0;
    int numeroFase = 1;
    int numeroFaseReal = 0;
    int numVideo = 0;
    int numMovimento = -1;
    int qtdeFasesVote = 10;
    std::string lastStar;
    std::string lastZrbSmallCreated;
    float factorY = 0.5f;
    float horaAwake = 0;
    bool jump = false, jumping = false;
    bool clickMouseButton = false;
    Eggs typeEgg = Eggs::common;

    // Stage state.
    bool showPanelBlack = true;
    bool maximizeButtonPlay = false, maximizeButtonAlmanix = false;
    bool restart = false;
    bool faseGolden = false;
    bool stageBonus = false;
    bool openPuzzle = false, openCard = false, openKnife = false;
    bool loadedStageData = false;
    bool hasVideo = false;
    bool makeZoomCoinOut = false, makeZoomCoinIn = false, playingCoin = false;
    float scaleMaxBtPlay = 0.69f, scaleMinBtPlay = 0.65f;
    float scaleMaxBtAlmanix = 0.5f, scaleMinBtAlmanix = 0.488f;
    float velocidadeZoomButton = 0.0001f;
    float qtdeClicksGoldenEtapa1 = 0, qtdeClicksGoldenEtapa2 = 0, qtdeClicksGoldenEtapa3 = 0;
    float qtdeClicksGoldenEtapa4 = 0, qtdeClicksGoldenEtapa5 = 0;
    float qtdeClicksGoldenTotal = 0;
    float etapaFolhas = 1;
    bool startMinigame = false, startRoleta = false;
    bool faseOpenMinigame = true;
    bool warningOnScreen = false;
    bool faseOpenItemBreaker = false;
    bool hasGameplaySaves = false;
    int numMinigame = 1;
    int numEggOpening = 1;
    int numEggOpenMinigame = 0;
    int numEggShowIntersticial = 6;
    float posYNomeZorblin = -2.35f;
    float posYZorblin = 0;
    float colliderSizeDefault = 0;
    float hourStartScreen = 0, hourFinishScreen = 0;

    // Scene objects found at creation.
    std::vector<engine::AudioSource*> sons, vozes, musics;
    engine::SpriteRenderer* spRenderer = nullptr;
    engine::GameObject* effect = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* zorblinPai = nullptr;
    engine::GameObject* miniGame = nullptr;
    engine::GameObject* panelRoleta = nullptr;
    engine::GameObject* progressBar = nullptr;
    engine::GameObject* circleClickEgg = nullptr;
    engine::GameObject* eggs[10] = {};        // "Egg01" ... "Egg10"
    SmallEgg* eggClasses[10] = {};
    engine::GameObject* eggAux = nullptr;
    const engine::Sprite* imageEgg = nullptr;
    CameraScript* cameraClass = nullptr;
    engine::GameObject* background = nullptr;
    Background* backgroundClass = nullptr;
    StageNumbers* stageNumbers[4] = {};       // "StageNumber1" ... units first
    StageNumbers* levelNumbers[4] = {};       // "LevelNumber1" ...
    StageNumbers* coinNumbers[4] = {};        // "CoinNumber1" ...
    engine::GameObject* buttonPlay = nullptr;
    engine::GameObject* buttonAlmanix = nullptr;
    engine::GameObject* buttonTrophies = nullptr;
    engine::GameObject* buttonVote = nullptr;
    engine::GameObject* buttonHome = nullptr;
    engine::GameObject* gameLevels = nullptr;
    engine::GameObject* gameCoins = nullptr;
    engine::GameObject* panelBlack = nullptr;
    engine::GameObject* nomeZorblin = nullptr;
    Nomes* nomesClass = nullptr;
    engine::GameObject* zorblinGrupo = nullptr;
    Zorblin* zorblinGrupoClass = nullptr;
    std::vector<engine::GameObject*> zorblinPartesPrincipal;
    std::vector<engine::GameObject*> smallEggs;
    engine::GameObject* smallEgg = nullptr;
    engine::GameObject* rachado[5] = {};       // "Rachado1" ... "Rachado5"
    engine::GameObject* rachadoG[5] = {};      // "RachadoGolden1" ...
    engine::GameObject* stars[6] = {};         // "Star1" ... "Star6"
    float posStarIni[6] = {};
    float posEggIni[10] = {};                  // home x of the small eggs
    engine::GameObject* warningMinigame = nullptr;
    float horaHandBack = 0;  // engine time a chosen tool went back to the hand; 0: none
    engine::GameObject* collectorTop = nullptr;
    engine::GameObject* collectorLeft = nullptr;
    engine::GameObject* collectorRight = nullptr;
    engine::GameObject* itemBreaker = nullptr;
    ItemBreaker* itemBreakerClass = nullptr;
    engine::GameObject* warningItemBreaker = nullptr;
    WarningItemBreaker* warningItemBreakerClass = nullptr;
    ProgressBar* progressBarClass = nullptr;
    Leaves* leavesClass = nullptr;
    engine::GameObject* numberClicksEgg = nullptr;
    engine::GameObject* numberClicksEgg1 = nullptr;
    engine::GameObject* numberClicksEgg2 = nullptr;
    StageNumbers* numberClicksEgg1Class = nullptr;
    StageNumbers* numberClicksEgg2Class = nullptr;
    engine::GameObject* menuVrb = nullptr;
    engine::GameObject* menuVrbSmall = nullptr;
    ReloadStage* reloadStageClass = nullptr;

    static BigEgg* Find();  // the stage's controller (tag "BigEgg"), or null

private:
    engine::Coroutine CoinRoutine();
    engine::Coroutine RenderTiledZorblinSmall(engine::GameObject* figure, int numZor);
    void EndOfSwing(bool complete, bool overEarly);
    float ScreenCentreX() const;
    void FindObjects();
    void ApplyQuickTest();
};
