/*
 * Expands a seed into two state words and derives each integer and float from successive Next
 * calls. The sequence therefore depends on both the seed and the order of draws, so an added draw
 * shifts all later ones.
 */
#include "platform/core/Random.h"

namespace engine {

static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Rng::Seed(std::uint64_t seed) {
    // SplitMix advances seed by reference, so the two words differ and cannot both be zero, a
    // state the generator would never leave.
    s_[0] = SplitMix(seed);
    s_[1] = SplitMix(seed);
}

// xoroshiro128+, high 32 bits.
std::uint32_t Rng::Next() {
    std::uint64_t s0 = s_[0], s1 = s_[1];
    std::uint64_t result = s0 + s1;
    s1 ^= s0;
    s_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    s_[1] = (s1 << 37) | (s1 >> 27);
    return static_cast<std::uint32_t>(result >> 32);
}

int Rng::Int(int min, int max) {
    if (max <= min) return min;
    // Widening first avoids int overflow for far-apart bounds. With span 6 the limit is
    // 4294967292, so the top four raw values are redrawn.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Rng::Value() {
    // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Rng::Float(float min, float max) { return min + (max - min) * Value(); }

namespace Random {
Rng& Generator() {
    static Rng rng;
    return rng;
}
void InitState(std::uint64_t seed) { Generator().Seed(seed); }
}  // namespace Random

}  // namespace engine
