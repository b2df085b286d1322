#pragma once
// Figures as the report writes them: rounded to fixed places, so that the JSON is the same
// byte for byte whatever order the sums were made in.
#include <cmath>
#include <cstdint>
#include <string>

namespace balance {

inline double Fixed(double v, int places = 4) {
    const double scale = std::pow(10.0, places);
    double r = std::round(v * scale) / scale;
    return r == 0 ? 0.0 : r;  // no "-0"
}

// A study's seeds: a player's own generator from the study's seed and the player's number.
inline std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace balance
