/*
 * Keeps nine picture pieces jumping between nine cells until the button stops them, and runs the
 * scene around that game. Awake records the cells and the stored state, then Start picks the
 * creature with its tries and scramble length. In FixedUpdate a fade of the black panel goes
 * before the scramble, which runs while ButtonPlayPuzzle holds startPuzzle true. Finalize begins
 * the closing fade, whose end loads another scene or calls RestartInPlace. That path runs Start
 * again but not Awake, so state that must be fresh for each game cannot be set in Awake alone.
 */
#include "puzzle/Puzzle.h"

#include <optional>

#include "creature/StageNumbers.h"
#include "creature/Zorblin.h"
#include "frontend/FadeSteps.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "puzzle/ButtonPlayPuzzle.h"
#include "puzzle/ZorblinPuzzle.h"
#include "services/AdsController.h"
#include "shared/Placement.h"
#include "state/GameManager.h"
#include "state/RememberedTargets.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;
using game::SetLayer;
using game::SetWorldY;

namespace {

// Pads to the piece names' two digits: 3 gives "03" and 10 gives "10".
std::string Digits2(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// True for 5, 7, 9 and so on. ButtonRestartPuzzle tests the same levels before it shows the
// interstitial, so the two conditions must change together.
bool OddLevelAbove4(int level) { return level > 4 && level % 2 == 1; }

}  // namespace

// Without a GameManager this is false, and callers take the other edition's path.
bool Puzzle::PuzzleEdition() {
    const GameManager* gm = GameManager::instance;
    return gm && !gm->quorvia && gm->vexlo;
}

void Puzzle::Bind(Fields& f) {
    f.Field("almanixGold", almanixGold);
    f.Field("qtdShufDef", qtdShufDef);
    f.Field("qtdShufRaro1", qtdShufRaro1);
    f.Field("qtdShufRaro2", qtdShufRaro2);
    f.Field("qtdShufMRaro1", qtdShufMRaro1);
    f.Field("qtdShufMRaro2", qtdShufMRaro2);
    f.Field("qtdShufMRaro3", qtdShufMRaro3);
    f.Field("qtdShufEsp1", qtdShufEsp1);
    f.Field("qtdShufEsp2", qtdShufEsp2);
    f.Field("qtdShufEsp3", qtdShufEsp3);
    f.Field("qtdShufEsp4", qtdShufEsp4);
    f.Field("tempoShuffle", tempoShuffle);
    f.Field("velocityFadeIn", velocityFadeIn);
}

void Puzzle::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    boxDefault = spRenderer ? spRenderer->sprite : nullptr;
    panelBlack = GameObject::Find("PanelBlack");
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
    for (int i = 0; i < 9; ++i) {
        zrbPartes[i] = GameObject::Find("ZorblinParteP" + Digits2(i + 1));
        // A missing piece is logged and the game goes on, so later uses of zrbPartes must allow
        // for null.
        if (!zrbPartes[i]) Log::Error(Str("Puzzle: the piece \"ZorblinParteP", Digits2(i + 1), "\" is missing"));
    }
    ShowImage("Default");
    // Cell i is the home of piece i + 1.
    listPosX.clear();
    listPosY.clear();
    for (GameObject* p : zrbPartes) {
        // The pieces must still stand in their scene places here, since these positions become the
        // cells. A missing piece adds (0, 0) to keep the indices aligned.
        Vector3 w = p ? p->transform().position() : Vector3{};
        listPosX.push_back(w.x);
        listPosY.push_back(w.y);
    }
    for (int i = 0; i < 6; ++i) numbers[i] = GameObject::Find("Number" + std::to_string(i));
    Prefs::AddInt(keys::QtdPuzzlePlayed);
    // Above 0 this is a reward game: the level display is hidden, and the tries and the creature
    // are chosen differently.
    numVideo = stored::Milestone(keys::VideoEgg);
    levelObjects = GameObject::Find("LevelObjects");
    if (PuzzleEdition() && numVideo <= 0) {
        for (int i = 0; i < 5; ++i)
            if (GameObject* d = GameObject::Find("LevelNumber" + std::to_string(i + 1)))
                levelNumbers[i] = d->GetComponent<StageNumbers>();
    } else if (levelObjects) {
        levelObjects->SetActive(false);
    }
    buttonPlayPuzzle = GameObject::Find("ButtonPlayPuzzle");
    // Must be read before AdjustPositionColliders, which moves the button to this height.
    if (buttonPlayPuzzle) originalYButtonPlay = buttonPlayPuzzle->transform().position().y;
    AdjustPositionColliders();
    StartVariables();
}

