// Music: the menu tune and nine stage tunes, cheerful and simple (marimba, chiptune lead,
// plucked bass, soft drums). Every note is mixed into a buffer exactly one loop long, and a
// note still ringing at the end continues at the start, so each track loops without a seam.
#include <cmath>

#include "Jobs.h"
#include "Synth.h"

namespace ag {

namespace {

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

enum class Lead { Chip, Marimba, Flute, Bell };

struct Song {
    std::string name;
    int root;      // MIDI note of the key
    double tempo;  // beats per minute
    int bars;
    std::vector<int> progression;  // scale degree (0-based) of each bar's chord, repeating
    Lead lead;
    int drums;     // 0 soft, 1 bouncy, 2 march
};

// Degree d of the scale as a MIDI note (d may run past an octave).
int scaleNote(int root, int d) {
    int oct = d >= 0 ? d / 7 : -((-d + 6) / 7);
    int idx = d - oct * 7;
    return root + oct * 12 + kMajor[idx];
}

// ---- instruments: each renders one note ----

Wave marimba(double hz, double len) {
    Wave w(samplesOf(len + 0.6), 0.f);
    Osc a, b, c;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double att = std::min(1.0, t / 0.002);
        w[i] = float(att * (a.sine(hz) * std::exp(-t / 0.35) + 0.35 * b.sine(hz * 4.0) * std::exp(-t / 0.06) +
                            0.1 * c.sine(hz * 9.9) * std::exp(-t / 0.02)));
    }
    fadeOut(w, 0.02);
    return w;
}

Wave chipLead(double hz, double len) {
    Wave w(samplesOf(len + 0.08), 0.f);
    Osc o;
    Biquad lp;
    lp.lowpass(3200, 0.7);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double vib = t > 0.15 ? 0.004 * std::sin(2 * M_PI * 6 * t) : 0;
        double env = arEnv(t, 0.005, 0.06, len + 0.08) * (0.75 + 0.25 * std::exp(-t / 0.1));
        w[i] = float(lp.run(o.pulse(hz * (1 + vib), 0.25)) * env * 0.6);
    }
    return w;
}

Wave flute(double hz, double len, Rng& rng) {
    Wave w(samplesOf(len + 0.1), 0.f);
    Osc a, b;
    Biquad bp;
    bp.bandpass(hz * 2, 2);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double vib = t > 0.12 ? 0.005 * std::sin(2 * M_PI * 5 * t) : 0;
        double env = arEnv(t, 0.04, 0.08, len + 0.1);
        double breath = bp.run(rng.uniform() * 2 - 1) * 0.15;
        w[i] = float((a.sine(hz * (1 + vib)) + 0.25 * b.sine(hz * 2 * (1 + vib)) + breath) * env * 0.7);
    }
    return w;
}

Wave bellNote(double hz, double len) {
    Wave w(samplesOf(len + 0.8), 0.f);
    Osc car, mod;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double index = 2.0 * std::exp(-t / 0.25);
        double m = mod.sine(hz * 3.5) * index;
        // FM by phase offset: a sine of the carrier's phase plus the modulator.
        car.sine(hz);
        w[i] = float(std::sin(2 * M_PI * car.phase() + m) * std::exp(-t / 0.5) * std::min(1.0, t / 0.003) * 0.7);
    }
    fadeOut(w, 0.02);
    return w;
}

Wave bass(double hz, double len) {
    Wave w(samplesOf(len + 0.05), 0.f);
    Osc a, b;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double env = std::min(1.0, t / 0.004) * std::exp(-t / (len * 0.8 + 0.05)) * arEnv(t, 0.001, 0.03, len + 0.05);
        w[i] = float((a.triangle(hz) * 0.8 + b.sine(hz * 0.5) * 0.4) * env);
    }
    return w;
}

Wave kick() {
    Wave w(samplesOf(0.25), 0.f);
    Osc o;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        w[i] = float(o.sine(45 + 90 * std::exp(-t / 0.03)) * std::exp(-t / 0.09));
    }
    fadeOut(w, 0.02);
    return w;
}

