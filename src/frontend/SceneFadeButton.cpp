/*
 * Runs a scene button from tap to departure: the tap raises a flag and fetches the black panel,
 * Update darkens that panel frame by frame, and the subclass's Leave takes over at the end.
 * FindPanel has to run before the tap, since without a panel Update returns at once.
 */
#include "frontend/SceneFadeButton.h"

#include "frontend/FadeSteps.h"
#include "frontend/Splash.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"

using namespace engine;

void SceneFadeButton::FindPanel() {
    panelBlack = GameObject::Find("PanelBlack");
    GameObject* background = GameObject::Find("Background");
    splashClass = background ? background->GetComponent<Splash>() : nullptr;
}

void SceneFadeButton::OnMouseDown() {
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    showPanelBlack = true;
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
}

void SceneFadeButton::Update() {
    if (!showPanelBlack || !panelBlack) return;
    auto* r = panelBlack->GetComponent<SpriteRenderer>();
    if (r && Fade::ClosingStep(*r)) Leave();
}

void SceneFadeButton::OnSceneLoadFailed() {
    if (!showPanelBlack) return;
    // Dropping the flag stops Update from darkening the panel and calling Leave again.
    showPanelBlack = false;
    Fade::GiveBack(panelBlack);
}

void SceneFadeButton::MakePanelTransparent() {
    if (!panelBlack) return;
    if (auto* r = panelBlack->GetComponent<SpriteRenderer>()) r->color = {1, 1, 1, 0};
}

void SceneFadeButton::LeaveTo(const std::string& scene) {
    if (SceneManager::ActiveSceneName() == "Splash") {
        Prefs::SetString(keys::ShowSplash, "true");
        // A menu without its controller stores 0, the start of the music.
        Prefs::SetFloat(keys::TimeMusic, splashClass ? splashClass->HoraMusic() : 0.0f);
    }
    SceneManager::LoadScene(scene);
}
