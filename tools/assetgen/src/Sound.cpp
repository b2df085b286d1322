// Sound effects: egg hits and opening, the tools' hits and swings, coins, menu clicks and the
// little jingles. Each is a short recipe of tones, noise and sweeps.
#include <cmath>
#include <functional>

#include "Jobs.h"
#include "Synth.h"

namespace ag {

namespace {

// A struck tone: partials (ratio, gain, decay seconds) over a base pitch.
struct Partial {
    // ratio multiplies the base pitch, so 2.3 over 330 Hz sounds at 759 Hz. decay is the time to
    // fall to about 37% of the level, not the time to silence.
    double ratio, gain, decay;
};

Wave struck(double hz, double length, const std::vector<Partial>& partials, double attack = 0.002) {
    Wave w(samplesOf(length), 0.f);
    for (const Partial& p : partials) {
        Osc o;
        for (size_t i = 0; i < w.size(); ++i) {
            double t = double(i) / kRate;
            // The short linear rise avoids a click at the start. The decay already runs during it,
            // so the peak stays slightly below gain.
            double env = (t < attack ? t / attack : 1.0) * std::exp(-t / p.decay);
            w[i] += float(o.sine(hz * p.ratio) * p.gain * env);
        }
    }
    // An exponential decay never reaches zero, so the last 30 ms are forced down to it.
    fadeOut(w, 0.03);
    return w;
}

// Noise through a band-pass whose centre sweeps from f0 to f1, shaped by env(t, length).
Wave sweptNoise(double length, double f0, double f1, double q, const std::function<double(double)>& env, uint64_t seed) {
    Wave w(samplesOf(length), 0.f);
    Rng rng(seed);
    Biquad bp;
    for (size_t i = 0; i < w.size(); ++i) {
        // env gets this fraction, from 0 to just under 1, and not seconds, so one shape fits noise
        // of every length.
        double x = double(i) / w.size();
        // The filter is retuned every 8 samples to save work; i = 0 is among them, so it is tuned
        // before its first sample. The sweep is even in pitch, not in Hz: from 2500 to 900 it
        // passes 1500 halfway.
        if (i % 8 == 0) bp.bandpass(f0 * std::pow(f1 / f0, x), q);
        w[i] = float(bp.run(rng.uniform() * 2 - 1) * env(x));
    }
    return w;
}

// A sine whose pitch glides exponentially from f0 to f1.
Wave glide(double length, double f0, double f1, double attack, double vibrato = 0) {
    Wave w(samplesOf(length), 0.f);
    Osc o;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate, x = t / length;
        // vibrato is a share of the pitch: 0.02 bends it 2% up and down, 18 times a second.
        double f = f0 * std::pow(f1 / f0, x) * (1 + vibrato * std::sin(2 * M_PI * 18 * t));
        w[i] = float(o.sine(f) * pluckEnv(t, attack, length));
    }
    return w;
}

// The upper partials are not whole multiples of the base and die sooner, which gives the metallic
// strike. Decays scale with length: a 1 s bell uses 0.35, 0.12 and 0.06 s.
Wave bell(double hz, double length) { return struck(hz, length, {{1, 1, length * 0.35}, {2.76, 0.4, length * 0.12}, {5.4, 0.2, length * 0.06}}); }
Wave chip(double hz, double length, double duty = 0.25) {
    Wave w(samplesOf(length), 0.f);
    Osc o;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        w[i] = float(o.pulse(hz, duty) * 0.5 * pluckEnv(t, 0.003, length));
    }
    return w;
}

Wave silence(double length) { return Wave(samplesOf(length), 0.f); }

Wave notes(const std::vector<double>& midi, double step, double each, bool chipTone = false) {
    // midi needs at least one note: size() - 1 is unsigned and would wrap round to a huge length
    // for an empty list. Five notes with step 0.08 and each 0.7 take 0.32 + 0.7 + 0.05 = 1.07 s;
    // notes overlap wherever each is longer than step.
    Wave w = silence(step * (midi.size() - 1) + each + 0.05);
    for (size_t k = 0; k < midi.size(); ++k)
        mixInto(w, chipTone ? chip(midiHz(midi[k]), each) : bell(midiHz(midi[k]), each), long(samplesOf(step * k)), 1.0f);
    return w;
}

Wave eggHit() {
    Wave w = glide(0.22, 240, 110, 0.002);
    mixInto(w, sweptNoise(0.05, 2500, 900, 1.2, [](double x) { return 1 - x; }, 1), 0, 0.6f);
    mixInto(w, struck(620, 0.12, {{1, 0.3, 0.03}, {1.5, 0.2, 0.02}}), 0, 1.0f);
    return w;
}

