#pragma once
// One digit of a counter: shows numeroEscolhido 0 to 9, or nothing for -1. Several side by
// side make the stage, level, coin and tap counters; their owner writes each place's digit.
#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class StageNumbers : public engine::Component {
    ZT_COMPONENT(StageNumbers)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    // A counter of four places, units first: each place shows its digit of n, the places n
    // does not reach show nothing. Missing places are skipped.
    static void ShowNumber(StageNumbers* const (&places)[4], int n);

    // The digit to show from the next fixed step: 0 to 9, or -1 for none; others change nothing.
    int numeroEscolhido = 0;
    // The ten digit pictures, "numero0" ... "numero9" in the scene data.
    const engine::Sprite* numero[10] = {};

private:
    int numeroOld = -1;
    engine::SpriteRenderer* spRenderer = nullptr;
};