Wave noiseHit(double len, double hz, double q, double tone, uint64_t seed) {
    Wave w(samplesOf(len), 0.f);
    Rng rng(seed);
    Biquad f;
    f.bandpass(hz, q);
    Osc o;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double env = std::exp(-t / (len * 0.3));
        w[i] = float((f.run(rng.uniform() * 2 - 1) * 1.5 + tone * o.sine(190) * std::exp(-t / 0.04)) * env);
    }
    fadeOut(w, 0.02);
    return w;
}

// ---- composition ----

struct NoteEvent {
    double start, length;  // in 16th steps
    int midi;
};

// A two-bar melodic idea over two chords: rhythm from a template, pitches walking the scale
// with chord tones on the strong beats.
std::vector<NoteEvent> motif(Rng& rng, int root, int chordA, int chordB, int& degree, bool cadence) {
    static const std::vector<std::vector<int>> rhythms = {
        {2, 2, 2, 2, 4, 4},       {4, 2, 2, 4, 4},    {2, 2, 4, 2, 2, 4},
        {3, 1, 2, 2, 4, 2, 2},    {4, 4, 2, 2, 4},    {2, 1, 1, 2, 2, 4, 4},
        {6, 2, 4, 4},             {2, 2, 2, 2, 2, 2, 4},
    };
    std::vector<NoteEvent> out;
    for (int bar = 0; bar < 2; ++bar) {
        const std::vector<int>& r = rng.pick(rhythms);
        int chord = bar == 0 ? chordA : chordB;
        double t = bar * 16;
        for (size_t k = 0; k < r.size(); ++k) {
            bool strong = std::fmod(t, 4.0) == 0;
            bool last = bar == 1 && k + 1 == r.size();
            if (strong || last) {
                // Nearest chord tone to where the line is.
                int best = degree, bestDist = 99;
                for (int oct = -1; oct <= 2; ++oct)
                    for (int c = 0; c < 3; ++c) {
                        int d = chord + 2 * c + 7 * oct;
                        if (last && cadence && c != 0) continue;
                        int dist = std::abs(d - degree) + (rng.chance(0.3) ? 1 : 0);
                        if (d < 7 || d > 17) continue;
                        if (dist < bestDist) { bestDist = dist; best = d; }
                    }
                degree = best;
            } else {
                degree += rng.pick(std::vector<int>{-1, 1, 1, -1, 2, -2, 0});
                degree = std::max(7, std::min(17, degree));
            }
            if (!(rng.chance(0.12) && !strong && !last))  // an occasional rest keeps it breathing
                out.push_back({t, double(r[k]), scaleNote(root, degree)});
            t += r[k];
        }
    }
    return out;
}