void Puzzle::Start() {
    hourStartScreen = Time::time();
    zorblinGrupo = GameObject::Find("ZorblinPuzzleGrupo");
    zorblinGrupoClass = zorblinGrupo ? zorblinGrupo->GetComponent<Zorblin>() : nullptr;
    zorblinPuzzleClass = zorblinGrupo ? zorblinGrupo->GetComponent<ZorblinPuzzle>() : nullptr;
    // The back button may have made the panel clear before this first step: it starts opaque.
    if (auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr; r && r->color.a == 0)
        r->color.a = 1;
    ChooseCreature();
    if (zorblinPuzzleClass) zorblinPuzzleClass->MakeZoomMais(true);
    ShowImage("ZorblinPuzzle");
    if (!PuzzleEdition())
        if (GameObject* back = GameObject::Find("ButtonBack")) back->SetActive(false);
    // Requested at the start of the game so that it can be shown when the restart button is tapped
    // at its end.
    if (OddLevelAbove4(numeroFase)) AdsController::RequestInterstitial();
}

void Puzzle::ChooseCreature() {
    Zorblin* z = zorblinGrupoClass;
    if (!z) {
        Log::Error("Puzzle: no figure \"ZorblinPuzzleGrupo\" with a Zorblin; the game has no creature");
        return;
    }
    // From the fourth game at a level on, one of the first three creatures comes back; a
    // reward game pays its milestone's prize and leaves them alone.
    const bool levelGame = PuzzleEdition() && numVideo <= 0;
    // An empty result leads to the ordinary choice below, where a level game passes numVideo
    // without a milestone.
    const std::optional<int> again = levelGame ? remembered::Draw(Zorblin::LastOfEdition()) : std::nullopt;
    if (again) z->ChooseZorblin(*again, true);
    else z->ChooseZorblin(numVideo);
    // Runs after the choice because it stores the figure's current numZorblin.
    if (levelGame) SaveListLastZrbs();

    qtdShuffles = qtdShufDef;
    if (numVideo >= 1) {
        // 999 tries are in practice endless, and NumberPuzzle shows no digit for them.
        NumberPuzzle(999);
    } else {
        std::string group = z->FindZorblin(z->numZorblin);
        // Rarer creatures get more tries, 4 or 5 instead of 3, along with their own scramble
        // length. The length set here is only the first; AdjustQtdShuffle changes it as the game
        // runs.
        if (group == "Raros") qtdShuffles = qtdShufRaro1, NumberPuzzle(4);
        else if (group == "Muito Raros") qtdShuffles = qtdShufMRaro1, NumberPuzzle(5);
        else if (group == "Especiais") qtdShuffles = qtdShufEsp1, NumberPuzzle(5);
        else NumberPuzzle(3);
    }
    // The gold box marks a special creature; the next game's creature gets its own box back.
    if (spRenderer) spRenderer->sprite = z->ehEspecial && almanixGold ? almanixGold : boxDefault;

    if (z->EhMuitoRaro() || z->ehEspecial) {
        if (!GameObject::Find("Star1")) {
            // One copy serves every game of the scene: a hidden copy is shown again.
            if (!stars.get()) {
                if (const Prefab* prefab = LoadPrefab("Prefabs/StarsFigure")) {
                    GameObject* copy = Instantiate(prefab);
                    // The template's stars stand around a figure at its origin: put them on ours.
                    if (copy && zorblinGrupo) {
                        copy->transform().SetPosition(zorblinGrupo->transform().position());
                        copy->transform().SetLocalScale(zorblinGrupo->transform().localScale());
                    }
                    stars = copy;
                }
            }
            if (GameObject* copy = stars.get()) {
                copy->SetActive(true);
                for (int i = 0; i < 6; ++i) star[i] = GameObject::Find("Star" + std::to_string(i + 1));
            }
        }
        ShowStar(true, z->ehEspecial);
    }
}

void Puzzle::FixedUpdate() {
    // The fade holds the scramble back: startPuzzle has no effect until the panel is done.
    if (showPanelBlack) {
        FadeStep();
        return;
    }
    if (startPuzzle) ScrambleStep(Time::time());
}

