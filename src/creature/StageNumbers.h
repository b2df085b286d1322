#pragma once
// One digit of a counter: shows numeroEscolhido 0 to 9, or nothing for -1. Several side by
// side make the stage, level, coin and tap counters; their owner writes each place's digit.
#include <cstddef>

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

    // A counter of N places, units first: each place shows its digit of n, the places n
    // does not reach show nothing. Missing places are skipped.
    template <std::size_t N>
    static void ShowNumber(StageNumbers* const (&places)[N], int n) {
        ShowNumber(places, N, n, false);
    }
    // The same for a number that must never be cut (a level): one too long for the places
    // shows as the largest they hold.
    template <std::size_t N>
    static void ShowWhole(StageNumbers* const (&places)[N], int n) {
        ShowNumber(places, N, n, true);
    }
    static void ShowNumber(StageNumbers* const* places, std::size_t count, int n, bool whole);

    // The digit to show from the next fixed step: 0 to 9, or -1 for none; others change nothing.
    int numeroEscolhido = 0;
    // The ten digit pictures, "numero0" ... "numero9" in the scene data.
    const engine::Sprite* numero[10] = {};

private:
    int numeroOld = -1;
    engine::SpriteRenderer* spRenderer = nullptr;
};