Wave eggOpen() {
    // Sets the final length, since neither mixInto nor addReverb extends a buffer. The arpeggio
    // starts at 0.12 s and lasts 1.07 s, which leaves about 0.11 s for the reverb to ring on.
    Wave w = silence(1.3);
    mixInto(w, sweptNoise(0.18, 3000, 400, 0.8, [](double x) { return std::pow(1 - x, 2); }, 2), 0, 1.0f);
    mixInto(w, glide(0.2, 320, 90, 0.002), 0, 0.9f);
    Wave arp = notes({72, 76, 79, 84, 88}, 0.08, 0.7);
    mixInto(w, arp, long(samplesOf(0.12)), 0.6f);
    addReverb(w, 0.4, 0.5);
    return w;
}

Wave veryRareBuildUp() {
    // Plays while the egg swings ever faster for about four and a half seconds.
    const double L = 4.8;
    Wave w(samplesOf(L), 0.f);
    Osc a, b;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate, x = t / L;
        // Climbs from 180 Hz to six times that, 1080 Hz.
        double f = 180 * std::pow(6.0, x);
        // x grows along with t inside the phase, so the tremolo heard speeds up from 4 to about 40
        // beats a second, not to 22. The level swings between 0.2 and 1.
        double trem = 0.6 + 0.4 * std::sin(2 * M_PI * (4 + 18 * x) * t);
        // Fades in over a third of a second and out over the last 4%, about 0.19 s.
        double env = std::min(1.0, t * 3) * (x > 0.96 ? (1 - x) / 0.04 : 1.0);
        w[i] = float((a.sine(f) * 0.5 + b.triangle(f * 1.5) * 0.25) * trem * env * (0.4 + 0.6 * x));
    }
    mixInto(w, sweptNoise(L, 300, 5000, 1.5, [](double x) { return 0.2 + 0.8 * x * (x > 0.96 ? (1 - x) / 0.04 : 1.0); }, 3), 0, 0.5f);
    // A drum roll that tightens.
    double t = 0.2;
    while (t < L - 0.1) {
        // The start time in milliseconds is the seed, so each stroke gets noise of its own yet
        // every run repeats it.
        mixInto(w, sweptNoise(0.04, 1800, 1600, 2, [](double x) { return 1 - x; }, uint64_t(t * 1000)), long(samplesOf(t)), 0.5f);
        // The gap shrinks from about 0.21 s at the first stroke towards 0.05 s: halfway, at 2.4 s,
        // it is 0.135 s.
        t += 0.22 - 0.17 * (t / L);
    }
    return w;
}

Wave jumpTakeOff() {
    Wave w = glide(0.32, 160, 620, 0.004, 0.02);
    mixInto(w, sweptNoise(0.06, 600, 1500, 1, [](double x) { return 1 - x; }, 4), 0, 0.4f);
    return w;
}

Wave rubberHit() {
    // Long enough for the low thump, which starts 0.02 s after the squeak and ends at 0.27 s.
    Wave w = silence(0.32);
    mixInto(w, glide(0.14, 900, 1500, 0.003, 0.03), 0, 0.6f);
    mixInto(w, glide(0.25, 200, 90, 0.002), long(samplesOf(0.02)), 1.0f);
    return w;
}

Wave woodHit() {
    // Decays of 0.05 s and less keep the knock dry; metalHit() has longer ones and so rings.
    Wave w = struck(330, 0.22, {{1, 1, 0.05}, {2.3, 0.5, 0.03}, {4.1, 0.25, 0.015}});
    mixInto(w, sweptNoise(0.04, 1200, 800, 2, [](double x) { return 1 - x; }, 5), 0, 0.8f);
    return w;
}

Wave metalHit() {
    Wave w = struck(520, 0.45, {{1, 0.8, 0.12}, {2.51, 0.6, 0.09}, {4.02, 0.4, 0.07}, {5.43, 0.3, 0.05}});
    mixInto(w, sweptNoise(0.05, 4000, 2000, 1, [](double x) { return 1 - x; }, 6), 0, 0.6f);
    return w;
}

Wave goldHit() {
    Wave w = struck(880, 0.7, {{1, 0.8, 0.25}, {2.0, 0.4, 0.15}, {3.01, 0.3, 0.1}, {4.2, 0.2, 0.06}});
    mixInto(w, notes({96, 100}, 0.06, 0.3), long(samplesOf(0.05)), 0.3f);
    return w;
}

