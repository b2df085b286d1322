/*
 * Moves the mini-game offer through rising, waiting and sinking. StartWarning places the banner
 * and starts its clock, FixedUpdate moves it and ends the wait, and OnMouseDown ends the offer
 * early and opens the mini-game panel. horaStart stays above 0 while the offer lives and returns
 * to 0 when the banner is back at the bottom.
 */
#include "roulette/WarningMinigame.h"

#include "eggstage/BigEgg.h"
#include "eggstage/CameraScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/store/Prefs.h"
#include "roulette/ImageMinigame.h"
#include "roulette/MiniGame.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {
constexpr float kShownY = -4.3f;
}

void WarningMinigame::Bind(Fields& f) {
    f.Field("velocity", velocity);
    f.Field("posYini", posYini);
    f.Field("timeWarningMax", timeWarningMax);
    f.Field("timeWarningMin", timeWarningMin);
}

void WarningMinigame::Awake() {
    sons = gameObject()->GetComponents<AudioSource>();
    bigEggClass = BigEgg::Find();
    buttonHome = GameObject::Find("ButtonHome");
}

void WarningMinigame::StartWarning() {
    gameObject()->SetActive(true);
    float x = Random::Value() >= 0.5f ? 1.05f : -1.1f;
    Vector3 p = transform().position();
    transform().SetPosition({x, posYini, p.z});
    int stage = bigEggClass ? bigEggClass->numeroFase : 1;
    int game = bigEggClass ? bigEggClass->numMinigame : 1;
    horaStart = Time::time();
    timeWarning = stage > 7 ? timeWarningMin : timeWarningMax;
    if (buttonHome) buttonHome->SetActive(false);
    moveUp = true;
    moveDown = false;
    Prefs::SetInt(keys::LastMinigame, game);
    Prefs::SetInt(keys::LastWarningStage, stage);
    // Voices count from 0 and games from 1. A game of 0 would wrap to a huge index here, but the
    // game >= 1 test comes before any use of it.
    std::size_t voice = static_cast<std::size_t>(game - 1);
    if (game >= 1 && voice < sons.size() && sons[voice]->clip) sons[voice]->Play();
    // The picture of the offered game is drawn here, when the offer is made.
    if (auto* image = GetComponent<ImageMinigame>()) image->ChooseImage(game);
}

// Rising is tested first, so a banner tapped on its way up finishes the climb before it sinks.
// From -6.9 in steps of 0.08 it passes -4.3 on step 33, at about -4.26.
void WarningMinigame::FixedUpdate() {
    float y = transform().position().y;
    if (moveUp) {
        SetY(y + velocity);
        if (y + velocity >= kShownY) moveUp = false;
    } else if (moveDown) {
        SetY(y - velocity);
        if (y - velocity <= posYini) {
            moveDown = false;
            horaStart = 0;
            if (bigEggClass) bigEggClass->warningOnScreen = false;
        }
    } else if (horaStart > 0 && Time::time() - horaStart > timeWarning) {
        // Running out of time brings the Home button back; a tap does not do so here.
        moveDown = true;
        if (bigEggClass) bigEggClass->ShowHomeButton(true);
        else if (buttonHome) buttonHome->SetActive(true);
    }
}

void WarningMinigame::OnMouseDown() {
    // A sinking or finished banner takes no tap, so one offer starts one game at most.
    if (moveDown || horaStart == 0) return;
    moveDown = true;
    if (!bigEggClass) return;
    bigEggClass->startMinigame = true;
    if (GameObject* panel = bigEggClass->miniGame) {
        panel->SetActive(true);
        if (auto* mini = panel->GetComponent<MiniGame>()) mini->SetStartValues();
    }
    bigEggClass->EnablePanelRoleta(true);
}

int WarningMinigame::CueLevel(const std::string&) const { return horaStart > 0 && !moveUp && !moveDown ? 1 : 0; }

void WarningMinigame::SetY(float y) {
    Vector3 p = transform().position();
    transform().SetPosition({p.x, y, p.z});
}
