#pragma once
// The rewards scene's play button ("ButtonPlay"). A tap, when the button is enabled (full alpha)
// and 3 s after the last one, asks for a rewarded video, shown on the next fixed step; a video
// watched to its reward adds one to the count. At a milestone the button pulses with its own
// sound, and its next tap fades to black and opens the bonus stage with "VIDEOEGG" = the count.
#include "frontend/CueSource.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class StageNumbers;

class ButtonPlayVideo : public engine::Component, public CueSource {
    ZT_COMPONENT(ButtonPlayVideo)
public:
    void Awake() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    void StartVideoNumbers();
    // One more video watched: the count, its stored totals, the digits and the pulse.
    void RewardPlayer();
    void AjustaNumeros();
    void PlayVideoReward() {}

    // The digits of a count, units first (-1: nothing), and the x of their group: centred under
    // one, two or three digits.
    static void CountDigits(int count, int (&digits)[3]);
    static float GroupX(int count);
    // Finds the scene's count digits "VideoNumber1" to "VideoNumber3" and their group
    // "VideoNumbers" (shared with Videos).
    static void FindVideoNumbers(engine::GameObject*& number1, engine::GameObject*& number2,
                                 engine::GameObject*& number3, engine::GameObject*& group, StageNumbers*& place1,
                                 StageNumbers*& place2, StageNumbers*& place3);
    // Shows a count on the scene's digits and places their group (shared with Videos).
    static void ShowCount(int count, StageNumbers* const (&places)[3], engine::GameObject* group);

    bool MakeZoom() const { return makeZoom; }
    // "bonus" while it pulses: its next tap opens a bonus stage.
    int CueLevel(const std::string& what) const override { return what == "bonus" && makeZoom ? 1 : 0; }
    void SetMakeZoom(bool value) { makeZoom = value; }
    float ScaleButtonDefault() const { return scaleButtonDefault; }
    void SetScaleButtonDefault(float value) { scaleButtonDefault = value; }
    int VideosWatched() const { return videosWatched; }
    bool ShowPanelBlack() const { return showPanelBlack; }

    float scaleMaxButton = 0.8f;
    float scaleMinbutton = 0.5f;
    float velocidadeButton = 0.004f;
    // Seconds between two taps that ask for a video.
    float timeBetweenTaps = 3.0f;

private:
    void Pulse();
    void FadeToBonusStage();

    bool showVideo = false;
    bool showPanelBlack = false;
    bool makeZoom = false;
    bool maximizeButton = false;
    engine::GameObject* panelBlack = nullptr;
    int videosWatched = 0;
    float scaleButtonDefault = 0;
    float hourClicked = 0;
    engine::GameObject* videoNumber1 = nullptr;
    engine::GameObject* videoNumber2 = nullptr;
    engine::GameObject* videoNumber3 = nullptr;
    engine::GameObject* videoNumbers = nullptr;
    StageNumbers* videoNumber1Class = nullptr;
    StageNumbers* videoNumber2Class = nullptr;
    StageNumbers* videoNumber3Class = nullptr;
    bool loaded = false;  // the bonus stage was asked for
};