Wave bladeHit() {
    Wave w = struck(700, 0.45, {{1, 0.6, 0.1}, {1.41, 0.5, 0.12}, {2.9, 0.4, 0.08}, {6.1, 0.3, 0.05}});
    mixInto(w, sweptNoise(0.3, 6000, 3000, 3, [](double x) { return std::pow(1 - x, 2); }, 7), 0, 0.5f);
    return w;
}

Wave swing() {
    // The squared sine starts and ends at zero without a corner, and is loudest midway, where the
    // sweep passes about 877 Hz.
    return sweptNoise(0.32, 350, 2200, 1.3, [](double x) { return std::sin(M_PI * x) * std::sin(M_PI * x); }, 8);
}

Wave bowRelease() {
    // Plucked string (Karplus-Strong) with a quick pitch drop, and the arrow's "fft".
    Wave w(samplesOf(0.5), 0.f);
    Rng rng(9);
    // The line holds one period of the string, so its length in samples sets the pitch, here about
    // 180 Hz.
    size_t period = size_t(kRate / 180.0);
    std::vector<float> line(period);
    for (float& s : line) s = float(rng.uniform() * 2 - 1);
    size_t idx = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        float a = line[idx], b = line[(idx + 1) % period];
        // Averaging two neighbours dulls the high partials first, like a real string. The factor
        // must stay below 0.5 for the string to die away: 0.497 keeps at most 99.4% on each pass.
        line[idx] = 0.497f * (a + b);
        w[i] = a;
        idx = (idx + 1) % period;
    }
    mixInto(w, sweptNoise(0.12, 3000, 1200, 1, [](double x) { return 1 - x; }, 10), 0, 0.5f);
    return w;
}

Wave arrowHit() {
    Wave w = glide(0.2, 170, 80, 0.002);
    mixInto(w, sweptNoise(0.03, 2500, 2000, 1, [](double x) { return 1 - x; }, 11), 0, 0.8f);
    return w;
}

Wave click() {
    Wave w = struck(1300, 0.08, {{1, 1, 0.015}, {2.1, 0.4, 0.008}});
    return w;
}

Wave blips(double a, double b) { return notes({a, b}, 0.07, 0.18, true); }

Wave swoosh(bool up) {
    // Closing swaps the sweep's ends, and below the two notes, so it mirrors opening; each
    // direction has its own noise seed.
    Wave w = sweptNoise(0.3, up ? 400 : 2000, up ? 2000 : 400, 1.5, [](double x) { return std::sin(M_PI * x); }, up ? 12 : 13);
    mixInto(w, blips(up ? 76 : 83, up ? 83 : 76), long(samplesOf(0.15)), 0.5f);
    return w;
}

Wave fanfare(bool golden) {
    Wave w = notes({72, 76, 79, 84}, 0.12, 0.5, true);
    Wave chord = silence(1.2);
    // The four bells may add up to more than 1 here; finish() scales the whole sound afterwards,
    // so only relative gains matter.
    for (double m : {72.0, 76.0, 79.0, 84.0}) mixInto(chord, bell(midiHz(m), 1.1), 0, 0.5f);
    // The chord's buffer starts at 0.5 s and lasts 1.2 s, so 1.7 s just holds it. The golden one
    // gets half a second more for the reverb to die away.
    Wave out = silence(golden ? 2.2 : 1.7);
    mixInto(out, w, 0, 1.0f);
    mixInto(out, chord, long(samplesOf(0.5)), 0.8f);
    if (golden) mixInto(out, notes({96, 100, 103, 108}, 0.06, 0.35), long(samplesOf(0.6)), 0.35f);
    addReverb(out, 0.35, 0.5);
    return out;
}

Wave chime() {
    Wave w = notes({84, 79}, 0.25, 0.9);
    addReverb(w, 0.4, 0.5);
    return w;
}

Wave miniGameStart() {
    Wave w = silence(1.6);
    double t = 0;
    while (t < 0.8) {
        // The strokes grow louder, from 0.4 to about 0.71. The last starts at 0.78 s and is over
        // before the two notes enter at 0.85 s.
        mixInto(w, sweptNoise(0.05, 1800, 1500, 2, [](double x) { return 1 - x; }, uint64_t(100 + t * 1000)), long(samplesOf(t)), 0.4f + float(t) * 0.4f);
        t += 0.06;
    }
    mixInto(w, notes({79, 84}, 0.12, 0.7, true), long(samplesOf(0.85)), 1.0f);
    return w;
}

