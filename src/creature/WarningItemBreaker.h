#pragma once
// The tool offer that slides in from the right during a stage. Free on the first stage or
// when no rewarded video is loaded (imageOffLine), for a video otherwise (imageOnLine). It
// waits timeWarning seconds from its start, then slides back out; a tap hands the tool over at
// once, or after the video's reward, through the burst "Explosion".
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class BigEgg;
class Explosion;

class WarningItemBreaker : public engine::Component {
    ZT_COMPONENT(WarningItemBreaker)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    void StartWarning();
    // Hands the tool over: the offer goes back and hides, the burst shows.
    void ResetWarning();

    // Scene data.
    const engine::Sprite* imageOffLine = nullptr;
    const engine::Sprite* imageOnLine = nullptr;
    float velocity = 0.08f;
    float timeWarning = 3;

    engine::SpriteRenderer* spRenderer = nullptr;
    bool moveLeft = false, moveRight = false, showVideo = false;
    std::vector<engine::AudioSource*> sons;
    float posXini = 0;
    float horaStart = 0;
    BigEgg* bigEggClass = nullptr;
    engine::GameObject* explosion = nullptr;
    Explosion* explosionClass = nullptr;

private:
    void SetX(float x);
    bool videoShown = false;  // the reward is awaited
};
