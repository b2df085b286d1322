#pragma once
// The engine's one random generator. Seedable so a headless run repeats exactly; its own
// arithmetic (not <random>'s distributions) so every standard library draws the same values.
#include <cstdint>

namespace engine {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    // Uniform in [min, max], both ends included; max < min gives min.
    int Int(int min, int max);
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max].
    float Float(float min, float max);

private:
    std::uint64_t s_[2] = {0, 0};
};

// The engine-wide generator used by the game.
namespace Random {
Rng& Generator();
void InitState(std::uint64_t seed);
inline int Range(int min, int maxInclusive) { return Generator().Int(min, maxInclusive); }
inline float Range(float min, float max) { return Generator().Float(min, max); }
inline float Value() { return Generator().Value(); }
}  // namespace Random

}  // namespace engine
