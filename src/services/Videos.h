#pragma once
// The rewards scene "Videos": the count of reward videos watched here, in three digits, and the
// big play button (ButtonPlayVideo) that shows one more. At 5, 15, 30, 50 and 100 the button
// pulses and its next tap opens the bonus stage instead (the egg stage, or the puzzle or card
// board in those editions), which pays the milestone and records it in "LASTVIDEOEGG".
//
// Order of events: at creation the panel covers the screen, the background follows the local
// hour, both buttons are disabled and the button learns whether the stored count is a milestone
// not yet collected; before the first frame a rewarded video is requested; the panel fades in,
// the banner comes and the back button is enabled; from then on, once a second, the play button
// is enabled only while a video is loaded (always, at a milestone the scene started with).
#include "frontend/CueSource.h"
#include "platform/core/Component.h"
#include "shared/SceneExit.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine
class ButtonPlayVideo;
class StageNumbers;

class Videos : public engine::Component, public SceneExit, public CueSource {
    ZT_COMPONENT(Videos)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void ChooseBackground();
    // "got5", "got15" ... "got100" once that milestone's bonus stage has been collected (the last
    // collected milestone and all before it).
    int CueLevel(const std::string& what) const override;
    bool IsFaseBonusReady() const { return faseBonusReady; }
    void AjustaNumeros();
    void MakeFadeIn();
    // Adds the minutes spent here to "TOTALTIMETROPHIES".
    void UpdateTimePlaying();
    // The back button's way out, once its fade is complete: to the menu when the scene was
    // entered from it, else back to the egg stage's panel.
    void Exit();
    void ExitBack() override { Exit(); }

    // The counts at which the play button opens a bonus stage.
    static bool IsMilestone(int count);
    // The night background shows before 06:00 and from 20:00.
    static bool IsNight(int hour) { return hour < 6 || hour >= 20; }
    int VideosWatched() const { return videosWatched; }
    bool ShowPanelBlack() const { return showPanelBlack; }

    const engine::Sprite* backgroundDay = nullptr;
    const engine::Sprite* backgroundNight = nullptr;
    // Starts as if 30 videos were watched and 15 collected, with the button always usable.
    bool testing = false;

private:
    void CheckPlayButton();

    engine::GameObject* panelBlack = nullptr;
    engine::GameObject* buttonPlay = nullptr;
    engine::GameObject* buttonBack = nullptr;
    ButtonPlayVideo* buttonPlayVideoClass = nullptr;
    bool showPanelBlack = true;
    bool faseBonusReady = false;
    bool openedOnBonus = false;  // opened on a milestone not yet collected: its tap needs no video
    int videosWatched = 0;
    int numLastVideo = 0;
    engine::GameObject* videoNumber1 = nullptr;
    engine::GameObject* videoNumber2 = nullptr;
    engine::GameObject* videoNumber3 = nullptr;
    engine::GameObject* videoNumbers = nullptr;
    StageNumbers* videoNumber1Class = nullptr;
    StageNumbers* videoNumber2Class = nullptr;
    StageNumbers* videoNumber3Class = nullptr;
    float scaleButtonDefault = 0;
    float hourTested = 0;
    float hourStartScreen = 0;
    float hourFinishScreen = 0;
};
