// The memory cards' sounds: the target's pop, the count-down's ticks and last tick, a card's
// flip, the wrong card's bonk, a premium card's sparkle, the board breaking, the shuffle's
// rattle (looped by the game while the board shakes) and the win's fanfare.
#include <cmath>

#include "Jobs.h"
#include "Synth.h"

namespace ag {

namespace {

// A tone with a few partials, each decaying on its own.
Wave ring(double hz, double length, double bright, double decay) {
    Wave w(samplesOf(length), 0.f);
    const double ratios[] = {1, 2, 3.01, 4.2};
    const double gains[] = {1, bright, bright * 0.45, bright * 0.2};
    for (int p = 0; p < 4; ++p) {
        Osc o;
        for (size_t i = 0; i < w.size(); ++i) {
            double t = double(i) / kRate;
            double env = std::min(1.0, t / 0.003) * std::exp(-t / (decay / (1 + p * 0.8)));
            w[i] += float(o.sine(hz * ratios[p]) * gains[p] * env);
        }
    }
    fadeOut(w, 0.02);
    return w;
}

// Band-passed noise whose centre moves from f0 to f1, under an envelope of x in [0, 1].
template <class Env>
Wave noise(double length, double f0, double f1, double q, Env env, uint64_t seed) {
    Wave w(samplesOf(length), 0.f);
    Rng rng(seed);
    Biquad bp;
    for (size_t i = 0; i < w.size(); ++i) {
        double x = double(i) / double(w.size());
        if (i % 8 == 0) bp.bandpass(f0 * std::pow(f1 / f0, x), q);
        w[i] = float(bp.run(rng.uniform() * 2 - 1) * env(x));
    }
    return w;
}

// Adds src at `at` seconds, lengthening dst so that nothing of src is cut off.
void place(Wave& dst, const Wave& src, double at, float gain) {
    const size_t start = samplesOf(at);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.f);
    mixInto(dst, src, long(start), gain);
}

Wave glide(double length, double f0, double f1) {
    Wave w(samplesOf(length), 0.f);
    Osc o;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        w[i] = float(o.triangle(f0 * std::pow(f1 / f0, t / length)) * pluckEnv(t, 0.004, length));
    }
    return w;
}

Wave arpeggio(const std::vector<double>& midi, double step, double each, double bright) {
    Wave w(samplesOf(step * double(midi.size() - 1) + each + 0.05), 0.f);
    for (size_t k = 0; k < midi.size(); ++k)
        place(w, ring(midiHz(midi[k]), each, bright, each * 0.4), step * double(k), 1.0f);
    return w;
}

Wave pop() {
    Wave w = glide(0.16, 300, 900);
    place(w, arpeggio({79, 84, 88}, 0.07, 0.45, 0.5), 0.05, 0.8f);
    return w;
}

Wave tick(double hz) {
    // A wooden block: a short bright tone over a click of noise.
    Wave w = ring(hz, 0.18, 0.35, 0.05);
    place(w, noise(0.02, 3000, 2000, 2, [](double x) { return 1 - x; }, 7), 0, 0.5f);
    return w;
}

Wave flip() {
    // Air past a card edge, then its soft slap.
    Wave w = noise(0.16, 900, 4200, 1.4, [](double x) { return std::sin(M_PI * x) * (1 - 0.4 * x); }, 11);
    place(w, noise(0.04, 1800, 900, 1.0, [](double x) { return 1 - x; }, 12), 0.12, 0.7f);
    return w;
}

Wave bonk() {
    Wave w = glide(0.45, 220, 120);
    place(w, glide(0.45, 233, 127), 0, 0.8f);
    place(w, noise(0.05, 600, 300, 1.5, [](double x) { return 1 - x; }, 21), 0, 0.6f);
    return w;
}

Wave sparkle() {
    Wave w = arpeggio({84, 88, 91, 96}, 0.055, 0.5, 0.7);
    place(w, noise(0.5, 6000, 9000, 3, [](double x) { return (1 - x) * 0.4; }, 31), 0.08, 0.5f);
    addReverb(w, 0.25, 0.4);
    return w;
}

Wave crash() {
    // Cards scattering: a burst of clatter and a tumbling fall of notes.
    Wave w = noise(1.1, 2500, 500, 0.9, [](double x) { return std::exp(-x * 4) * (x < 0.01 ? x / 0.01 : 1); }, 41);
    Rng rng(42);
    for (int k = 0; k < 14; ++k) {
        double at = 0.04 + k * 0.06 + rng.range(0, 0.02);
        place(w, tick(rng.range(500, 1500) * std::pow(0.93, k)), at, 0.45f);
    }
    place(w, arpeggio({72, 68, 65, 60}, 0.12, 0.35, 0.3), 0.15, 0.6f);
    return w;
}

Wave shuffle() {
    // The riffle of a deck, about 2 s, evenly busy so it loops.
    Wave w(samplesOf(2.0), 0.f);
    Rng rng(51);
    for (double t = 0; t < 1.96; t += rng.range(0.025, 0.045)) {
        Wave slap = noise(0.03, rng.range(1500, 3500), rng.range(900, 1500), 1.6, [](double x) { return 1 - x; }, rng.next());
        place(w, slap, t, float(rng.range(0.5, 1.0)));
    }
    return w;
}

Wave fanfare() {
    Wave w = arpeggio({72, 76, 79, 84}, 0.12, 0.6, 0.6);
    Wave chord(samplesOf(1.4), 0.f);
    for (double n : {84.0, 88.0, 91.0}) place(chord, ring(midiHz(n), 1.4, 0.5, 0.6), 0, 0.5f);
    place(w, chord, 0.5, 1.0f);
    addReverb(w, 0.3, 0.5);
    return w;
}

}  // namespace

void addCardsSoundJobs(std::vector<Job>& jobs, Output& out) {
    struct Effect {
        const char* name;
        Wave (*make)();
        bool loop;
    };
    static const Effect effects[] = {
        {"Sounds/Cards/Show", pop, false},
        {"Sounds/Cards/Tick", [] { return tick(1200); }, false},
        {"Sounds/Cards/TickLast", [] { return tick(1800); }, false},
        {"Sounds/Cards/Flip", flip, false},
        {"Sounds/Cards/Wrong", bonk, false},
        {"Sounds/Cards/Found", sparkle, false},
        {"Sounds/Cards/Break", crash, false},
        {"Sounds/Cards/Shuffle", shuffle, true},
        {"Sounds/Cards/Win", fanfare, false},
    };
    for (const Effect& e : effects) {
        jobs.push_back({e.name, [&out, &e] {
                            Wave w = e.make();
                            if (e.loop) normalise(w, 0.7);
                            else finish(w, 0.89, 3);
                            out.writeWav(e.name, w, kRate);
                        }});
    }
}

}  // namespace ag
