/*
 * Runs the battle scene's black fades and picks the scene that follows. Awake gathers the objects
 * and starts the delay; until it has passed, Update does nothing. After that each Update makes one
 * fade step: opening until the panel is moved aside, closing once SetFinalize or SetFinalizeRepeat
 * has put it back. Update and Exit share the flag left, so whichever leaves first also adds the
 * play time, and the other then does nothing.
 */
#include "battle/Battle.h"

#include "battle/Cannon.h"
#include "battle/EasyMode.h"
#include "battle/EggMove.h"
#include "battle/MovePlayer.h"
#include "battle/PanelVideo.h"
#include "battle/Player.h"
#include "frontend/FadeSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "state/StoredKeys.h"

using namespace engine;

void Battle::Bind(Fields& f) {
    f.Field("velocityFadeIn", velocityFadeIn);
    f.Field("velocityFadeOutRepeat", velocityFadeOutRepeat);
    f.Field("velocityFadeOut", velocityFadeOut);
    f.Field("timeToStart", timeToStart);
    f.Field("qtdeBattleToEasy", qtdeBattleToEasy);
}

Battle* Battle::Find() {
    GameObject* o = GameObject::Find("Battle");
    return o ? o->GetComponent<Battle>() : nullptr;
}

void Battle::Awake() {
    panelBlack = GameObject::Find("PanelBlack");
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
    rightArrow = GameObject::Find("RightArrow");
    leftArrow = GameObject::Find("LeftArrow");
    arrowsGroup = GameObject::Find("Arrows");
    if (GameObject* s = GameObject::Find("Sounds")) sounds = s->GetComponents<AudioSource>();
    if (GameObject* s = GameObject::Find("SoundBattle")) soundBattle = s->GetComponents<AudioSource>();
    if (GameObject* p = GameObject::Find("Player")) playerClass = p->GetComponent<Player>();
    if (GameObject* e = GameObject::Find("EasyMode")) easyModeClass = e->GetComponent<EasyMode>();
    buttonBack = GameObject::Find("ButtonBack");
    qtdeBattleLost = Prefs::GetInt(keys::QtdBattleLost);
    ActiveArrows(false);
    // The arrows are tinted while still hidden: left dimmed, right lit, ready for whoever calls
    // ActiveArrows(true).
    EnableArrows(false, true);
    StartCoroutine(StartCheck());
}

Coroutine Battle::StartCheck() {
    co_await WaitForSeconds{timeToStart};
    canStart = true;
}

void Battle::Start() { hourStartScreen = Time::time(); }

SpriteRenderer* Battle::PanelRenderer() const {
    return panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
}

void Battle::Update() {
    if (!canStart || !showPanelBlack || left) return;
    SpriteRenderer* r = PanelRenderer();
    if (!r) return;
    // The closing branch comes before the opening one, so a finish asked for during the fade in
    // turns the fade around. SetFinalizeRepeat raises both flags, which is why finalizeRepeat
    // picks the speed and the scene.
    if (finalizeRepeat || finalize) {
        if (!Fade::ClosingStep(*r, finalizeRepeat ? velocityFadeOutRepeat : velocityFadeOut)) return;
        showPanelBlack = false;
        left = true;
        if (showInter) AdsController::ShowInterstitial();
        UpdateTimePlaying();
        SceneManager::LoadScene(finalizeRepeat ? "Battle" : "Gameplay");
        return;
    }
    if (!Fade::OpeningStep(*r, velocityFadeIn)) return;
    showPanelBlack = false;
    // The panel is parked at x -30 and stays active; SetFinalize only has to move it back to the
    // origin.
    panelBlack->transform().SetPosition({-30, 0, 0});
    AdsController::ShowBanner();
    if (EasyModeOn() && easyModeClass) easyModeClass->ActivateEasyModeImage();
}

