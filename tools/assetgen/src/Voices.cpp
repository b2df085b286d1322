// Creature voices: one to three syllables of a buzzy source through two sweeping formant
// filters ("oo" to "ee" and so on), with a pitch glide and vibrato. Babies squeak high and
// short; very rare creatures get a second voice in harmony and a little room around them.
#include <algorithm>
#include <cmath>

#include "Catalog.h"
#include "Jobs.h"
#include "Synth.h"

namespace ag {

namespace {

struct Vowel {
    double f1, f2;
};
// renderVoice indexes this table with irange(0, 6), so a vowel added or removed needs that range
// changed too.
const Vowel kVowels[] = {{300, 870}, {450, 900}, {700, 1150}, {550, 1750}, {320, 2200}, {400, 1500}, {600, 1000}};

struct Syllable {
    double length, f0Start, f0End, bend;  // bend: extra rise-and-fall in semitones
    double vibRate, vibDepth;
    Vowel from, to;
    double gap;
};

// Draws from rng once for the breath level and once per sample for the noise, so a change in a
// syllable's length shifts the random choices made after it in the same voice.
Wave renderSyllable(const Syllable& s, double formantScale, double buzz, Rng& rng) {
    Wave w(samplesOf(s.length), 0.f);
    Osc src, src2, body;
    Biquad f1, f2;
    double breath = rng.range(0.02, 0.06);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate, x = t / s.length;
        double semis = s.bend * std::sin(M_PI * x);
        // The glide runs straight in hertz, while the bend is a half sine in semitones, zero at
        // both ends, so it leaves the start and end pitch alone.
        double f0 = (s.f0Start + (s.f0End - s.f0Start) * x) * std::pow(2.0, semis / 12.0);
        // Vibrato fades in over the first sixth of a second; a 0.09 s syllable reaches just 54% of
        // its depth.
        f0 *= std::pow(2.0, s.vibDepth * std::sin(2 * M_PI * s.vibRate * t) * std::min(1.0, t * 6) / 12.0);
        // Retuning at every 16th sample saves work, and i = 0 passes the test, so both filters are
        // tuned before their first run.
        if (i % 16 == 0) {
            double a = 1 - x;
            f1.bandpass((s.from.f1 * a + s.to.f1 * x) * formantScale, 5);
            f2.bandpass((s.from.f2 * a + s.to.f2 * x) * formantScale, 7);
        }
        double raw = buzz * src.pulse(f0, 0.3) + (1 - buzz) * src2.saw(f0);
        double noise = (rng.uniform() * 2 - 1) * breath;
        // The plain sine goes round the filters, which keeps the fundamental audible when both
        // formants lie far above it.
        double v = f1.run(raw + noise) * 1.0 + f2.run(raw + noise) * 0.7 + body.sine(f0) * 0.35;
        double env = arEnv(t, 0.012, std::min(0.08, s.length * 0.4), s.length);
        w[i] = float(v * env);
    }
    return w;
}

// The seed is built from the creature's number, so a voice comes out the same in whatever order or
// thread its job runs. The order of the draws is part of the result: one more draw near the top
// alters the voices.
Wave renderVoice(int number) {
    Rng rng = Rng::fromName("voice", uint64_t(number));
    Rarity r = rarityOf(number);
    double lo = 380, hi = 600;
    switch (r) {
        case Rarity::Baby: lo = 700; hi = 1050; break;
        case Rarity::Common: lo = 400; hi = 620; break;
        case Rarity::Medium: lo = 340; hi = 540; break;
        case Rarity::Rare: lo = 290; hi = 470; break;
        case Rarity::VeryRare: lo = 230; hi = 400; break;
        case Rarity::Special: lo = 260; hi = 430; break;
        case Rarity::Legendary: lo = 170; hi = 300; break;
    }
    const bool rich = r == Rarity::VeryRare || r == Rarity::Special || r == Rarity::Legendary;
    const bool baby = r == Rarity::Baby;
    double f0 = rng.range(lo, hi);
    double formantScale = rng.range(1.0, 1.35) * (baby ? 1.35 : 1.0);
    double buzz = rng.range(0.6, 1.0);
    int count = baby ? rng.irange(2, 3) : rng.irange(1, 3);
    std::vector<Syllable> syl;
    for (int k = 0; k < count; ++k) {
        Syllable s;
        s.length = baby ? rng.range(0.09, 0.18) : rng.range(0.14, rich ? 0.42 : 0.32);
        int contour = rng.irange(0, 4);
        double glide = rng.range(2, 7);
        double start = f0 * std::pow(2.0, rng.range(-2, 2) / 12.0);
        double end = start;
        if (contour == 0) end = start * std::pow(2.0, glide / 12.0);       // rising: a question
        else if (contour == 1) end = start * std::pow(2.0, -glide / 12.0); // falling: a coo
        s.f0Start = start;
        s.f0End = end;
        // Contour 2 arches, 3 dips and 4 stays level with strong vibrato. A glide of 5 semitones
        // gives an arch of +3 or a dip of -2.5.
        s.bend = contour == 2 ? glide * 0.6 : (contour == 3 ? -glide * 0.5 : 0);
        s.vibRate = rng.range(5, 9);
        s.vibDepth = contour == 4 ? rng.range(0.5, 1.0) : rng.range(0.0, 0.35);
        s.from = kVowels[rng.irange(0, 6)];
        s.to = kVowels[rng.irange(0, 6)];
        s.gap = rng.range(0.03, 0.1);
        syl.push_back(s);
    }
    double total = 0;
    for (const Syllable& s : syl) total += s.length + s.gap;
    double tail = rich ? 0.45 : 0.12;
    // Keep every voice between half a second and a second and a half.
    double len = std::clamp(total + tail, 0.5, 1.5);
    // Shrinks syllables and gaps but not the tail kept for the reverb. Three rich syllables of
    // 0.42 s with 0.1 s gaps make 1.56 s, so k = (1.5 - 0.45) / 1.56, about 0.67.
    if (total + tail > 1.5) {
        double k = (1.5 - tail) / total;
        for (Syllable& s : syl) { s.length *= k; s.gap *= k; }
    }
    Wave out(samplesOf(len), 0.f);
    long at = samplesOf(0.01);
    for (const Syllable& s : syl) {
        Wave w = renderSyllable(s, formantScale, buzz, rng);
        mixInto(out, w, at, 1.0f);
        if (rich) {  // a second voice a fifth (or an octave) above, slightly late
            Syllable h = s;
            double interval = rng.chance(0.5) ? 7 : 12;
            h.f0Start *= std::pow(2.0, interval / 12.0);
            h.f0End *= std::pow(2.0, interval / 12.0);
            Wave hw = renderSyllable(h, formantScale * 1.1, buzz, rng);
            mixInto(out, hw, at + long(samplesOf(0.012)), 0.45f);
        }
        at += long(w.size() + samplesOf(s.gap));
    }
    if (rich) addReverb(out, 0.5, 0.55);
    else addReverb(out, 0.15, 0.3);
    finish(out, 0.85, 6);
    return out;
}

}  // namespace

void addVoiceJobs(std::vector<Job>& jobs, Output& out, const Context& ctx) {
    (void)ctx;
    for (int n = 1; n <= kCreatureCount; ++n) {
        std::string name = "Sounds/Zorblins/" + padded6(n);
        // The name is copied because it dies with this pass of the loop; out is held by reference
        // and must outlive the jobs.
        jobs.push_back({name, [&out, n, name] { out.writeWav(name, renderVoice(n), kRate); }});
    }
}

}  // namespace ag
