#include "collection/ButtonBack.h"

#include "frontend/FadeSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AdsController.h"
#include "shared/SceneExit.h"
#include "state/GameManager.h"

using namespace engine;

namespace {

bool CardOrPuzzleEdition() {
    GameManager* gm = GameManager::instance;
    return gm && (gm->vexlo || gm->drumlet);
}

SceneExit* ExitOf(const char* objectName) {
    GameObject* o = GameObject::Find(objectName);
    return o ? o->GetComponent<SceneExit>() : nullptr;
}

}  // namespace

SceneExit* ButtonBack::ExitTarget(bool cardOrPuzzleEdition) {
    // The card and puzzle editions look for their own game before the rewards scene; the
    // egg edition for the rewards scene and then the battle. The puzzle scene of the puzzle
    // edition goes back to the menu through its own controller.
    const char* const cardOrPuzzle[] = {"Almanix", "PanelCard", "Videos", "BoxPuzzle"};
    const char* const egg[] = {"Almanix", "Videos", "Battle"};
    if (cardOrPuzzleEdition) {
        for (const char* name : cardOrPuzzle)
            if (SceneExit* e = ExitOf(name)) return e;
    } else {
        for (const char* name : egg)
            if (SceneExit* e = ExitOf(name)) return e;
    }
    return nullptr;
}

void ButtonBack::Start() {
    panelBlack = GameObject::Find("PanelBlack");
    if (auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr)
        r->color = {1, 1, 1, GameObject::Find("Battle") ? 1.0f : 0.0f};
}

void ButtonBack::OnMouseDown() {
    auto* r = GetComponent<SpriteRenderer>();
    // Grey means disabled (or pressed already).
    if (!r || r->color.r != 1) return;
    if (SceneExit* target = ExitTarget(CardOrPuzzleEdition()); target && !target->TakesBack()) return;
    r->color = {70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
    showPanelBlack = true;
    AdsController::HideBanner();
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    SceneExit* game = nullptr;
    if (gm->vexlo) game = ExitOf("BoxPuzzle");
    else if (gm->drumlet) game = ExitOf("PanelCard");
    int n = game ? game->FinishedGameLevel() : 0;
    if (n > 4 && n % 2 == 1) AdsController::ShowInterstitial();
}

void ButtonBack::OnSceneLoadFailed() {
    // The fade has ended and its scene did not come: the button takes taps again.
    if (auto* r = GetComponent<SpriteRenderer>(); r && r->color.r != 1) r->color = {1, 1, 1, 1};
    showPanelBlack = false;
    Fade::GiveBack(panelBlack);
}

void ButtonBack::Update() {
    if (!showPanelBlack || !panelBlack) return;
    auto* r = panelBlack->GetComponent<SpriteRenderer>();
    if (!r || !Fade::ClosingStep(*r)) return;
    showPanelBlack = false;
    SceneExit* target = ExitTarget(CardOrPuzzleEdition());
    if (!target) return;  // a scene with nowhere to go stays black, as the rule has it
    // The book tells its back button from a home button carrying this component.
    if (gameObject()->name == "ButtonBack") target->ExitBack();
    else target->ExitHome();
}
