/*
 * Lets the player watch rewarded videos, counts them and opens a bonus stage at milestones. A tap
 * only sets a flag; FixedUpdate then shows the video, and on its other steps polls for a finished
 * one and pays it through RewardPlayer. At a milestone makeZoom is raised: the button pulses, and
 * the next tap starts a fade that ends in a scene load.
 */
#include "services/ButtonPlayVideo.h"

#include "creature/StageNumbers.h"
#include "frontend/FadeSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "services/Videos.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;

void ButtonPlayVideo::Bind(Fields& f) {
    f.Field("scaleMaxButton", scaleMaxButton);
    f.Field("scaleMinbutton", scaleMinbutton);
    f.Field("velocidadeButton", velocidadeButton);
    f.Field("timeBetweenTaps", timeBetweenTaps);
}

void ButtonPlayVideo::Awake() {
    panelBlack = GameObject::Find("PanelBlack");
    videosWatched = stored::Clamped(keys::VideosWatched, 0, INT_MAX);
    StartVideoNumbers();
}

void ButtonPlayVideo::StartVideoNumbers() {
    FindVideoNumbers(videoNumber1, videoNumber2, videoNumber3, videoNumbers, videoNumber1Class, videoNumber2Class,
                     videoNumber3Class);
}

void ButtonPlayVideo::FindVideoNumbers(GameObject*& number1, GameObject*& number2, GameObject*& number3,
                                       GameObject*& group, StageNumbers*& place1, StageNumbers*& place2,
                                       StageNumbers*& place3) {
    number1 = GameObject::Find("VideoNumber1");
    number2 = GameObject::Find("VideoNumber2");
    number3 = GameObject::Find("VideoNumber3");
    group = GameObject::Find("VideoNumbers");
    place1 = number1 ? number1->GetComponent<StageNumbers>() : nullptr;
    place2 = number2 ? number2->GetComponent<StageNumbers>() : nullptr;
    place3 = number3 ? number3->GetComponent<StageNumbers>() : nullptr;
}

// Units come first and -1 marks an unused place: 7 gives 7, -1, -1 and 305 gives 5, 0, 3. The
// tests look at the count, not the digit, so that inner zero is kept.
void ButtonPlayVideo::CountDigits(int count, int (&digits)[3]) {
    if (count < 0) count = 0;
    digits[0] = count % 10;
    digits[1] = count >= 10 ? count / 10 % 10 : -1;
    digits[2] = count >= 100 ? count / 100 % 10 : -1;
}

// The group moves right as the number gains digits: 9 puts it at -0.39, 10 at -0.15 and 100 at 0.
float ButtonPlayVideo::GroupX(int count) {
    if (count < 10) return -0.39f;
    if (count < 100) return -0.15f;
    return 0.0f;
}

void ButtonPlayVideo::ShowCount(int count, StageNumbers* const (&places)[3], GameObject* group) {
    int digits[3];
    CountDigits(count, digits);
    // A place the count does not reach keeps what it shows (nothing, from the scene's start).
    for (int i = 0; i < 3; ++i)
        if (places[i] && (i == 0 || digits[i] >= 0)) places[i]->numeroEscolhido = digits[i];
    if (group) {
        Vector3 p = group->transform().position();
        group->transform().SetPosition({GroupX(count), p.y, p.z});
    }
}

void ButtonPlayVideo::AjustaNumeros() {
    StageNumbers* const places[3] = {videoNumber1Class, videoNumber2Class, videoNumber3Class};
    ShowCount(videosWatched, places, videoNumbers);
}

void ButtonPlayVideo::OnMouseDown() {
    auto* r = GetComponent<SpriteRenderer>();
    // A button that is not fully opaque takes no taps.
    if (!r || r->color.a != 1) return;
    if (Time::time() - hourClicked < timeBetweenTaps) return;
    // While the button pulses, a tap leads to the bonus stage and not to a video. The black panel
    // is brought in once; FixedUpdate then runs the fade.
    if (makeZoom) {
        if (showPanelBlack) return;
        if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
        showPanelBlack = true;
        return;
    }
    hourClicked = Time::time();
    showVideo = true;
}

void ButtonPlayVideo::FixedUpdate() {
    if (showVideo) {
        // The flag falls before the call, so a call that throws is not repeated on every step.
        showVideo = false;
        try {
            AdsController::ShowRewardedVideo();
        } catch (...) {
        }
    } else {
        try {
            if (AdsController::RewardedVideoFinished()) RewardPlayer();
        } catch (...) {
        }
    }
    if (showPanelBlack) FadeToBonusStage();
    if (makeZoom) Pulse();
}

void ButtonPlayVideo::FadeToBonusStage() {
    auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
    // ClosingStep runs once per step until it reports the end; `loaded` then stops further steps
    // and a second load.
    if (loaded || !r || !Fade::ClosingStep(*r)) return;
    loaded = true;
    Prefs::SetInt(keys::VideoEgg, videosWatched);
    GameManager* gm = GameManager::instance;
    // vexlo is asked first, so it wins if both flags are set; with neither, or no manager,
    // Gameplay loads.
    if (gm && gm->vexlo) SceneManager::LoadScene("Puzzle");
    else if (gm && gm->drumlet) SceneManager::LoadScene("Cards");
    else SceneManager::LoadScene("Gameplay");
}

// Only x is compared with the limits, and the size can pass one by up to a step; the step that
// turns the direction changes no size.
void ButtonPlayVideo::Pulse() {
    Vector3 s = transform().localScale();
    if (maximizeButton) {
        if (s.x < scaleMaxButton) transform().SetLocalScale({s.x + velocidadeButton, s.y + velocidadeButton, s.z});
        else maximizeButton = false;
    } else {
        if (s.x > scaleMinbutton) transform().SetLocalScale({s.x - velocidadeButton, s.y - velocidadeButton, s.z});
        else maximizeButton = true;
    }
}

void ButtonPlayVideo::RewardPlayer() {
    {
        // The count and its totals are one record: a game killed here keeps all or none of them.
        Prefs::Batch batch;
        // At INT_MAX the count stays put instead of wrapping.
        videosWatched = Prefs::SaturatingAdd(videosWatched, 1);
        Prefs::SetInt(keys::VideosWatched, videosWatched);
        Prefs::AddInt(keys::VideosWatchedTotal);
        Prefs::AddInt(keys::VideosWatchedTrophies);
    }
    AjustaNumeros();
    if (Videos::IsMilestone(videosWatched)) {
        makeZoom = true;
        if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    } else {
        // The pulse may have stopped at any size, so the default scale is put back.
        makeZoom = false;
        Vector3 s = transform().localScale();
        transform().SetLocalScale({scaleButtonDefault, scaleButtonDefault, s.z});
    }
    try {
        // Lowers the finished mark that FixedUpdate polls, so one video is not paid again on the
        // next step.
        AdsController::RewardedVideoFinished(false);
    } catch (...) {
    }
}
