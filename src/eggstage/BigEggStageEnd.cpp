// Between eggs and between stages.
//
// The tap that ends a reveal clears the egg's state and chooses the next egg; at that egg the
// mini-game offer, the interstitial or the tool offer may come (the first that applies). After
// the last egg (or the golden one) the stage-end panel shows the cleared stage, stores the
// next stage number and waits for its play button, which starts the next stage in place
// (PlayClick) or leads to another scene.
#include <cmath>

#include "creature/ItemBreaker.h"
#include "creature/ProgressBar.h"
#include "creature/StageNumbers.h"
#include "creature/WarningItemBreaker.h"
#include "creature/Zorblin.h"
#include "eggstage/Background.h"
#include "eggstage/BigEgg.h"
#include "eggstage/SmallEgg.h"
#include "frontend/FadeSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "roulette/WarningMinigame.h"
#include "services/AdsController.h"
#include "services/FirebaseController.h"
#include "shared/Placement.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;
using game::SetLayer;
using game::SetWorldX;
using game::SetWorldY;

namespace {
// Skips null objects and objects already in the wanted state, so callers can pass optional scene
// objects freely and SetActive runs only on a real change.
void Show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

// CheckEggClick calls this once the coloured creature's effect time is over. The old egg's state
// is cleared first, then the next egg is chosen, and only after that is the stage checked for its
// end. A bonus egg leaves for the video scene before any of the stage's counters move.
void BigEgg::EndOfReveal() {
    float c = ScreenCentreX();
    if (effect) {
        Vector3 p = effect->transform().position();
        // Parked 20 units left of the centre; ShowZorblinNameEffect brings it back to the centre
        // for the next reveal.
        effect->transform().SetPosition({c - 20, p.y, p.z});
        SetLayer(effect, "Default");
    }
    horaEfeito = 0;
    BringZorblinToFront(false);
    if (!stageBonus && spRenderer) spRenderer->sortingLayerName = "Egg";
    SetLayer(nomeZorblin, "Default");
    movendoEsquerda = true;
    qtdeMovs = 0;
    qtdeClicks = testando ? qtdeClicksOpen - 1 : 0;
    // -1 makes OnMouseDown draw between swing and jump again, so the choice holds for one egg
    // only.
    numMovimento = -1;
    // EndOfSwing raises the speed step by step for a very rare creature, so the next egg has to
    // start again from the standard value.
    velocidade = velocidadePadrao;
    RefreshLabelClicks(true);
    ShowStar(false);
    if (stageBonus) {
        RefreshLabelClicks(false);
        SceneManager::LoadScene("Videos");
        return;
    }
    numEggOpening += 1;
    // In stage 1, eggs[8], the one with the letter "MR", is kept out of the draw and comes exactly
    // when the counter reaches 6. Other stages draw freely among the eggs not yet chosen.
    if (numEggOpening <= 10) {
        if (numeroFase == 1) {
            if (numEggOpening == 6) ChooseEggOpen("", eggs[8]);
            else ChooseEggOpen("", nullptr, eggs[8]);
        } else {
            ChooseEggOpen();
        }
    }
    // OpenEgg raised eggsOpened when the shell broke, so the last creature is already counted
    // here. The `opened` flags have to be cleared because ChooseEggOpen skips marked eggs and
    // would find no candidate in the next stage.
    if (eggsOpened >= qtdeEggs || faseGolden) {
        for (GameObject* e : smallEggs)
            if (auto* small = e->GetComponent<SmallEgg>()) small->opened = false;
        eggsOpened = 0;
        AdsController::HideBanner();
        AdsController::ShowInterstitial();
        if (GameManager::instance) GameManager::instance->tempoJogo = 0;
        faseGolden = false;
        OcultaStageNumbers();
        ShowPanelStage(true, false);
        return;
    }
    // From stage 2 on, and only while the opening counter is at most 3, each finished reveal asks
    // again whether a rewarded video is loaded, until one is.
    if (!hasVideo && numeroFase > 1 && numEggOpening <= 3) {
        hasVideo = AdsController::RewardedIsLoaded();
        AdsController::RewardedVideoFinished(false);
    }
    if (itemBreaker) Show(itemBreaker, true);
    if (itemBreakerClass) itemBreakerClass->SetLayerDefault();
    // The mini-game offer needs its warning in the scene; without it the stage goes on.
    if (faseOpenMinigame && numEggOpening == numEggOpenMinigame && warningMinigame && miniGame) {
        // This flag makes OnMouseDown refuse taps on the egg; InactiveWarningMinigame lowers it
        // again.
        warningOnScreen = true;
        Show(miniGame, true);
        Show(warningMinigame, true);
        if (auto* warning = warningMinigame->GetComponent<WarningMinigame>()) warning->StartWarning();
    } else if (numEggOpening == numEggShowIntersticial) {
        AdsController::ShowInterstitial();
        AdsController::RequestInterstitial();
    } else if (faseOpenItemBreaker && itemBreaker && itemBreaker->activeSelf() && warningItemBreakerClass) {
        warningItemBreakerClass->StartWarning();
        warningOnScreen = true;
        // Lowered at once, so the tool offer does not start again after the next egg.
        faseOpenItemBreaker = false;
    }
}

// With `show` the play HUD goes away and the panel moves to the centre; without it the panel is
// parked 600 units to the left and the next stage is set up. `backing` shows the panel again for a
// stage already stored: no sound, no new stored number and no played time added.
void BigEgg::ShowPanelStage(bool show, bool backing) {
    float c = ScreenCentreX();
    float x = show ? c : c - 600;
    auto hud = [&](bool on) {
        ShowHomeButton(on);
        if (versionWithCoins) {
            Show(menuVrbSmall, on);
            if (!on) Show(menuVrb, false);  // an open tool menu closes with the stage
            Show(gameCoins, on);
        }
        Show(gameLevels, on);
    };
    if (show) {
        if (backgroundClass) backgroundClass->ChooseBackgroundDefault();
        for (GameObject* e : smallEggs) SetLayer(e, "Default");
        hud(false);
        for (GameObject* f : GameObject::FindGameObjectsWithTag("ZorblinSmallParte")) Destroy(f);
        DisableCollider(true);
        Show(progressBar, false);
        hasVideo = false;
        hasGameplaySaves = false;
        if (itemBreakerClass) itemBreakerClass->UpdateLastItemBreaker();
    } else {
        if (backgroundClass) backgroundClass->ChooseBackground();
        PlayMusic();
        DisableCollider(false);
        Show(progressBar, true);
    }
    for (GameObject* o : {panel, GameObject::Find("Stage"), GameObject::Find("Cleared")}) SetWorldX(o, x);
    SetLayer(gameObject(), "LabelsStage");
    // The stored number is already the next stage, so one is taken off for the display and added
    // again below: 8 stored shows 7 as cleared and leaves numeroFase at 8.
    if (backing) numeroFase = stored::Level(keys::NumeroFase) - 1;
    if (show) {
        // A stage number held aside replaces the current one before the digits are placed. With 24
        // held, the panel shows 24 and stores 25, the same number OpenEgg stores for a golden egg.
        if (numeroFaseReal > 0 && !backing) {
            numeroFase = numeroFaseReal;
            SetNumeroFaseReal(0);
        }
        // From 10000 on the stage shows as 9999 and the digits keep their places.
        if (numeroFase < 10000) PosicionaContadorClicks(numeroFase);
        else numeroFase = 9999, PosicionaContadorClicks(numeroFase, false);
        // The tool's hit target is moved far away while the panel is up; the other branch brings
        // it back to the centre.
        SetWorldX(circleClickEgg, -500);
    } else {
        OcultaStageNumbers();
        hud(true);
        CalcNumEggIntersticial();
        if (itemBreaker) Show(itemBreaker, true);
        if (itemBreakerClass) itemBreakerClass->SetLayerDefault();
        SetWorldX(circleClickEgg, c);
        // This must come before ChooseEggOpen, which copies the creature number, the coins and,
        // after stage 1, the tap count from the small egg it picks.
        ChooseAllZorblins();
        ChooseEggOpen();
        hourStartScreen = Time::time();
        // Events go out from stage 11 on, except for stages ending in 1 or 5: 12, 13 and 14 send
        // them, 15 and 21 do not.
        int last = numeroFase % 10;
        if (numeroFase >= 11 && last != 1 && last != 5)
            if (FirebaseController* fire = FirebaseController::instance) fire->StartCoroutine(fire->SetFirebaseEvents());
    }
    SetWorldX(buttonPlay, x);
    if (buttonVote) {
        // numeroFase is compared before it is raised further down, so while the panel is showing
        // this tests the cleared stage, not the next one.
        Show(buttonVote, numeroFase >= qtdeFasesVote);
        SetWorldX(buttonVote, x);
    }
    SetWorldX(buttonAlmanix, x);
    SetWorldX(buttonTrophies, x);
    if (!show) {
        // CheckEggClick takes the layer "Egg" as the sign of a closed egg. On another layer a tap
        // would go to the reveal steps instead of being counted.
        SetLayer(gameObject(), "Egg");
        return;
    }
    maximizeButtonPlay = maximizeButtonAlmanix = true;
    Prefs::SetFloat(keys::HoraPanel, Time::time());
    // Digits are taken from the end of the number, and places it does not have get -1. Stage 207
    // gives 7, 0, 2 and -1.
    std::string t = std::to_string(numeroFase);
    auto digit = [&](std::size_t fromEnd) { return t[t.size() - 1 - fromEnd] - '0'; };
    if (stageNumbers[0]) stageNumbers[0]->numeroEscolhido = digit(0);
    if (stageNumbers[1]) stageNumbers[1]->numeroEscolhido = numeroFase > 9 ? digit(1) : -1;
    if (stageNumbers[2]) stageNumbers[2]->numeroEscolhido = numeroFase > 99 ? digit(2) : -1;
    if (stageNumbers[3]) stageNumbers[3]->numeroEscolhido = numeroFase > 999 ? digit(3) : -1;
    // From here on numeroFase is the next stage, so the digits of the cleared one must be taken
    // before this line. The cap keeps it at 9999.
    numeroFase = std::min(Prefs::SaturatingAdd(numeroFase, 1), 9999);
    if (progressBarClass) progressBarClass->SetSize(numeroFase);
    SetLayer(buttonPlay, "ButtonStage");
    if (!backing) {
        if (auto* sound = panel ? panel->GetComponent<AudioSource>() : nullptr) {
            sound->Play();
            // PlayClick ignores the play button until this time has passed since HoraPanel: a clip
            // of 2 s holds it back for 2.5 s.
            tempoPanelFase = sound->ClipLength() + 0.5f;
        }
        Prefs::SetInt(keys::NumeroFase, numeroFase);
        UpdateTimePlaying();
    } else if (itemBreaker) {
        Show(itemBreaker, false);
    }
    SetWorldY(gameObject(), 0);
}

// ReposicionaTudo runs first because the level counter is placed from the x of eggs[0], and
// because it puts the big egg at 0, which the later move to the screen centre has to override.
void BigEgg::PlayClick() {
    if (Time::time() - Prefs::GetFloat(keys::HoraPanel) < tempoPanelFase) return;
    ReposicionaTudo();
    ShowPanelStage(false, false);
    RefreshLevelCounter();
    EnableSmallEggs();
    if (gameLevels && eggs[0]) SetWorldX(gameLevels, eggs[0]->transform().position().x + 0.51f);
    DefineLayoutFaseGolden();
    if (buttonPlay) {
        auto sounds = buttonPlay->GetComponents<AudioSource>();
        std::size_t which = faseGolden ? 1 : 0;
        if (which < sounds.size()) sounds[which]->Play();
    }
    SetWorldX(gameObject(), ScreenCentreX());
    SetLayer(zorblinGrupo, "Default");
    loadedStageData = false;
    ChooseMinigame();
    restart = false;
    if (PanelVisible()) {
        AdsController::HideBanner();
    } else {
        AdsController::ShowBanner();
        AdsController::RequestInterstitial();
    }
}

// Makes one step of the buttons' pulse. The trophies button mirrors the almanix button and has no
// limits of its own, while the play button runs at twice the step between its own limits. A call
// that finds a limit reached only turns the direction; the scale moves again on the next call.
void BigEgg::MakeZoomButtonAlmanix() {
    float s = velocidadeZoomButton;
    auto grow = [](GameObject* o, float d) {
        if (!o) return;
        Vector3 v = o->transform().localScale();
        o->transform().SetLocalScale({v.x + d, v.y + d, v.z});
    };
    if (buttonAlmanix) {
        float x = buttonAlmanix->transform().localScale().x;
        if (maximizeButtonAlmanix) {
            if (x < scaleMaxBtAlmanix) grow(buttonAlmanix, s), grow(buttonTrophies, -s);
            else maximizeButtonAlmanix = false;
        } else {
            if (x > scaleMinBtAlmanix) grow(buttonAlmanix, -s), grow(buttonTrophies, s);
            else maximizeButtonAlmanix = true;
        }
    }
    if (buttonPlay) {
        float x = buttonPlay->transform().localScale().x;
        if (maximizeButtonPlay) {
            if (x < scaleMaxBtPlay) grow(buttonPlay, 2 * s);
            else maximizeButtonPlay = false;
        } else {
            if (x > scaleMinBtPlay) grow(buttonPlay, -2 * s);
            else maximizeButtonPlay = true;
        }
    }
}

// Each call makes one fading step and returns until ClosingStep reports the end. The stage is
// saved before the scene changes, because SaveDataStage reads the small eggs and creatures from
// the present scene.
void BigEgg::MakeFadeOut() {
    if (!panelBlack) return;
    panelBlack->transform().SetPosition({ScreenCentreX(), 0, 0});
    auto* r = panelBlack->GetComponent<SpriteRenderer>();
    if (r && !Fade::ClosingStep(*r)) return;
    showPanelBlack = false;
    SaveDataStage();
    if (openPuzzle) SceneManager::LoadScene("Puzzle");
    else if (openCard) SceneManager::LoadScene("Cards");
    else if (openKnife) SceneManager::LoadScene("Knife");
}

void BigEgg::OnSceneLoadFailed() {
    // A mini-game whose scene would not load: the offer lapses and the stage goes on.
    if (openPuzzle || openCard || openKnife) {
        // startMinigame and the warning flag both make OnMouseDown refuse taps, so both are
        // lowered here. The saved stage data goes too, since the stage it describes is still
        // standing.
        openPuzzle = openCard = openKnife = false;
        startMinigame = false;
        InactiveWarningMinigame();
        if (GameManager::instance) GameManager::instance->ClearStageData();
        DisableCollider(false);
    }
    showPanelBlack = false;
    Fade::GiveBack(panelBlack);
}

void BigEgg::ExitHome() {
    {
        Prefs::Batch batch;  // the minutes played and the way home in one commit
        UpdateTimePlaying();
        Prefs::DeleteKey(keys::ShowSplash);
    }
    SceneManager::LoadScene("Splash");
}

// Adds the time since hourStartScreen in minutes: from 30 s to 210 s adds 3. Both clocks then go
// to 0, and ShowPanelStage sets the start again when the next stage begins.
void BigEgg::UpdateTimePlaying() {
    hourFinishScreen = Time::time();
    Prefs::SetFloat(keys::TotalTimeEggs, Prefs::GetFloat(keys::TotalTimeEggs) + (hourFinishScreen - hourStartScreen) / 60.0f);
    hourStartScreen = hourFinishScreen = 0;
}

void BigEgg::ReposicionaTudo() {
    for (int i = 0; i < 10; ++i) SetWorldX(eggs[i], posEggIni[i]);
    SetWorldX(gameObject(), 0);
    SetWorldX(zorblinGrupo, 0);
    SetWorldX(nomeZorblin, 0);
    for (int i = 0; i < 6; ++i) SetWorldX(stars[i], posStarIni[i]);
}

// Only the layer changes; PosicionaContadorClicks puts the digits it needs back on "LabelsStage".
void BigEgg::OcultaStageNumbers() {
    for (StageNumbers* d : stageNumbers)
        if (d) SetLayer(d->gameObject(), "Default");
}

void BigEgg::EnableSmallEggs() {
    for (GameObject* e : smallEggs) SetLayer(e, "Egg");
    ResetSmallEggs();
}

void BigEgg::ResetSmallEggs() {
    for (GameObject* e : smallEggs)
        if (auto* small = e->GetComponent<SmallEgg>()) small->ResetMovement();
}

void BigEgg::ShowHomeButton(bool on) {
    // With coins the tool menus take the home button's place in the play HUD.
    Show(buttonHome, on && !versionWithCoins);
}

// The current small egg is kept in eggAux and chosen again when the roulette ends. Passing it
// explicitly matters, because it is already marked `opened` and a draw would skip it.
// CreateSmallZorblin also writes eggAux, so it must not run in between.
void BigEgg::SetStartRoleta(bool value) {
    startRoleta = value;
    if (value) eggAux = smallEgg;
    else ChooseEggOpen("", eggAux);
    ShowHomeButton(!value);
    for (GameObject* slot : GameObject::FindGameObjectsWithTag("ZorblinGrupoRoleta"))
        if (auto* z = slot->GetComponent<Zorblin>()) z->startMinigameRoleta = true;
}

void BigEgg::SaveDataStage() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    StageData& d = gm->stageData;
    d.loadData = true;
    // Every egg is first taken as open, then those still listed in smallEggs are marked closed.
    // The number comes from the name, "Egg07" giving 7, so a name needs at least three characters
    // or substr throws.
    for (int n = 1; n <= 10; ++n) d.EggOpen(n) = true;
    for (GameObject* e : smallEggs) {
        int n = std::atoi(e->name.substr(3, 2).c_str());
        if (n >= 1 && n <= 10) d.EggOpen(n) = false;
    }
    for (GameObject* f : GameObject::FindGameObjectsWithTag("ZorblinSmallParte"))
        if (auto* z = f->GetComponent<Zorblin>(); z && z->numEgg >= 1 && z->numEgg <= 10) d.EggZor(z->numEgg) = z->numZorblin;
    d.background = backgroundClass ? backgroundClass->NameBackground() : "";
}

void BigEgg::LoadSavedStage() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    const StageData& d = gm->stageData;
    if (backgroundClass) backgroundClass->ChooseBackground(d.background);
    // CreateSmallZorblin raises numEggOpening and eggsOpened for each creature, so the counters
    // are rebuilt along with the figures. `d` refers to the manager's own data, which is why it is
    // cleared only after the loop.
    for (int n = 1; n <= 10; ++n)
        if (d.EggZor(n) > 0) CreateSmallZorblin(n, d.EggZor(n), 0);
    gm->ClearStageData();
    loadedStageData = true;
}
