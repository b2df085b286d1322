// Small synthesis kit shared by the sound effects, the voices and the music: band-limited
// oscillators, envelopes, resonant filters and the final tidy-up (DC, fades, normalising).
#pragma once
#include <cmath>
#include <vector>

#include "Rng.h"

namespace ag {

constexpr int kRate = 22050;
using Wave = std::vector<float>;

inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline size_t samplesOf(double seconds) { return size_t(std::lround(seconds * kRate)); }

// Phase-accumulating oscillator; the band-limited shapes use polyBLEP so high notes stay clean.
class Osc {
public:
    double sine(double hz) { return std::sin(2 * M_PI * advance(hz)); }
    double saw(double hz);
    double pulse(double hz, double duty);
    double triangle(double hz) {
        double p = advance(hz);
        return 4.0 * std::fabs(p - 0.5) - 1.0;
    }
    double phase() const { return phase_; }

private:
    double advance(double hz) {
        double p = phase_;
        dt_ = hz / kRate;
        phase_ += dt_;
        if (phase_ >= 1.0) phase_ -= std::floor(phase_);
        return p;
    }
    double phase_ = 0, dt_ = 0;
};

// RBJ biquad; set() may be called every few samples for sweeps.
class Biquad {
public:
    void bandpass(double hz, double q);
    void lowpass(double hz, double q);
    void highpass(double hz, double q);
    double run(double x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
        return y;
    }

private:
    void setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack then exponential-ish decay to zero at `length` seconds.
double pluckEnv(double t, double attack, double length);
// Attack, hold at 1, release over `release` seconds before `length`.
double arEnv(double t, double attack, double release, double length);

// Adds src into dst at `offset` samples; with wrap, what passes the end continues at the start
// (the music loops use this so a note ringing over the loop point is not cut).
void mixInto(Wave& dst, const Wave& src, long offset, float gain, bool wrap = false);
// Removes DC, fades the first and last milliseconds (no click), normalises to `peak`.
void finish(Wave& w, double peak = 0.89, double fadeMs = 4.0);
// Ramps the last `seconds` down to silence: a note cut while still ringing would click.
void fadeOut(Wave& w, double seconds);
// Normalising without fades, for loops whose ends must join.
void normalise(Wave& w, double peak);
// A light room: a few feedback combs, for the richer voices and the chimes.
void addReverb(Wave& w, double amount, double decay);

}  // namespace ag
