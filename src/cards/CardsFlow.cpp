// The board's rules, step by step: show the target, count down, the all-cards turns and
// the memorising pause, the end of a stage, the break after a wrong card, the win and its
// closing zoom; and the fades at both ends of the scene.
#include <string>

#include "cards/Card.h"
#include "cards/Cards.h"
#include "platform/core/GameObject.h"
#include "shared/Placement.h"
#include "cards/NumberCards.h"
#include "collection/Nomes.h"
#include "creature/Zorblin.h"
#include "frontend/FadeSteps.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "state/StoredKeys.h"
#include "cards/ButtonRestartCards.h"

using namespace engine;
using game::SetChildrenLayer;

// The first three timers form one else-if chain, so at most one of them acts in a step; the later
// ones are tested on their own. Each step works by start times, and a handler must clear or
// restart its own, or it would fire again on every following step.
void Cards::FixedUpdate() {
    // Leaving by the back button: nothing breaks, wins or hides the button under its fade.
    if (Leaving()) return;
    const float now = Time::time();
    if (!alreadyShowed && now - hourStart > timeToStart) {
        ShowTarget(now);
    } else if (hourShowCards > 0 && now - hourShowCards > timeTimer) {
        CountDownTick(now);
    } else if (hourEndStage > 0 && now - hourEndStage > timeToEndStage) {
        endStage = true;
        hourEndStage = 0;
        PlaySound(3);
    }
    // Memorising time is up: the cards read these two flags and turn face down together.
    if (hourIniShow > 0 && now - hourIniShow > timeShowingCards) {
        hourIniShow = 0;
        turningAllCards = turningAllCardsVerse = true;
        PlaySound(3);
    }
    if (hourErro > 0 && now - hourErro > timeErro) {
        BreakBoard(now);
        return;
    }
    if (hourExit > 0 && now - hourExit > timeExit) {
        // Two paths start hourExit. After a broken board finishError is set and the fade-out
        // begins; after a win ZoomOut starts it with finishError false, so only the restart
        // button's collider moves into place.
        if (finishError) {
            finishError = false;
            SetFinalize(true);
        }
        if (auto* c = buttonRestart ? buttonRestart->GetComponent<Collider2D>() : nullptr)
            c->offset = {c->offset.x, ButtonRestartCards::kOffsetInPlace};
        hourExit = 0;
        return;
    }
    // There is no wait on hourWin: the win is recorded at the next step that gets here. The pause
    // of timeAfterWin counts from hourFinish, which RecordWin sets.
    if (hourWin > 0) RecordWin(now);
    else if (hourFinish > 0 && now - hourFinish > timeAfterWin) StartClosingZoom();
}

// Setting alreadyShowed keeps FixedUpdate from coming back here, and hourShowCards starts the
// count-down, so the first tick falls timeTimer later.
void Cards::ShowTarget(float now) {
    alreadyShowed = true;
    SetChildrenLayer(zrbGrupoPrincipal, "Zorblin");
    HeaderLayer("Panel");
    hourShowCards = now;
    if (!playedPopSound) {
        playedPopSound = true;
        PlaySound(0);
    }
    if (stars) ShowStar(true, zrbPrincipalClass && zrbPrincipalClass->ehEspecial);
}

// Restarting hourShowCards spaces the ticks by timeTimer. Ticks 1 to 3 play sound 1, tick 4 plays
// sound 2, and tick 5 stops the clock, resets the count for the next deal and turns all cards face
// up.
void Cards::CountDownTick(float now) {
    qtdeTimer += 1;
    hourShowCards = now;
    // The shake is ended only from a tick, so it lasts until the first tick after timeShaking has
    // passed.
    if (hourShake > 0 && now - hourShake > timeShaking) ShakeCards(false);
    if (qtdeTimer <= 3) {
        PlaySound(1);
    } else if (qtdeTimer == 4) {
        if (sounds.size() > 2) {
            PlaySound(2);
            if (CardEdition()) AdsController::ShowBanner();
        }
    } else if (qtdeTimer == 5) {
        if (stars && stars->activeSelf()) stars->SetActive(false);
        hourShowCards = 0;
        qtdeTimer = 0;
        turningAllCards = turningAllCardsFace = true;
        PlaySound(3);
    }
}

int Cards::CueLevel(const std::string& what) const {
    const bool countingDown = alreadyShowed && hourShowCards > 0;
    // The length test comes first so that what[5] exists. With two ticks done, 5 - 2 = 3 and
    // "count3" is the one that answers 1.
    if (what.size() == 6 && what.compare(0, 5, "count") == 0)
        return countingDown && 5 - qtdeTimer == what[5] - '0' ? 1 : 0;
    if (what == "goal") return countingDown && numeroFase == 1 && numVideo <= 0 ? 1 : 0;
    if (what == "wrong") return hourErro > 0 || finishError ? 1 : 0;
    if (what == "won") return winnedMinigame ? 1 : 0;
    return 0;
}