void Puzzle::FadeStep() {
    auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
    if (!r) {
        showPanelBlack = false;
        return;
    }
    // Both fades share showPanelBlack, and finalize tells them apart. A step that returns false
    // has not finished, so the work below it happens once, at the end of the fade.
    if (!finalize) {
        if (!Fade::OpeningStep(*r, velocityFadeIn, true)) return;
        showPanelBlack = false;
        // The cleared panel is parked off to the left; Finalize brings it back to the origin for
        // the closing fade.
        panelBlack->transform().SetPosition({-30, 0, 0});
        AdsController::ShowBanner();
        return;
    }
    if (!Fade::ClosingStep(*r)) return;
    showPanelBlack = false;
    if (!PuzzleEdition()) {
        // The time played is stored before the scene, and hourStartScreen with it, goes away.
        UpdateTimePlaying();
        SceneManager::LoadScene("Gameplay");
    } else if (numVideo > 0) {
        SceneManager::LoadScene("Videos");
    } else {
        RestartInPlace();
    }
}

void Puzzle::ScrambleStep(float now) {
    // Zero means a tick is due. With qtdShuffles at 3, the counter goes 0, 1, 2 through three
    // scrambles and the fourth tick shows the whole picture. That tick resets the counter and then
    // adds one, so later rounds start from 1 and, at the same length, have two scrambles.
    if (horaShuffle == 0) {
        horaShuffle = now;
        if (contShuffles == qtdShuffles) {
            ResetImagePositions();
        } else {
            // From here until the next ResetImagePositions a stop loses a try, because the button
            // judges by this flag and not by where the pieces stand.
            imageComplete = false;
            for (GameObject* p : zrbPartes) ShuffleImages(p);
            // The nine calls above used up the string, one cell each, so it is refilled for the
            // next scramble.
            positions = "012345678";
        }
        contShuffles += 1;
    } else if (now - horaShuffle > tempoShuffle) {
        horaShuffle = 0;  // the next step ticks
    }
}

// Draws without putting back, so no two pieces share a cell. With positions "0247" and at 2, the
// piece goes to cell 4 and "027" remains. A null piece uses up a cell too.
void Puzzle::ShuffleImages(GameObject* piece) {
    if (positions.empty()) return;
    int at = Random::Range(0, static_cast<int>(positions.size()) - 1);
    int cell = positions[static_cast<std::size_t>(at)] - '0';
    ShuffleOriginalImage(piece, cell);
    positions.erase(static_cast<std::size_t>(at), 1);
}

void Puzzle::ShuffleOriginalImage(GameObject* piece, int cell) {
    if (!piece || cell < 0 || cell >= static_cast<int>(listPosX.size())) return;
    Vector3 p = piece->transform().position();
    // The piece keeps its own z and moves in x and y alone.
    piece->transform().SetPosition({listPosX[static_cast<std::size_t>(cell)], listPosY[static_cast<std::size_t>(cell)], p.z});
}

void Puzzle::ResetImagePositions() {
    imageComplete = true;
    for (int i = 0; i < 9; ++i) ShuffleOriginalImage(zrbPartes[i], i);
    contShuffles = 0;
    // Each whole picture also sets the length of the next round.
    AdjustQtdShuffle();
}

void Puzzle::AdjustQtdShuffle() {
    // Lengths at or below the default do not rotate. Above it, two rare lengths alternate, three
    // very rare ones and four special ones go round in a ring. The place in the ring is found by
    // value and the first match wins, so the scene's lengths must differ from one another and
    // exceed qtdShufDef, or the rotation skips or stops.
    if (qtdShuffles <= qtdShufDef) return;
    int q = qtdShuffles;
    if (q == qtdShufRaro1) q = qtdShufRaro2;
    else if (q == qtdShufRaro2) q = qtdShufRaro1;
    else if (q == qtdShufMRaro1) q = qtdShufMRaro2;
    else if (q == qtdShufMRaro2) q = qtdShufMRaro3;
    else if (q == qtdShufMRaro3) q = qtdShufMRaro1;
    else if (q == qtdShufEsp1) q = qtdShufEsp2;
    else if (q == qtdShufEsp2) q = qtdShufEsp3;
    else if (q == qtdShufEsp3) q = qtdShufEsp4;
    else if (q == qtdShufEsp4) q = qtdShufEsp1;
    qtdShuffles = q;
}

void Puzzle::NumberPuzzle(int value) {
    numberPuzzle = value;
    for (GameObject* n : numbers) SetLayer(n, "Default");
    // The digits are hidden first and then one is raised. The range check also guards the array:
    // there are pictures for 0 to 5, and a reward game shows none.
    if (numVideo == 0 && value >= 0 && value <= 5) SetLayer(numbers[value], "StarRoleta");
}

// True only starts the closing: the panel comes back over the scene, and FadeStep does the rest
// over the following steps.
void Puzzle::Finalize(bool value) {
    finalize = value;
    if (!value) return;
    showPanelBlack = true;
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
}

