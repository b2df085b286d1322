#pragma once
// The picture puzzle's controller, on the box "BoxPuzzle". The creature's picture stands in
// the box as nine pieces (the parts of the figure "ZorblinPuzzleGrupo"), piece k at home in
// cell k - 1. While the scrambling runs, every tick (one interval, tempoShuffle) moves the
// nine pieces to a random arrangement of the cells; after qtdShuffles ticks they go home and
// the whole picture stands for one interval. The play/stop button (ButtonPlayPuzzle) judges a
// stop: on the whole picture it wins, elsewhere it costs a try.
//
// Order of events: created behind the opaque black panel, which fades in (2 s); the figure
// grows in and enables the play button; play starts the ticks; the game ends won or lost. In
// the egg edition the scene then fades out into "Gameplay"; in the puzzle edition the restart
// button fades out and in again on the next game in place (a reward game goes to "Videos").
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "shared/SceneExit.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class StageNumbers;
class Zorblin;
class ZorblinPuzzle;

class Puzzle : public engine::Component, public SceneExit {
    ZT_COMPONENT(Puzzle)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    // SceneExit: the puzzle edition's back button leads to the menu.
    void ExitBack() override;
    int FinishedGameLevel() const override;

    int NumberPuzzle() const { return numberPuzzle; }
    void NumberPuzzle(int value);  // also shows the tries digit
    bool Finalize() const { return finalize; }
    void Finalize(bool value);     // true also starts the fade out
    Zorblin* ZorblinGrupoClass() const { return zorblinGrupoClass; }

    void ShowImage(const std::string& layer);
    void ShuffleImages(engine::GameObject* piece);
    void ShuffleOriginalImage(engine::GameObject* piece, int cell);
    void ResetImagePositions();
    void AdjustQtdShuffle();
    void ShowStar(bool enable) { ShowStar(enable, false); }
    void ShowStar(bool enable, bool special);
    void PlayVoice(int index);
    void SaveListLastZrbs();
    void AdjustPositionColliders();
    void StartVariables();
    void AtualizaContadorLevels();
    void UpdateTimePlaying();
    // The in-place restart of the puzzle edition, once the fade out is complete.
    void RestartInPlace();
    // The edition that plays the puzzle as its main game (the egg edition's flag wins).
    static bool PuzzleEdition();

    // Scene data.
    const engine::Sprite* almanixGold = nullptr;
    int qtdShufDef = 15;
    int qtdShufRaro1 = 20, qtdShufRaro2 = 17;
    int qtdShufMRaro1 = 25, qtdShufMRaro2 = 19, qtdShufMRaro3 = 22;
    int qtdShufEsp1 = 21, qtdShufEsp2 = 16, qtdShufEsp3 = 18, qtdShufEsp4 = 23;
    float velocityFadeIn = 0.01f;

    bool startPuzzle = false;
    bool imageComplete = false;
    float tempoShuffle = 0.5f;
    float horaShuffle = 0;
    int contShuffles = 0;
    int qtdShuffles = 15;
    int numberPuzzle = 3;
    std::string positions = "012345678";
    std::vector<float> listPosX, listPosY;
    int numeroFase = 1;
    int numVideo = 0;
    bool showPanelBlack = true;
    bool finalize = false;
    bool showEffect = false;
    bool playAudio = false;
    bool canRestart = false;
    float hourStartScreen = 0, hourFinishScreen = 0;
    float originalYButtonPlay = 0;

    engine::GameObject* panelBlack = nullptr;
    engine::GameObject* zrbPartes[9] = {};   // "ZorblinParteP01" ... "ZorblinParteP09"
    engine::GameObject* numbers[6] = {};     // the tries digits "Number0" ... "Number5"
    engine::GameObject* levelObjects = nullptr;
    StageNumbers* levelNumbers[5] = {};      // "LevelNumber1" ... units first
    engine::GameObject* buttonPlayPuzzle = nullptr;
    engine::GameObject* zorblinGrupo = nullptr;
    Zorblin* zorblinGrupoClass = nullptr;
    ZorblinPuzzle* zorblinPuzzleClass = nullptr;
    engine::Ref<engine::GameObject> stars;   // the star copy of a very rare or special creature
    engine::GameObject* star[6] = {};

private:
    void FadeStep();
    void ScrambleStep(float now);
    // The creature of the game and what its rarity gives: tries, ticks, box and stars.
    void ChooseCreature();
    engine::SpriteRenderer* spRenderer = nullptr;
    const engine::Sprite* boxDefault = nullptr;
};