Wave renderSong(const Song& s) {
    Rng rng = Rng::fromName("music-" + s.name);
    const double step = 60.0 / s.tempo / 4.0;  // one 16th
    const int steps = s.bars * 16;
    Wave mix(samplesOf(steps * step), 0.f);
    auto at = [&](double st) { return long(std::lround(st * step * kRate)); };
    auto chordOf = [&](int bar) { return s.progression[size_t(bar) % s.progression.size()]; };

    // Melody: phrases of four bars made of two-bar motifs; the second phrase repeats the first
    // motif and answers with a cadence, as a hummable tune does.
    std::vector<NoteEvent> melody;
    int degree = 11;
    std::vector<NoteEvent> first;
    for (int bar = 0; bar < s.bars; bar += 2) {
        int phraseBar = bar % 8;
        std::vector<NoteEvent> m;
        if (phraseBar == 4 && !first.empty() && bar % 16 < 8) m = first;
        else m = motif(rng, s.root, chordOf(bar), chordOf(bar + 1), degree, phraseBar == 6 || bar + 2 >= s.bars);
        if (bar == 0) first = m;
        for (NoteEvent e : m) {
            e.start += bar * 16;
            melody.push_back(e);
        }
    }
    Rng breath = Rng::fromName("breath-" + s.name);
    for (const NoteEvent& e : melody) {
        double hz = midiHz(e.midi), len = e.length * step * 0.92;
        Wave w = s.lead == Lead::Chip ? chipLead(hz, len)
               : s.lead == Lead::Marimba ? marimba(hz, len)
               : s.lead == Lead::Flute ? flute(hz, len, breath) : bellNote(hz, len);
        mixInto(mix, w, at(e.start), s.lead == Lead::Marimba ? 0.5f : 0.38f, true);
    }

    // Accompaniment: an arpeggio in eighths, and the bass on the beats.
    for (int bar = 0; bar < s.bars; ++bar) {
        int chord = chordOf(bar);
        for (int k = 0; k < 8; ++k) {
            int tone = k % 4 == 3 ? 1 : k % 4;  // 1 3 5 3
            int d = chord + 2 * tone;
            double hz = midiHz(scaleNote(s.root - 12, d) + 12);
            mixInto(mix, s.lead == Lead::Marimba ? bellNote(hz, step * 1.8) : marimba(hz, step * 2), at(bar * 16 + k * 2),
                    0.16f, true);
        }
        for (int beat = 0; beat < 4; ++beat) {
            int d = chord + (beat == 2 ? 4 : 0);
            if (s.drums == 1 && beat % 2 == 1) d = chord + 7;
            mixInto(mix, bass(midiHz(scaleNote(s.root - 24, d)), step * 3.2), at(bar * 16 + beat * 4), 0.42f, true);
        }
    }

    // Drums.
    Wave k = kick(), sn = noiseHit(0.18, 1800, 0.8, 0.5, 77), hat = noiseHit(0.05, 7000, 1.5, 0, 78);
    for (int st = 0; st < steps; ++st) {
        int pos = st % 16;
        bool kickHere = pos == 0 || pos == 8 || (s.drums == 1 && pos == 10) || (s.drums == 2 && pos == 4);
        bool snareHere = (pos == 4 || pos == 12) && s.drums != 2 ? true : (s.drums == 2 && pos == 12);
        if (s.drums == 0 && pos == 4) snareHere = false;
        if (kickHere) mixInto(mix, k, at(st), 0.55f, true);
        if (snareHere) mixInto(mix, sn, at(st), 0.22f, true);
        if (pos % 2 == 0) mixInto(mix, hat, at(st), pos % 4 == 2 ? 0.1f : 0.06f, true);
    }
    // No fades: the ends join. A gentle normalise keeps headroom.
    normalise(mix, 0.85);
    return mix;
}

const std::vector<Song>& songs() {
    static const std::vector<Song> v = {
        {"Menu", 60, 96, 8, {0, 5, 3, 4}, Lead::Marimba, 0},
        {"Stage01", 62, 112, 8, {0, 4, 5, 3}, Lead::Chip, 1},
        {"Stage02", 65, 104, 8, {0, 3, 4, 0}, Lead::Flute, 0},
        {"Stage03", 67, 120, 12, {0, 5, 3, 4}, Lead::Chip, 2},
        {"Stage04", 64, 100, 8, {0, 2, 3, 4}, Lead::Marimba, 1},
        {"Stage05", 60, 116, 12, {0, 3, 0, 4}, Lead::Bell, 1},
        {"Stage06", 69, 108, 8, {0, 5, 1, 4}, Lead::Flute, 0},
        {"Stage07", 63, 124, 12, {0, 4, 5, 3}, Lead::Chip, 1},
        {"Stage08", 66, 98, 8, {0, 3, 5, 4}, Lead::Marimba, 2},
        {"Stage09", 61, 110, 8, {0, 5, 3, 4}, Lead::Bell, 0},
        {"Trophies", 67, 90, 8, {0, 3, 4, 3}, Lead::Bell, 0},
        {"Almanix", 65, 84, 8, {0, 3, 5, 4}, Lead::Bell, 0},
        {"Battle", 57, 132, 8, {0, 5, 3, 4}, Lead::Chip, 2},
    };
    return v;
}

}  // namespace

void addMusicJobs(std::vector<Job>& jobs, Output& out) {
    for (const Song& s : songs()) {
        std::string name = "Sounds/Music/" + s.name;
        jobs.push_back({name, [&out, &s, name] { out.writeWav(name, renderSong(s), kRate); }});
    }
}

}  // namespace ag