void Puzzle::ShowImage(const std::string& layer) {
    // Pieces are hidden and shown by sorting layer, not by deactivating them.
    for (GameObject* p : zrbPartes)
        if (auto* r = p ? p->GetComponent<SpriteRenderer>() : nullptr) r->sortingLayerName = layer;
}

void Puzzle::ShowStar(bool enable, bool special) {
    GameObject* copy = stars.get();
    if (!copy) return;
    if (!enable) {
        copy->SetActive(false);
        return;
    }
    copy->SetActive(true);
    // A very rare creature shows the first three stars, a special one all six; the rest drop to
    // "Default".
    for (int i = 0; i < 6; ++i) SetLayer(star[i], i < 3 || special ? "ZorblinPuzzle" : "Default");
}

void Puzzle::PlayVoice(int index) {
    if (zorblinGrupoClass) zorblinGrupoClass->PlayVoice(index);
}

void Puzzle::SaveListLastZrbs() {
    if (zorblinGrupoClass) remembered::Remember(zorblinGrupoClass->numZorblin);
}

void Puzzle::AdjustPositionColliders() {
    if (GameObject* restart = GameObject::Find("ButtonRestartPuzzle"))
        if (auto* box = restart->GetComponent<BoxCollider2D>()) box->offset = {box->offset.x, 8};
    // Undoes the move that ButtonPlayPuzzle::EndOfGame made when the last game closed.
    SetWorldY(buttonPlayPuzzle, originalYButtonPlay);
}

void Puzzle::StartVariables() {
    if (!PuzzleEdition()) return;
    // A win has stored the next level by now, while a loss left the key alone, so the same level
    // is played again.
    numeroFase = stored::Level(keys::NumeroFase);
    AtualizaContadorLevels();
    finalize = false;
    playAudio = false;
    showEffect = false;
}

void Puzzle::AtualizaContadorLevels() {
    // Awake looks up the digits for level games only; a reward game has none to fill.
    if (numVideo > 0) return;
    StageNumbers::ShowWhole(levelNumbers, numeroFase);
}

void Puzzle::UpdateTimePlaying() {
    hourFinishScreen = Time::time();
    // Kept in minutes: a visit of 90 seconds adds 1.5 to the stored total.
    Prefs::SetFloat(keys::TotalTimePuzzle,
                    Prefs::GetFloat(keys::TotalTimePuzzle) + (hourFinishScreen - hourStartScreen) / 60.0f);
}

void Puzzle::RestartInPlace() {
    if (zorblinGrupoClass) {
        zorblinGrupoClass->shake = false;
        zorblinGrupoClass->angle = 0;  // the next win's sway starts upright
    }
    if (zorblinGrupo) zorblinGrupo->transform().SetEulerAngles({0, 0, 0});
    // Brings the pieces home for the next creature. The scramble length it may rotate does not
    // matter, as ChooseCreature sets it again.
    ResetImagePositions();
    // Must come before Start, which uses the new level for the ad request. It also clears
    // finalize, so the fade started below opens the panel instead of closing it.
    StartVariables();
    showPanelBlack = true;
    SetLayer(GameObject::Find("Nomes"), "Default");
    SetLayer(buttonPlayPuzzle, "RoletaFull");
    SetLayer(GameObject::Find("FundoButtonPlayPuzzle"), "StarRoleta");
    if (GameObject* back = GameObject::Find("ButtonBack"))
        if (auto* r = back->GetComponent<SpriteRenderer>()) r->color = {1, 1, 1, 1};
    if (zorblinPuzzleClass) {
        zorblinPuzzleClass->MakeZoomMais(true);
        zorblinPuzzleClass->SizeX(0);
    }
    AdjustPositionColliders();
    if (auto* button = buttonPlayPuzzle ? buttonPlayPuzzle->GetComponent<ButtonPlayPuzzle>() : nullptr)
        button->SetButtonPlay();
    // Hidden before Start because ChooseCreature shows the stars again if the new creature earns
    // them.
    ShowStar(false);
    Start();
}

void Puzzle::ExitBack() {
    if (PuzzleEdition()) {
        SceneManager::LoadScene("Splash");
        return;
    }
    // The egg edition hides the back button; were it pressed, the stage would be waiting.
    UpdateTimePlaying();
    SceneManager::LoadScene("Gameplay");
}

// Zero stands for no whole picture, so a caller can tell it from a level of 1 or more.
int Puzzle::FinishedGameLevel() const { return imageComplete ? numeroFase : 0; }