Wave toolOffer() {
    Wave w = sweptNoise(0.25, 500, 1800, 1.5, [](double x) { return std::sin(M_PI * x); }, 14);
    // A longer buffer is needed because the sweep's own is only 0.25 s and mixInto would cut the
    // notes, which end at 0.71 s.
    Wave out = silence(0.8);
    mixInto(out, w, 0, 0.6f);
    mixInto(out, notes({81, 88}, 0.09, 0.45), long(samplesOf(0.12)), 0.8f);
    return out;
}

Wave burst() {
    Wave w = sweptNoise(0.45, 2500, 300, 0.7, [](double x) { return std::pow(1 - x, 1.5); }, 15);
    mixInto(w, notes({88, 91, 96}, 0.05, 0.35), long(samplesOf(0.05)), 0.4f);
    return w;
}

Wave leaves() {
    Rng rng(16);
    Wave w = silence(1.2);
    for (int k = 0; k < 7; ++k) {
        // Starting by 0.9 s at the latest, a rustle of 0.25 s ends within the 1.2 s buffer.
        double at = rng.range(0, 0.9);
        mixInto(w, sweptNoise(0.25, rng.range(2500, 5000), rng.range(1500, 3000), 2, [](double x) { return std::sin(M_PI * x); }, 20 + uint64_t(k)),
                long(samplesOf(at)), float(rng.range(0.4, 1.0)));
    }
    return w;
}

Wave twinkle() { return notes({96, 101}, 0.08, 0.3); }

Wave coinOut() { return notes({83, 88}, 0.07, 0.3, true); }
Wave coinIn() {
    Wave w = notes({88, 91, 95, 100}, 0.05, 0.35);
    addReverb(w, 0.3, 0.4);
    return w;
}

struct Effect {
    const char* name;
    // A plain function pointer, so an entry must be a function without parameters or a lambda that
    // captures nothing; recipes with arguments are wrapped in such lambdas.
    Wave (*make)();
};

}  // namespace

void addSoundJobs(std::vector<Job>& jobs, Output& out) {
    // Must stay static: the queued jobs keep references to its entries and run them later. out is
    // held by reference too and has to outlive the jobs.
    static const std::vector<Effect> effects = {
        {"Sounds/Egg/Hit", eggHit},
        {"Sounds/Egg/Open", eggOpen},
        {"Sounds/Egg/VeryRareBuildUp", veryRareBuildUp},
        {"Sounds/Egg/JumpTakeOff", jumpTakeOff},
        {"Sounds/ItemBreaker/HitRubberHammer", rubberHit},
        {"Sounds/ItemBreaker/HitWood", woodHit},
        {"Sounds/ItemBreaker/HitMetal", metalHit},
        {"Sounds/ItemBreaker/HitGold", goldHit},
        {"Sounds/ItemBreaker/HitBlade", bladeHit},
        {"Sounds/ItemBreaker/Swing", swing},
        {"Sounds/ItemBreaker/BowRelease", bowRelease},
        {"Sounds/ItemBreaker/ArrowHit", arrowHit},
        {"Sounds/Coins/CoinOut", coinOut},
        {"Sounds/Coins/CoinIn", coinIn},
        {"Sounds/UI/Click", click},
        {"Sounds/UI/ButtonPlay", [] { return blips(72, 79); }},
        {"Sounds/UI/ButtonBack", [] { return blips(79, 72); }},
        {"Sounds/UI/PageTurn", [] { return sweptNoise(0.25, 1500, 4000, 1.2, [](double x) { return std::sin(M_PI * x); }, 30); }},
        {"Sounds/UI/PanelStage", [] { return fanfare(false); }},
        {"Sounds/UI/PlayNext", [] { return blips(76, 84); }},
        {"Sounds/UI/PlayGolden", [] { return fanfare(true); }},
        {"Sounds/UI/MenuOpen", [] { return swoosh(true); }},
        {"Sounds/UI/MenuClose", [] { return swoosh(false); }},
        {"Sounds/UI/MiniGameOffer", chime},
        {"Sounds/UI/MiniGameStart", miniGameStart},
        {"Sounds/UI/ToolOffer", toolOffer},
        {"Sounds/Effects/Burst", burst},
        {"Sounds/Effects/Leaves", leaves},
        {"Sounds/Effects/Star", twinkle},
    };
    for (const Effect& e : effects) {
        jobs.push_back({e.name, [&out, &e] {
                            Wave w = e.make();
                            finish(w, 0.89, 3);
                            out.writeWav(e.name, w, kRate);
                        }});
    }
}

}  // namespace ag