void Battle::SetFinalize(bool value) {
    // Passing false clears the flag and leaves the panel and showPanelBlack as they are.
    finalize = value;
    if (!value) return;
    showPanelBlack = true;
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
}

void Battle::SetFinalizeRepeat(bool value) {
    finalizeRepeat = value;
    if (value) SetFinalize(true);
}

int Battle::CueLevel(const std::string& what) const {
    // Level 1 needs a killed player and no open video panel; a missing panel counts as not open.
    if (what != "lost" || !playerClass || !playerClass->kill) return 0;
    GameObject* p = GameObject::Find("PanelVideos");
    auto* panel = p ? p->GetComponent<PanelVideo>() : nullptr;
    return panel && panel->Open() ? 0 : 1;
}

void Battle::EnableArrows(bool enableLeft, bool enableRight) {
    auto tint = [](GameObject* arrow, bool on) {
        auto* r = arrow ? arrow->GetComponent<SpriteRenderer>() : nullptr;
        // A disabled arrow is only tinted, to about 0.27 grey at 0.47 alpha, and stays active. The
        // script command that reports the arrows takes a red of exactly 1 as lit.
        if (r) r->color = on ? Color{1, 1, 1, 1} : Color{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 120 / 255.0f};
    };
    tint(leftArrow, enableLeft);
    tint(rightArrow, enableRight);
}

void Battle::ActiveArrows(bool activate) {
    if (arrowsGroup) arrowsGroup->SetActive(activate);
}

void Battle::DisableButtonBack() {
    if (buttonBack && buttonBack->activeSelf()) buttonBack->SetActive(false);
}

void Battle::EndStage() {
    // Only the loop flag is cleared here, while the battle music is stopped outright.
    if (AudioSource* dyingShout = Sound(8)) dyingShout->loop = false;
    if (!soundBattle.empty() && soundBattle[0]) soundBattle[0]->Stop();
    PlaySound(9);
    if (playerClass && !playerClass->directionRight)
        if (auto* move = playerClass->GetComponent<MovePlayer>()) move->SetMoveLeft(true);
    if (Cannon* cannon = Cannon::Find()) {
        cannon->startMove = false;
        cannon->killCanon = true;
    }
    // This flag is also what the playtest state "boss-gone" reads.
    if (GameObject* egg = GameObject::Find("CenterEgg"))
        if (auto* e = egg->GetComponent<EggMove>()) e->finish = true;
    for (const char* name : {"ProgressBar", "LifePlayer"})
        if (GameObject* o = GameObject::Find(name)) o->SetActive(false);
    ActiveArrows(false);
}

void Battle::UpdateTimePlaying() {
    hourFinishScreen = Time::time();
    // The store never throws outward, but the minutes must never stop the scene change.
    try {
        // Engine time is in seconds and the total in minutes: a stay from 30 to 120 adds 1.5.
        Prefs::SetFloat(keys::TotalTimeBattle,
                        Prefs::GetFloat(keys::TotalTimeBattle) + (hourFinishScreen - hourStartScreen) / 60.0f);
    } catch (...) {
        Log::Warning("battle: the play time could not be stored");
    }
}

void Battle::Exit() {
    if (left) return;
    left = true;
    UpdateTimePlaying();
    // The key goes before the load, so the splash scene already finds it missing.
    Prefs::DeleteKey(keys::ShowSplash);
    SceneManager::LoadScene("Splash");
}

AudioSource* Battle::Sound(int index) const {
    // An index outside the list gives null, so PlaySound and StopSound stay silent in a scene with
    // fewer sources.
    if (index < 0 || index >= static_cast<int>(sounds.size())) return nullptr;
    return sounds[static_cast<std::size_t>(index)];
}

void Battle::PlaySound(int index) {
    if (AudioSource* s = Sound(index)) s->Play();
}

void Battle::StopSound(int index) {
    if (AudioSource* s = Sound(index); s && s->isPlaying()) s->Stop();
}
