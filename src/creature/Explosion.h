#pragma once
// The burst that hands over a new tool. Its animation (scene data) plays from the start
// whenever it is shown and calls ShowItemBreaker, then SetVisibleFalse.
#include "platform/core/Component.h"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine
class ItemBreaker;

class Explosion : public engine::Component {
    ZT_COMPONENT(Explosion)
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Bind(engine::Fields& f) override;

    // Shows the burst if hidden and gives the player the rubber hammer.
    void ShowItemBreaker();
    void SetVisibleFalse();
    void PlaySound();

    ItemBreaker* itemBreakerClass = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::Animation* animation = nullptr;
};
