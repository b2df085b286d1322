// The boss battle's sounds, in the order of the battle's sound list: the wing beat, the
// boss's shout, the orb's charge, the ice beam, the cannon, the ice (freezing and cracking),
// the ball's hit, the ice falling, the dying shout, the stage end, the player frozen for good
// and the player home; and the video panel's skip chime.
#include <cmath>

#include "Jobs.h"
#include "Synth.h"

namespace ag {

namespace {

// A soft whoosh: low band-passed noise swelling and falling.
Wave wingBeat() {
    Wave w(samplesOf(0.32), 0.f);
    Rng rng(501);
    Biquad bp;
    for (size_t i = 0; i < w.size(); ++i) {
        double x = double(i) / w.size();
        if (i % 8 == 0) bp.bandpass(260 + 340 * x, 0.9);
        double env = std::sin(M_PI * x) * std::sin(M_PI * x);
        w[i] = float(bp.run(rng.uniform() * 2 - 1) * env);
    }
    return w;
}

// A bird's screech: a bright saw that rises, wavers and falls, through a vowel-like band.
Wave screech(double length, double f0, double fPeak, double f1, uint64_t seed) {
    Wave w(samplesOf(length), 0.f);
    Osc o, sub;
    Biquad bp, bp2;
    bp.bandpass(1400, 1.6);
    bp2.bandpass(2600, 2.2);
    Rng rng(seed);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate, x = t / length;
        double f = x < 0.3 ? f0 + (fPeak - f0) * (x / 0.3) : fPeak + (f1 - fPeak) * ((x - 0.3) / 0.7);
        f *= 1 + 0.03 * std::sin(2 * M_PI * 11 * t);
        double s = o.saw(f) * 0.7 + sub.sine(f * 0.5) * 0.4 + (rng.uniform() - 0.5) * 0.15;
        double env = arEnv(t, 0.03, length * 0.4, length);
        w[i] = float((bp.run(s) * 0.8 + bp2.run(s) * 0.5) * env);
    }
    addReverb(w, 0.25, 0.5);
    return w;
}

// The orb's charge: a shimmering tone rising over its growth and hold.
Wave charge() {
    const double length = 2.0;
    Wave w(samplesOf(length), 0.f);
    Osc a, b, c;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate, x = t / length;
        double f = 220 * std::pow(4.0, x);
        double trem = 0.6 + 0.4 * std::sin(2 * M_PI * (6 + 14 * x) * t);
        double s = a.sine(f) * 0.5 + b.sine(f * 1.5) * 0.3 + c.triangle(f * 2.01) * 0.2;
        w[i] = float(s * trem * arEnv(t, 0.1, 0.15, length));
    }
    return w;
}

// The ice beam: a hiss of bright noise over a buzzing tone, for its three seconds.
Wave beam() {
    const double length = 3.0;
    Wave w(samplesOf(length), 0.f);
    Rng rng(503);
    Biquad hp;
    hp.highpass(2500, 0.7);
    Osc o, o2;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double hiss = hp.run(rng.uniform() * 2 - 1);
        double buzz = o.saw(180 + 20 * std::sin(2 * M_PI * 3 * t)) * 0.3 + o2.sine(880 + 60 * std::sin(2 * M_PI * 7 * t)) * 0.25;
        w[i] = float((hiss * 0.5 + buzz) * arEnv(t, 0.02, 0.3, length));
    }
    return w;
}

// A cannon's boom: a thump gliding down under a burst of noise.
Wave boom() {
    const double length = 0.8;
    Wave w(samplesOf(length), 0.f);
    Osc o;
    Rng rng(504);
    Biquad lp;
    lp.lowpass(1200, 0.7);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double f = 40 + 120 * std::exp(-t * 14);
        double thump = o.sine(f) * std::exp(-t * 5);
        double noise = lp.run(rng.uniform() * 2 - 1) * std::exp(-t * 9);
        w[i] = float(thump * 0.9 + noise * 0.8);
    }
    return w;
}

