#pragma once
// The video panel's watch button with its counter of the videos still needed: five finished
// reward videos, counted across battles in "VIDEOSWATCHEDBATTLE", skip the battle to the egg
// stage without an interstitial. A video closed before its reward counts nothing.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class PanelVideo;
class StageNumbers;

class ButtonVideoBattle : public engine::Component {
    ZT_COMPONENT(ButtonVideoBattle)
public:
    void Awake() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    void StartVideoNumbers();
    void RewardPlayer();
    void AjustaNumeros(int number);

    int videosWatched = 0;
    float timeBetweenTaps = 3;
    int videosToSkip = 5;

private:
    bool showVideo = false;
    bool videoShown = false;  // this button's video is up: its reward is awaited
    bool tapped = false;  // hourClicked holds an accepted tap
    float hourClicked = 0;
    engine::GameObject* lbNumVideo = nullptr;
    StageNumbers* lbNumVideoClass = nullptr;
    PanelVideo* panelVideosClass = nullptr;
    engine::GameObject* buttonClose = nullptr;
};
