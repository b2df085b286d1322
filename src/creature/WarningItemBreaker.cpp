/*
 * Drives the offer's slide, wait and video reward from FixedUpdate by a few flags. StartWarning
 * sets horaStart, which stays above 0 while the offer runs and returns to 0 when it has slid back
 * or is handed over. A tap either calls ResetWarning at once or sets showVideo, which becomes
 * videoShown until the video is reported finished. The slide and the video are handled
 * independently within the same step.
 */
#include "creature/WarningItemBreaker.h"

#include "creature/Explosion.h"
#include "eggstage/BigEgg.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "services/RewardedQueries.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// Where it stops: further in when the offer is for a video.
constexpr float kStopWithVideo = 2.136f, kStopWithoutVideo = 2.426f;


// Failures are swallowed so that a tap or a reward still runs to its end when the ad service
// throws.
void ClearVideoFinished() {
    try {
        AdsController::RewardedVideoFinished(false);
    } catch (...) {
    }
}

}  // namespace

void WarningItemBreaker::Bind(Fields& f) {
    f.Field("imageOffLine", imageOffLine);
    f.Field("imageOnLine", imageOnLine);
    f.Field("velocity", velocity);
    f.Field("timeWarning", timeWarning);
}

void WarningItemBreaker::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    sons = gameObject()->GetComponents<AudioSource>();
    // The loaded position is where the offer returns to, so it has to be read before any slide.
    posXini = transform().position().x;
    if (GameObject* egg = GameObject::Find("BigEgg")) bigEggClass = egg->GetComponent<BigEgg>();
    explosion = GameObject::Find("Explosion");
    if (explosion) explosionClass = explosion->GetComponent<Explosion>();
}

// Hidden before its first frame, unless the stage has already started it.
void WarningItemBreaker::Start() {
    if (horaStart == 0) gameObject()->SetActive(false);
}

void WarningItemBreaker::StartWarning() {
    gameObject()->SetActive(true);
    horaStart = Time::time();
    moveLeft = true;
    moveRight = false;
    if (!sons.empty() && sons[0] && sons[0]->clip) sons[0]->Play();
    // The picture is chosen once here, while the stopping place and the tap each ask again whether
    // a video is loaded.
    const bool forVideo = Prefs::GetInt(keys::NumeroFase) > 1 && RewardedQueries::VideoLoaded();
    if (spRenderer) spRenderer->sprite = forVideo ? imageOnLine : imageOffLine;
}

void WarningItemBreaker::FixedUpdate() {
    const float x = transform().position().x;
    if (moveLeft) {
        const float stop = RewardedQueries::VideoLoaded() ? kStopWithVideo : kStopWithoutVideo;
        SetX(Mathf::MoveTowards(x, stop, velocity));
        if (transform().position().x == stop) moveLeft = false;
    } else if (moveRight) {
        SetX(Mathf::MoveTowards(x, posXini, velocity));
        if (transform().position().x == posXini) {
            // The object stays active after sliding back, so a video still awaited can be noticed
            // below.
            moveRight = false;
            horaStart = 0;
            if (bigEggClass) bigEggClass->warningOnScreen = false;
        }
    } else if (horaStart > 0 && Time::time() - horaStart > timeWarning) {
        moveRight = true;
    }

    // The reward video: shown on the step after the tap, then awaited.
    if (showVideo) {
        showVideo = false;
        videoShown = true;
        try {
            AdsController::ShowRewardedVideo();
        } catch (...) {
        }
    } else if (videoShown && RewardedQueries::VideoFinished()) {
        Prefs::Batch batch;
        Prefs::AddInt(keys::VideosWatchedHammer);
        Prefs::AddInt(keys::VideosWatchedTotal);
        ResetWarning();
        ClearVideoFinished();
    }
}

void WarningItemBreaker::OnMouseDown() {
    // A finish left over from an earlier video would otherwise pay out this one before it was
    // watched.
    ClearVideoFinished();
    if (Prefs::GetInt(keys::NumeroFase) < 2 || !RewardedQueries::VideoLoaded()) ResetWarning();
    else showVideo = true;
}

void WarningItemBreaker::ResetWarning() {
    SetX(posXini);
    moveLeft = moveRight = showVideo = videoShown = false;
    horaStart = 0;
    // A tap skips the slide back that would have cleared this flag, so it is cleared here too.
    if (bigEggClass) bigEggClass->warningOnScreen = false;
    if (explosion) {
        explosion->SetActive(true);
        if (explosionClass) explosionClass->PlaySound();
    }
    gameObject()->SetActive(false);
}

void WarningItemBreaker::SetX(float x) {
    Vector3 p = transform().position();
    transform().SetPosition({x, p.y, p.z});
}
