/*
 * Runs an accepted offer in two phases held in two fields: while move is set the object climbs,
 * and once horaIni holds a time it waits, then acts on the egg stage's numMinigame.
 * WarningMinigame begins it through SetStartValues after a tap. For game 1 it starts the roulette
 * that PanelRoleta is polling for, and that panel later switches this object off; for games 2 to 4
 * it leaves flags on BigEgg.
 */
#include "roulette/MiniGame.h"

#include <algorithm>

#include "eggstage/BigEgg.h"
#include "eggstage/CameraScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "roulette/ButtonPlayRoleta.h"
#include "state/StoredKeys.h"

using namespace engine;

void MiniGame::Bind(Fields& f) { f.Field("tempoFim", tempoFim); }

void MiniGame::Awake() {
    if (GameObject* cam = GameObject::Find("Main Camera")) cameraClass = cam->GetComponent<CameraScript>();
    som = GetComponent<AudioSource>();
}

float MiniGame::CentreX() const { return cameraClass ? cameraClass->PosXCenterTela() : 0.0f; }

void MiniGame::SetStartValues() {
    ResetPosition();
    move = true;
    horaIni = 0;
}

void MiniGame::ResetPosition() {
    Vector3 p = transform().position();
    transform().SetPosition({CentreX(), -6, p.z});
}

void MiniGame::Update() {
    if (move) {
        float y = transform().position().y;
        if (y < 0) {
            Vector3 p = transform().position();
            // Climbs 0.2 a frame, so -6 to 0 takes about 30 frames; the clamp makes the last step
            // land on 0 however the float sums round.
            transform().SetPosition({CentreX(), std::min(y + 0.2f, 0.0f), p.z});
        }
        if (transform().position().y >= 0) {
            move = false;
            horaIni = Time::time();
            if (som && som->clip) som->Play();
        }
        return;
    }
    if (horaIni == 0 || Time::time() - horaIni <= tempoFim) return;
    // 0 means that no start is pending. Clearing it before the lookup makes the start a single
    // attempt, even when no egg is found.
    horaIni = 0;
    BigEgg* egg = BigEgg::Find();
    if (!egg) return;
    switch (egg->numMinigame) {
    case 1:
        if (GameObject* b = GameObject::Find("ButtonPlayRoleta"))
            if (auto* button = b->GetComponent<ButtonPlayRoleta>()) button->SetDefaultImageButton();
        egg->SetStartRoleta(true);
        egg->startMinigame = false;
        egg->ChooseAllZorblinsRoleta();
        egg->DisableCollider(true);
        egg->InactiveWarningMinigame();
        Prefs::AddInt(keys::QtdRoletaPlayed);
        break;
    case 2:
    case 3:
    case 4: {
        if (egg->numMinigame == 2) egg->openPuzzle = true;
        else if (egg->numMinigame == 3) egg->openCard = true;
        else egg->openKnife = true;
        egg->showPanelBlack = true;
        if (GameObject* black = egg->panelBlack)
            if (auto* r = black->GetComponent<SpriteRenderer>()) r->color = Color{1, 1, 1, 0};
        break;
    }
    default:
        break;
    }
}
