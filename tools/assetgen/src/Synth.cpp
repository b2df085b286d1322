/*
 * Supplies the waveforms, filter settings, envelopes and buffer effects that the sound recipes
 * combine. Oscillators and filters work sample by sample and carry state from one call to the
 * next, while mixing, fading and reverb change a buffer in place and keep its length. finish()
 * belongs last, as it sets the final peak.
 */
#include "Synth.h"

#include <algorithm>

namespace ag {

namespace {
// Smooths the jump where phase t wraps, one step dt to each side, to reduce aliasing; elsewhere it
// is zero.
double polyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}
}  // namespace

double Osc::saw(double hz) {
    double p = advance(hz);
    return 2.0 * p - 1.0 - polyBlep(p, dt_);
}

double Osc::pulse(double hz, double duty) {
    double p = advance(hz);
    double v = p < duty ? 1.0 : -1.0;
    v += polyBlep(p, dt_);
    // Shifts the phase so that the falling edge at p = duty lands on a wrap: with duty 0.25, p =
    // 0.25 gives 1, then 0.
    double q = p + (1.0 - duty);
    q -= std::floor(q);
    v -= polyBlep(q, dt_);
    return v;
}

void Biquad::setCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
}

void Biquad::bandpass(double hz, double q) {
    // At half the sample rate sin(w) reaches zero, and beyond it alpha turns negative and the
    // filter unstable.
    hz = std::min(hz, kRate * 0.45);
    double w = 2 * M_PI * hz / kRate, alpha = std::sin(w) / (2 * q);
    setCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

void Biquad::lowpass(double hz, double q) {
    hz = std::min(hz, kRate * 0.45);
    double w = 2 * M_PI * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    setCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highpass(double hz, double q) {
    hz = std::min(hz, kRate * 0.45);
    double w = 2 * M_PI * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    setCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

double pluckEnv(double t, double attack, double length) {
    if (t < 0 || t >= length) return 0;
    if (t < attack) return t / attack;
    double x = (t - attack) / (length - attack);
    // Falls fast, then slowly: halfway through the decay about 0.18 is left.
    return std::pow(1.0 - x, 2.5);
}

double arEnv(double t, double attack, double release, double length) {
    if (t < 0 || t >= length) return 0;
    if (t < attack) return t / attack;
    if (t > length - release) return (length - t) / release;
    return 1;
}

void mixInto(Wave& dst, const Wave& src, long offset, float gain, bool wrap) {
    const long n = long(dst.size());
    for (size_t i = 0; i < src.size(); ++i) {
        long j = offset + long(i);
        // The second + n handles negative offsets: with n = 100, j = -30 lands on 70. dst must not
        // be empty here.
        if (wrap) j = ((j % n) + n) % n;
        else if (j < 0 || j >= n) continue;
        dst[size_t(j)] += src[i] * gain;
    }
}

void fadeOut(Wave& w, double seconds) {
    size_t n = std::min(w.size(), samplesOf(seconds));
    for (size_t i = 0; i < n; ++i) w[w.size() - 1 - i] *= float(i) / float(n);
}

void normalise(Wave& w, double peak) {
    float mx = 0;
    for (float s : w) mx = std::max(mx, std::fabs(s));
    // Silence is left alone, which avoids dividing by zero.
    if (mx <= 0) return;
    float k = float(peak / mx);
    for (float& s : w) s *= k;
}

void finish(Wave& w, double peak, double fadeMs) {
    if (w.empty()) return;
    // DC blocker.
    double x1 = 0, y1 = 0;
    for (float& s : w) {
        double y = s - x1 + 0.995 * y1;
        x1 = s;
        y1 = y;
        s = float(y);
    }
    // At most half the buffer, so the two fades never overlap.
    size_t fade = std::min(w.size() / 2, samplesOf(fadeMs / 1000.0));
    for (size_t i = 0; i < fade; ++i) {
        float k = float(i) / float(fade);
        w[i] *= k;
        w[w.size() - 1 - i] *= k;
    }
    normalise(w, peak);
}

void addReverb(Wave& w, double amount, double decay) {
    const double delays[] = {0.0297, 0.0371, 0.0411, 0.0437};
    Wave wet(w.size(), 0.f);
    for (double d : delays) {
        size_t n = samplesOf(d);
        std::vector<float> line(n, 0.f);
        size_t idx = 0;
        for (size_t i = 0; i < w.size(); ++i) {
            float out = line[idx];
            // Each echo returns decay times weaker, so decay must stay below 1.
            line[idx] = float(w[i] + out * decay);
            idx = (idx + 1) % n;
            wet[i] += out * 0.25f;
        }
    }
    for (size_t i = 0; i < w.size(); ++i) w[i] += float(amount) * wet[i];
}

}  // namespace ag
