/*
 * A tap only greys the button and starts the fade; Update then advances the fade each frame and
 * leaves once it has closed. The way out is the book's if the scene has one, otherwise that of the
 * egg found in Awake. A failed load gives the button and the panel back.
 */
#include "collection/ButtonHome.h"

#include "shared/SceneExit.h"

#include "eggstage/BigEgg.h"
#include "frontend/FadeSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AdsController.h"

using namespace engine;

void ButtonHome::Awake() {
    panelBlack = GameObject::Find("PanelBlack");
    // Alpha 0: the panel must start clear, as the fade works on this same renderer.
    if (auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr) r->color = {1, 1, 1, 0};
    GameObject* egg = GameObject::Find("BigEgg");
    bigEgg = egg ? egg->GetComponent<BigEgg>() : nullptr;
}

void ButtonHome::OnMouseDown() {
    auto* r = GetComponent<SpriteRenderer>();
    // A greyed button has been pressed already.
    if (r && r->color.r != 1) return;
    if (r) r->color = {70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
    showPanelBlack = true;
    AdsController::HideBanner();
}

void ButtonHome::OnSceneLoadFailed() {
    // The fade has ended and its scene did not come: the button takes taps again.
    if (auto* r = GetComponent<SpriteRenderer>(); r && r->color.r != 1) r->color = {1, 1, 1, 1};
    showPanelBlack = false;
    Fade::GiveBack(panelBlack);
}

void ButtonHome::Update() {
    if (!showPanelBlack || !panelBlack) return;
    auto* r = panelBlack->GetComponent<SpriteRenderer>();
    if (!r || !Fade::ClosingStep(*r)) return;
    // Cleared before the exit is asked for, so the next frames do not ask again.
    showPanelBlack = false;
    GameObject* book = GameObject::Find("Almanix");
    if (SceneExit* exit = book ? book->GetComponent<SceneExit>() : nullptr) exit->ExitHome();
    else if (bigEgg) bigEgg->ExitHome();
}