// A wrong card only starts hourErro here; the board breaks timeErro later in FixedUpdate. A
// premium card gives the tap back through canClick while others remain, but the third one leaves
// it untouched.
bool Cards::JudgeCard(bool special) {
    if (!special) {
        PlaySound(4);
        hourErro = Time::time();
        qtdeCardsOpened = 0;
        playing = false;
        return false;
    }
    cardsSpecialRemaining -= 1;
    PlaySound(5);
    if (cardsSpecialRemaining > 0) {
        canClick = true;
    } else {
        hourEndStage = Time::time();
        stagesCompleted += 1;
        AdjustStageMarks();
        // With stagesToWin 5 the fifth stage starts hourWin as well as hourEndStage.
        if (stagesCompleted == stagesToWin) hourWin = Time::time();
    }
    if (numberClass) numberClass->SetNumberValue(cardsSpecialRemaining);
    return true;
}

// finishError takes over from hourErro: it keeps the "wrong" cue on and tells the hourExit step to
// leave the scene.
void Cards::BreakBoard(float now) {
    hourErro = 0;
    ShowHeader(false);
    if (buttonBack) buttonBack->SetActive(false);
    if (levelObjects) levelObjects->SetActive(false);
    if (progressBar) progressBar->SetActive(false);
    PlaySound(6);
    StartCoroutine(BrakeCards());
    finishError = true;
    hourExit = now;
}

Coroutine Cards::BrakeCards() {
    // One card after another, so the board comes apart rather than dropping as one piece.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // A dynamic body is moved by physics, so the card falls from here on. With 25 cards the
        // last one starts about 24 x 0.02 = 0.48 seconds after the first, well inside the default
        // timeExit.
        if (auto* body = cards[i]->GetComponent<Rigidbody2D>()) body->bodyType = RigidbodyType2D::Dynamic;
        co_await WaitForSeconds{0.02f};
    }
}

// Clearing hourWin first makes this run once per win, so the stored counters go up a single time.
void Cards::RecordWin(float now) {
    hourWin = 0;
    winnedMinigame = true;
    hourFinish = now;
    PlaySound(8);
    if (buttonBack) buttonBack->SetActive(false);
    if (levelObjects) levelObjects->SetActive(false);
    if (progressBar) progressBar->SetActive(false);
    if (zrbPrincipalClass) UpdateStoredKeys(std::to_string(zrbPrincipalClass->numZorblin));
}

// Creature 7 sets "7" to "true" and counts up "QTD7". Both editions store that much; the rest
// belongs to the card edition, where only a win with numVideo at 0 or below moves numeroFase on.
void Cards::UpdateStoredKeys(const std::string& numberZor) {
    // One commit: a game killed here keeps the whole win or none of it.
    Prefs::Batch batch;
    Prefs::AddInt(keys::QtdCardsWin);
    Prefs::SetString(numberZor, "true");
    Prefs::AddInt("QTD" + numberZor);
    Prefs::AddInt(keys::TotalZrb);
    if (!CardEdition()) return;
    Prefs::SetInt(keys::LastZrbWinned, std::stoi(numberZor));
    if (numVideo <= 0) {
        Prefs::SetInt(keys::NumeroFase, Prefs::SaturatingAdd(numeroFase, 1));
        DeleteListLastZrbs();
    } else {
        Prefs::SetInt(keys::LastVideoEgg, numVideo);
        Prefs::DeleteKey(keys::VideoEgg);
        if (numVideo == 100) Prefs::SetInt(keys::VideosWatched, 0);
    }
}

// Everything shrinks, but only the name plate and the creature are told to grow back; the plate's
// ZoomOut then starts hourExit. Stage marks that are not active are passed over.
void Cards::StartClosingZoom() {
    hourFinish = 0;
    for (GameObject* c : cards) ZoomInActive(c, false);
    ZoomInActive(lupa, false);
    ZoomInActive(number, false);
    for (GameObject* s : stages)
        if (s->activeSelf()) ZoomInActive(s, false);
    ZoomInActive(nomes, true);
    ZoomInActive(zrbGrupoPrincipal, true);
}

// One flag drives both fades and finalize picks which. Each fade clears the flag when done, so the
// scene change is asked for once.
void Cards::Update() {
    if (!showPanelBlack) return;
    if (finalize) FadeOutAndLeave();
    else FadeIn();
}

// One fade step per frame; when the last is done the panel is moved aside to x = -30. Without a
// renderer the fade is skipped, and so is the banner.
void Cards::FadeIn() {
    auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
    if (!r) {
        showPanelBlack = false;
        return;
    }
    if (!Fade::OpeningStep(*r, velocityFadeIn)) return;
    showPanelBlack = false;
    panelBlack->transform().SetPosition({-30, 0, 0});
    AdsController::ShowBanner();
}

// A missing panel must not hold the player here, so the scene is left at once in that case.
void Cards::FadeOutAndLeave() {
    auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
    if (r && !Fade::ClosingStep(*r)) return;
    showPanelBlack = false;
    if (CardEdition()) {
        AdsController::HideBanner();
        SceneManager::LoadScene(numVideo == 0 ? "Cards" : "Videos");
        return;
    }
    hourFinishScreen = Time::time();
    // Play time is stored in minutes: 90 seconds on this scene add 1.5.
    Prefs::SetFloat(keys::TotalTimeCards, Prefs::GetFloat(keys::TotalTimeCards) + (hourFinishScreen - hourStartScreen) / 60.0f);
    SceneManager::LoadScene("Gameplay");
}