// Ice: a flurry of glassy ticks over a short crackle.
Wave ice(uint64_t seed, double length, int ticks) {
    Wave w(samplesOf(length), 0.f);
    Rng rng(seed);
    for (int k = 0; k < ticks; ++k) {
        double at = rng.uniform() * (length - 0.15), hz = 1800 + rng.uniform() * 2600;
        Osc o;
        long start = long(samplesOf(at));
        for (size_t i = 0; i < samplesOf(0.12) && start + long(i) < long(w.size()); ++i) {
            double t = double(i) / kRate;
            w[size_t(start) + i] += float(o.sine(hz) * std::exp(-t * 40) * 0.5);
        }
    }
    Biquad hp;
    hp.highpass(3000, 0.8);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        w[i] += float(hp.run(rng.uniform() * 2 - 1) * std::exp(-t * 12) * 0.4);
    }
    return w;
}

// The ball's hit: a thud and a bright two-note chime.
Wave hit() {
    const double length = 0.6;
    Wave w(samplesOf(length), 0.f);
    Osc thud, a, b;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double s = thud.sine(90 + 60 * std::exp(-t * 30)) * std::exp(-t * 18);
        s += a.sine(midiHz(84)) * std::exp(-t * 8) * 0.35;
        if (t > 0.08) s += b.sine(midiHz(91)) * std::exp(-(t - 0.08) * 8) * 0.35;
        w[i] = float(s);
    }
    return w;
}

// A little tune of notes (midi, length in beats) with a bell-like tone.
Wave tune(const std::vector<std::pair<double, double>>& notes, double beat, double tail) {
    double total = tail;
    for (const auto& n : notes) total += n.second * beat;
    Wave w(samplesOf(total), 0.f);
    double at = 0;
    for (const auto& n : notes) {
        Osc o, o2;
        long start = long(samplesOf(at));
        double len = n.second * beat + tail;
        for (size_t i = 0; i < samplesOf(len) && start + long(i) < long(w.size()); ++i) {
            double t = double(i) / kRate;
            double s = o.triangle(midiHz(n.first)) * 0.5 + o2.sine(midiHz(n.first) * 2) * 0.25;
            w[size_t(start) + i] += float(s * pluckEnv(t, 0.01, len));
        }
        at += n.second * beat;
    }
    addReverb(w, 0.2, 0.4);
    return w;
}

}  // namespace

void addBattleSoundJobs(std::vector<Job>& jobs, Output& out) {
    struct Effect {
        const char* name;
        Wave (*make)();
    };
    static const Effect effects[] = {
        {"Sounds/Battle/WingBeat", [] { return wingBeat(); }},
        {"Sounds/Battle/Shout", [] { return screech(1.3, 500, 900, 420, 511); }},
        {"Sounds/Battle/Charge", [] { return charge(); }},
        {"Sounds/Battle/Beam", [] { return beam(); }},
        {"Sounds/Battle/Cannon", [] { return boom(); }},
        {"Sounds/Battle/Ice", [] { return ice(505, 0.6, 9); }},
        {"Sounds/Battle/Hit", [] { return hit(); }},
        {"Sounds/Battle/IceFall", [] { return ice(506, 0.9, 16); }},
        {"Sounds/Battle/DyingShout", [] { return screech(2.2, 700, 760, 180, 512); }},
        {"Sounds/Battle/StageEnd", [] { return tune({{72, 1}, {76, 1}, {79, 1}, {84, 3}}, 0.14, 0.5); }},
        {"Sounds/Battle/Frozen", [] { return tune({{67, 1}, {63, 1}, {60, 1}, {55, 3}}, 0.2, 0.5); }},
        {"Sounds/Battle/Home", [] { return tune({{79, 1}, {84, 1}, {88, 2}}, 0.12, 0.4); }},
        {"Sounds/Battle/Skip", [] { return tune({{76, 1}, {79, 1}, {83, 1}, {88, 2}}, 0.1, 0.4); }},
    };
    for (const Effect& e : effects) {
        jobs.push_back({e.name, [&out, &e] {
                            Wave w = e.make();
                            finish(w, 0.89, 4);
                            out.writeWav(e.name, w, kRate);
                        }});
    }
}

}  // namespace ag
