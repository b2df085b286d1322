/*
 * Counts rewarded videos towards skipping the battle. A tap only raises showVideo; FixedUpdate
 * then shows the video and, on later calls, polls until it has finished. RewardPlayer stores the
 * count and either updates the number left or, at the last video, sends the battle into its
 * closing fade.
 */
#include "battle/ButtonVideoBattle.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/PanelVideo.h"
#include "creature/StageNumbers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "services/RewardedQueries.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;

void ButtonVideoBattle::Bind(Fields& f) {
    f.Field("timeBetweenTaps", timeBetweenTaps);
    f.Field("videosToSkip", videosToSkip);
}

void ButtonVideoBattle::Awake() {
    // The run towards the skip: 0 to one short of it, whatever the store holds.
    if (Prefs::HasKey(keys::VideosWatchedBattle))
        videosWatched = stored::Clamped(keys::VideosWatchedBattle, 0, std::max(0, videosToSkip - 1));
    if (GameObject* p = GameObject::Find("PanelVideos")) panelVideosClass = p->GetComponent<PanelVideo>();
    buttonClose = GameObject::Find("ButtonClose");
    StartVideoNumbers();
}

void ButtonVideoBattle::StartVideoNumbers() {
    lbNumVideo = GameObject::Find("lbNumVideo");
    lbNumVideoClass = lbNumVideo ? lbNumVideo->GetComponent<StageNumbers>() : nullptr;
    // The number is what is still to watch: with videosToSkip at 3 and one watched it is 2.
    AjustaNumeros(videosToSkip - videosWatched);
}

void ButtonVideoBattle::AjustaNumeros(int number) {
    if (lbNumVideoClass) lbNumVideoClass->numeroEscolhido = number;
}

void ButtonVideoBattle::OnMouseDown() {
    auto* r = GetComponent<SpriteRenderer>();
    // Only full alpha takes a tap; RewardPlayer dims the button to 70/255 after a skip.
    if (!r || r->color.a != 1) return;
    // A panel on its way out restarts the battle: a video now would skip a battle already
    // being started again.
    if (panelVideosClass && panelVideosClass->Closing()) return;
    // The tapped flag lets the first tap through even when engine time is still below
    // timeBetweenTaps. A tap with no video loaded also starts the pause.
    if (tapped && Time::time() - hourClicked < timeBetweenTaps) return;
    tapped = true;
    hourClicked = Time::time();
    if (RewardedQueries::VideoLoaded()) showVideo = true;
}

void ButtonVideoBattle::FixedUpdate() {
    if (showVideo) {
        // Both flags change before the call, so an exception from it does not bring the same
        // request back on the next step.
        showVideo = false;
        videoShown = true;
        try {
            AdsController::ShowRewardedVideo();
        } catch (...) {
        }
    } else if (videoShown && RewardedQueries::VideoFinished()) {
        // Cleared first, so one finished video is rewarded once.
        videoShown = false;
        RewardPlayer();
    }
}

void ButtonVideoBattle::RewardPlayer() {
    ++videosWatched;
    bool skip = false;
    {
        // One video is one record: the run towards the skip and the totals.
        Prefs::Batch batch;
        // With videosToSkip at 3, the third video raises the count to 3, which is above 2: the run
        // returns to 0 and the skip is recorded.
        if (videosWatched > videosToSkip - 1) {
            videosWatched = 0;
            skip = true;
            if (Prefs::HasKey(keys::QtdBattleLost)) Prefs::DeleteKey(keys::QtdBattleLost);
            Prefs::AddInt(keys::QtdBattleSkip);
        }
        Prefs::SetInt(keys::VideosWatchedBattle, videosWatched);
        Prefs::AddInt(keys::VideosWatchedBattleTotal);
        Prefs::AddInt(keys::VideosWatchedTotal);
    }
    if (skip) {
        AjustaNumeros(0);
        if (auto* sound = GetComponent<AudioSource>()) sound->Play();
        // Both buttons dim: the panel takes no more taps while the scene leaves.
        for (GameObject* b : {gameObject(), buttonClose})
            if (auto* r = b ? b->GetComponent<SpriteRenderer>() : nullptr) r->color = {1, 1, 1, 70 / 255.0f};
        if (Battle* battle = Battle::Find()) {
            // Battle::Update reads this when the closing fade ends, so it is set before the fade
            // is requested.
            battle->showInter = false;
            battle->SetFinalize(true);
        }
    } else {
        AjustaNumeros(videosToSkip - videosWatched);
    }
    try {
        // The reward is stored by now, so an exception here costs the player nothing.
        AdsController::RewardedVideoFinished(false);
    } catch (...) {
    }
}
