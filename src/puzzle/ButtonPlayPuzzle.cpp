/*
 * Drives a puzzle game from taps on one button. A tap goes to play or stop according to the
 * puzzle's startPuzzle, and Puzzle itself moves the pieces and keeps imageComplete, by which a
 * stop is judged. Two time marks carry the waits: horaDisable until the button comes back,
 * horaWinPuzzle until the finished game closes; zero means that wait is not running. FixedUpdate
 * watches both, and a win also writes the stored record.
 */
#include "puzzle/ButtonPlayPuzzle.h"

#include <cstdlib>

#include "collection/Led.h"
#include "collection/Nomes.h"
#include "creature/Zorblin.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "puzzle/Puzzle.h"
#include "shared/Placement.h"
#include "state/RememberedTargets.h"
#include "state/StoredKeys.h"

using namespace engine;
using game::SetLayer;

namespace {

constexpr float kDimmed = 70.0f / 255.0f;

}  // namespace

void ButtonPlayPuzzle::Bind(Fields& f) {
    f.Field("buttonStop", buttonStop);
    f.Field("buttonPlay", buttonPlay);
    f.Field("timePlay", timePlay);
    f.Field("timeStop", timeStop);
    f.Field("timeToClose", timeToClose);
    f.Field("timeToCloseLosing", timeToCloseLosing);
}

void ButtonPlayPuzzle::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    timeToCloseWinning = timeToClose;
    SetEnabled(false);  // until the figure has grown in
    if (GameObject* box = GameObject::Find("BoxPuzzle")) puzzleClass = box->GetComponent<Puzzle>();
    if (GameObject* led = GameObject::Find("Led")) ledClass = led->GetComponent<Led>();
    if (GameObject* nomes = GameObject::Find("Nomes")) nomesClass = nomes->GetComponent<Nomes>();
    somButton = gameObject()->GetComponents<AudioSource>();
    if (GameObject* figure = GameObject::Find("ZorblinPuzzleGrupo")) zorblinGrupoClass = figure->GetComponent<Zorblin>();
}

int ButtonPlayPuzzle::CueLevel(const std::string& what) const {
    const Puzzle* p = puzzleClass;
    if (!p) return 0;
    // The two halves meet: EndOfGame clears horaWinPuzzle and, in the puzzle edition, sets
    // canRestart in the same step, so the cue does not drop out between them.
    const bool over = horaWinPuzzle > 0 || p->canRestart;
    const bool won = over && p->imageComplete && !p->startPuzzle;
    if (what == "won") return won ? 1 : 0;
    if (what == "lost") return over && !won && p->NumberPuzzle() == 0 ? 1 : 0;
    const bool firstLevel = p->numeroFase == 1 && p->numVideo == 0 && !over;
    if (what == "goal") return firstLevel && p->startPuzzle ? 1 : 0;
    if (!firstLevel || !Enabled()) return 0;
    // Names not handled above end here as the tap cue: before play, or while the whole picture
    // shows during the scramble.
    return !p->startPuzzle || p->imageComplete ? 1 : 0;
}

// The exact comparison works because SetEnabled stores the literal 1. Without a renderer the
// button counts as disabled.
bool ButtonPlayPuzzle::Enabled() const { return spRenderer && spRenderer->color.a == 1.0f; }

void ButtonPlayPuzzle::SetEnabled(bool enabled) {
    if (spRenderer) spRenderer->color = Color{1, 1, 1, enabled ? 1.0f : kDimmed};
}

void ButtonPlayPuzzle::SetButtonPlay() {
    if (spRenderer) spRenderer->sprite = buttonPlay;
}

// The group matters from level 11 on: "Raros" gives 0.6 at level 3, 0.5 at level 10 and 0.40 at
// level 11. A shorter interval also shortens the time the whole picture stays up.
float ButtonPlayPuzzle::IntervalFor(int level, const std::string& group, float current) {
    if (level < 4) return 0.6f;
    if (level <= 10) return 0.5f;
    if (group == "Comuns") return 0.55f;
    if (group == "Médios") return 0.45f;
    if (group == "Raros") return 0.40f;
    if (group == "Muito Raros") return 0.35f;
    if (group == "Especiais") return 0.25f;
    return current;  // babies and legendary creatures keep the interval they had
}

void ButtonPlayPuzzle::FixedUpdate() {
    Puzzle* p = puzzleClass;
    if (!p) return;
    float now = Time::time();
    timeEnabled = clickedPlay ? timePlay : timeStop;
    // Play pressed at 10.0 with timePlay 3 brings the button back on the first step after 13.0.
    if (horaDisable != 0 && now - horaDisable > timeEnabled) {
        horaDisable = 0;
        // The toggle relies on the sprite left by the press: PressPlay sets the play picture, so
        // stop follows; a lost try leaves the stop picture, so play follows.
        if (spRenderer) spRenderer->sprite = spRenderer->sprite == buttonPlay ? buttonStop : buttonPlay;
        SetEnabled(true);
        if (clickedPlay) PlayAt(somButton, 0);
    }
    if (horaWinPuzzle != 0) EndOfGame(now);
}

void ButtonPlayPuzzle::OnMouseDown() {
    Puzzle* p = puzzleClass;
    if (!p || !Enabled()) return;
    float now = Time::time();
    if (!p->startPuzzle) PressPlay(now);
    else PressStop(now);
}

