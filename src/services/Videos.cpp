/*
 * Runs the rewards scene around the play button. Awake reads the stored count and last collected
 * milestone, tells ButtonPlayVideo whether to pulse and shows the digits; Start requests a video.
 * FixedUpdate first spends its steps on the opening fade, and only when that ends does it begin
 * checking the button once a second. Exit stores the time spent and chooses the next scene.
 */
#include "services/Videos.h"

#include <cstdlib>

#include "creature/StageNumbers.h"
#include "frontend/FadeSteps.h"
#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "services/ButtonPlayVideo.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;

namespace {

const Color kFull{1, 1, 1, 1};
// Alpha doubles as the play button's state: ButtonPlayVideo takes a tap only at full alpha, so
// 70/255 (about 0.27) disables it. The back button's grey keeps alpha at 1 and darkens the colour
// instead.
const Color kDimmed{1, 1, 1, 70 / 255.0f};
const Color kGrey{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};

SpriteRenderer* RendererOf(GameObject* o) { return o ? o->GetComponent<SpriteRenderer>() : nullptr; }

void Tint(GameObject* o, const Color& c) {
    if (SpriteRenderer* r = RendererOf(o)) r->color = c;
}

}  // namespace

bool Videos::IsMilestone(int count) { return stored::IsMilestone(count); }

void Videos::Bind(Fields& f) {
    f.Field("backgroundDay", backgroundDay);
    f.Field("backgroundNight", backgroundNight);
    f.Field("testing", testing);
}

void Videos::Awake() {
    // Overwrites the real stored values, and must precede the reads below: 30 is a milestone and
    // differs from 15, so the scene opens with a bonus to collect.
    if (testing) {
        Prefs::SetInt(keys::VideosWatched, 30);
        Prefs::SetInt(keys::LastVideoEgg, 15);
    }
    panelBlack = GameObject::Find("PanelBlack");
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
    ChooseBackground();

    buttonPlay = GameObject::Find("ButtonPlay");
    buttonBack = GameObject::Find("ButtonBack");
    buttonPlayVideoClass = buttonPlay ? buttonPlay->GetComponent<ButtonPlayVideo>() : nullptr;
    Tint(buttonPlay, kDimmed);
    Tint(buttonBack, kGrey);

    // A negative stored count reads as 0.
    videosWatched = stored::Clamped(keys::VideosWatched, 0, INT_MAX);
    faseBonusReady = IsMilestone(videosWatched);
    numLastVideo = Prefs::GetInt(keys::LastVideoEgg);
    // A milestone already collected does not open its bonus stage twice.
    openedOnBonus = faseBonusReady && videosWatched != numLastVideo;
    if (buttonPlayVideoClass && openedOnBonus) buttonPlayVideoClass->SetMakeZoom(true);
    if (buttonPlay) {
        // Taken before any pulse changes the scale, as the size the button treats as its normal
        // one.
        scaleButtonDefault = buttonPlay->transform().localScale().x;
        if (buttonPlayVideoClass) buttonPlayVideoClass->SetScaleButtonDefault(scaleButtonDefault);
    }

    ButtonPlayVideo::FindVideoNumbers(videoNumber1, videoNumber2, videoNumber3, videoNumbers, videoNumber1Class,
                                      videoNumber2Class, videoNumber3Class);
    // Starts as a lone 0 with the other two places blank, until AjustaNumeros puts in the stored
    // count.
    if (videoNumber1Class) videoNumber1Class->numeroEscolhido = 0;
    if (videoNumber2Class) videoNumber2Class->numeroEscolhido = -1;
    if (videoNumber3Class) videoNumber3Class->numeroEscolhido = -1;
    AjustaNumeros();
}

int Videos::CueLevel(const std::string& what) const {
    if (what.compare(0, 3, "got") != 0) return 0;
    // The number follows "got": with 30 as the last collected, "got15" gives 1 and "got50" gives
    // 0. A bare "got" parses as 0 and is refused.
    const int milestone = std::atoi(what.c_str() + 3);
    return milestone > 0 && numLastVideo >= milestone ? 1 : 0;
}

void Videos::ChooseBackground() {
    GameObject* background = GameObject::Find("Background");
    if (SpriteRenderer* r = RendererOf(background))
        r->sprite = IsNight(Application::Now().hour) ? backgroundNight : backgroundDay;
}

void Videos::AjustaNumeros() {
    StageNumbers* const places[3] = {videoNumber1Class, videoNumber2Class, videoNumber3Class};
    ButtonPlayVideo::ShowCount(videosWatched, places, videoNumbers);
}

void Videos::Start() {
    hourStartScreen = Time::time();
    // A fully transparent panel is made opaque so that there is something to fade; any other alpha
    // is kept.
    if (SpriteRenderer* r = RendererOf(panelBlack))
        if (r->color.a == 0) r->color.a = 1;
    AdsController::RequestRewarded();
}

void Videos::FixedUpdate() {
    if (showPanelBlack) {
        MakeFadeIn();
        return;
    }
    if (Time::time() - hourTested >= 1.0f) {
        hourTested = Time::time();
        CheckPlayButton();
    }
}

void Videos::MakeFadeIn() {
    SpriteRenderer* r = RendererOf(panelBlack);
    // With nothing to fade, the flag is dropped so that FixedUpdate can go on to the button
    // checks.
    if (!r) {
        showPanelBlack = false;
        return;
    }
    // False while the fade is still running; what follows happens once, on the step that completes
    // it.
    if (!Fade::OpeningStep(*r)) return;
    showPanelBlack = false;
    Vector3 p = panelBlack->transform().position();
    panelBlack->transform().SetPosition({-30, p.y, p.z});
    AdsController::ShowBanner();
    Tint(buttonBack, kFull);
}

// The play button looks as its tap would act: full while a video is there to show, or when the
// scene opened on a milestone to collect (that tap opens the bonus stage, which needs no video);
// dimmed otherwise. A milestone reached here still waits for a video (a fresh one when the last
// load failed: it is asked for again, so the button lights when one comes).
void Videos::CheckPlayButton() {
    SpriteRenderer* r = RendererOf(buttonPlay);
    if (!r) return;
    const bool bonus = testing || openedOnBonus;
    // Set before the queries, so that if one throws, a bonus tap stays enabled and an ordinary one
    // counts as having no video.
    bool usable = bonus;
    try {
        if (!bonus && AdsController::RewardedLoadFailed()) AdsController::RequestRewarded();
        usable = usable || AdsController::RewardedIsLoaded();
    } catch (...) {
    }
    // Writes the colour only when the state changes, judged by whether alpha is exactly 1.
    if (usable && r->color.a != 1) r->color = kFull;
    else if (!usable && r->color.a == 1) r->color = kDimmed;
}

// Stored in minutes: a stay of 90 seconds adds 1.5. A failure is swallowed so that Exit still
// changes scene.
void Videos::UpdateTimePlaying() {
    try {
        hourFinishScreen = Time::time();
        Prefs::SetFloat(keys::TotalTimeTrophies,
                        Prefs::GetFloat(keys::TotalTimeTrophies) + (hourFinishScreen - hourStartScreen) / 60.0f);
    } catch (...) {
    }
}

void Videos::Exit() {
    UpdateTimePlaying();
    if (Prefs::GetString(keys::ShowSplash) != "true") {
        Prefs::SetString(keys::ShowPanel, "true");
        SceneManager::LoadScene("Gameplay");
    } else {
        // The mark is used up here, so the next exit goes to "Gameplay" unless it is set again.
        Prefs::DeleteKey(keys::ShowSplash);
        SceneManager::LoadScene("Splash");
    }
}
