#pragma once
// A gentle hint for a new player: when an opened egg's black silhouette has waited a moment
// for the tap that colours it, a pointing hand pulses beside it until that tap comes.
#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
}
class BigEgg;

class TapHint : public engine::Component {
    ZT_COMPONENT(TapHint)
public:
    void Start() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    bool Showing() const;

    float delay = 2.5f;     // seconds the silhouette waits before the hint shows
    float pulse = 0.08f;    // how much the hand swells and shrinks

private:
    BigEgg* bigEgg = nullptr;
    engine::SpriteRenderer* spRenderer = nullptr;
    float baseScale = 1;
};
