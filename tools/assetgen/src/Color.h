// Colours as doubles in [0, 1], with the few HSL helpers the palettes are built from.
#pragma once
#include <algorithm>
#include <cmath>

namespace ag {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline double clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

inline Rgb hsl(double h, double s, double l) {
    h = h - std::floor(h);
    auto f = [&](double n) {
        double k = std::fmod(n + h * 12.0, 12.0);
        double a = s * std::min(l, 1.0 - l);
        return l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {clamp01(f(0)), clamp01(f(8)), clamp01(f(4))};
}

inline Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
inline Rgb hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
// A darker, slightly more saturated line colour: soft outlines read better than black.
inline Rgb inkOf(Rgb c) {
    Rgb d = darken(c, 0.62);
    return mix(d, Rgb{0.16, 0.10, 0.22}, 0.35);
}

}  // namespace ag