void ButtonPlayPuzzle::PressPlay(float now) {
    Puzzle* p = puzzleClass;
    p->startPuzzle = true;
    std::string group = zorblinGrupoClass ? zorblinGrupoClass->FindZorblin(zorblinGrupoClass->numZorblin) : "";
    p->tempoShuffle = IntervalFor(p->numeroFase, group, p->tempoShuffle);
    PlayAt(somButton, 1);
    SetButtonPlay();
    SetEnabled(false);
    horaDisable = now;
    clickedPlay = true;
    if (ledClass) ledClass->Piscar(true);
    if (GameObject* copy = GameObject::Find("Stars(Clone)")) copy->SetActive(false);
}

void ButtonPlayPuzzle::PressStop(float now) {
    Puzzle* p = puzzleClass;
    p->startPuzzle = false;  // the pieces stay where they are
    if (p->imageComplete) {
        Win(now);
    } else {
        // With three tries, the first two misses leave 2 and 1 and bring play back; the third
        // leaves 0 and ends the game.
        p->NumberPuzzle(p->NumberPuzzle() - 1);
        if (p->NumberPuzzle() > 0) {
            PlayAt(somButton, 3);
            horaDisable = now;
            clickedPlay = false;
        } else {
            PlayAt(somButton, 4);
            // This mark times the end of a lost game too. horaDisable is already 0 here, so the
            // button does not come back.
            horaWinPuzzle = now;
            timeToClose = timeToCloseLosing;
        }
    }
    if (ledClass) ledClass->Piscar(false);
    SetEnabled(false);
}

void ButtonPlayPuzzle::Win(float now) {
    Puzzle* p = puzzleClass;
    PlayAt(somButton, 2);
    horaDisable = 0;
    Zorblin* z = zorblinGrupoClass;
    if (z) z->shake = true;
    p->showEffect = true;
    int number = z ? z->numZorblin : 0;
    if (nomesClass) nomesClass->ChooseName("Zorblin" + std::to_string(number));
    // These layer changes and the dimmed back button last until Puzzle::RestartInPlace puts them
    // back; a change here needs its counterpart there.
    SetLayer(gameObject(), "Default");
    SetLayer(GameObject::Find("FundoButtonPlayPuzzle"), "Default");
    SetLayer(nomesClass ? nomesClass->gameObject() : nullptr, "ZorblinPuzzle");
    if (Puzzle::PuzzleEdition())
        if (GameObject* back = GameObject::Find("ButtonBack"))
            if (auto* r = back->GetComponent<SpriteRenderer>()) r->color = {70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};
    horaWinPuzzle = now;
    timeToClose = timeToCloseWinning;  // a loss earlier in the scene shortened it
    UpdateStoredKeys(std::to_string(number));
    if (z && z->ehEspecial) p->ShowStar(true, true);
    else if (z && z->EhMuitoRaro()) p->ShowStar(true);
}

void ButtonPlayPuzzle::UpdateStoredKeys(const std::string& numberZor) {
    Puzzle* p = puzzleClass;
    int number = std::atoi(numberZor.c_str());
    // One record: a game killed halfway keeps all of it or none.
    Prefs::Batch batch;
    // The number itself is the key: winning creature 12 sets "12" to "true" and adds one to
    // "QTD12".
    Prefs::SetString(numberZor, "true");
    Prefs::AddInt("QTD" + numberZor);
    Prefs::AddInt(keys::TotalZrb);
    Prefs::AddInt(keys::QtdPuzzleWin);
    Prefs::SetInt(keys::LastZrbWinned, number);
    // The other edition's record ends here; leaving the function ends the batch and so commits
    // what was written.
    if (!Puzzle::PuzzleEdition() || !p) return;
    // Puzzle::StartVariables reads this key again for the next game, which is how the level rises.
    Prefs::SetInt(keys::NumeroFase, Prefs::SaturatingAdd(p->numeroFase, 1));
    if (p->numVideo > 0) {
        Prefs::SetInt(keys::LastVideoEgg, p->numVideo);
        // Puzzle::Awake takes a reward game from this key, so removing it keeps the prize from
        // being offered again.
        Prefs::DeleteKey(keys::VideoEgg);
        if (p->numVideo == 100) Prefs::SetInt(keys::VideosWatched, 0);
    } else {
        DeleteListLastZrbs();
    }
}

void ButtonPlayPuzzle::DeleteListLastZrbs() { remembered::Forget(); }

void ButtonPlayPuzzle::EndOfGame(float now) {
    Puzzle* p = puzzleClass;
    // A win passes two stages: the voice after 1.5 s, once thanks to playAudio, then the close
    // after timeToClose. A loss has imageComplete false and goes straight to the second. Voices
    // count from 0, so creature 12 plays index 11.
    if (p->imageComplete && !p->playAudio && now - horaWinPuzzle > 1.5f) {
        p->playAudio = true;
        if (zorblinGrupoClass) p->PlayVoice(zorblinGrupoClass->numZorblin - 1);
        return;
    }
    if (now - horaWinPuzzle <= timeToClose) return;
    horaWinPuzzle = 0;
    if (!Puzzle::PuzzleEdition()) {
        p->Finalize(true);
        return;
    }
    p->canRestart = true;
    Vector3 at = transform().position();
    // Play moves down out of the way and the restart button's collider comes within reach.
    // Puzzle::AdjustPositionColliders undoes both.
    transform().SetPosition({at.x, -7, at.z});
    if (GameObject* restart = GameObject::Find("ButtonRestartPuzzle"))
        if (auto* box = restart->GetComponent<BoxCollider2D>()) box->offset = {box->offset.x, -0.6f};
}
