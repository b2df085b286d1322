// The puzzle button's sounds: the stop button armed, play pressed (a rising sweep), the whole
// picture caught (a fanfare), a try lost (a bouncy drop) and the last try lost (a sad fall).
#include <cmath>

#include "Jobs.h"
#include "Synth.h"

namespace ag {

namespace {

// Notes one after another, each a soft bell (sine with a touch of its octave).
Wave bells(const std::vector<double>& notes, double each, double ring) {
    Wave w(samplesOf(each * double(notes.size()) + ring), 0.f);
    for (size_t n = 0; n < notes.size(); ++n) {
        Osc a, b;
        long start = long(samplesOf(each * double(n)));
        double hz = midiHz(notes[n]);
        for (size_t i = 0; i < samplesOf(ring) && start + long(i) < long(w.size()); ++i) {
            double t = double(i) / kRate;
            double env = pluckEnv(t, 0.004, ring);
            w[size_t(start) + i] += float((a.sine(hz) + 0.3 * b.sine(hz * 2)) * env);
        }
    }
    return w;
}

// A pitch glide from hz0 to hz1 over the length, a rounded square through a low-pass.
Wave glide(double length, double hz0, double hz1, double wobble) {
    Wave w(samplesOf(length), 0.f);
    Osc o, lfo;
    Biquad f;
    f.lowpass(2400, 0.8);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate, k = t / length;
        double hz = hz0 * std::pow(hz1 / hz0, k) * (1 + wobble * lfo.sine(9));
        double env = arEnv(t, 0.01, length * 0.35, length);
        w[i] = float(f.run(o.pulse(hz, 0.4)) * env);
    }
    return w;
}

Wave fanfare() {
    Wave w = bells({72, 76, 79, 84, 88}, 0.11, 0.9);
    Wave chord = bells({84}, 0.1, 1.2);
    Wave chord2 = bells({88}, 0.1, 1.2);
    mixInto(w, chord, long(samplesOf(0.55)), 0.6f);
    mixInto(w, chord2, long(samplesOf(0.55)), 0.5f);
    addReverb(w, 0.25, 0.5);
    return w;
}

Wave sadFall() {
    Wave w = glide(1.3, 392, 196, 0.03);
    Wave tail = bells({55, 52}, 0.25, 0.8);
    mixInto(w, tail, long(samplesOf(0.5)), 0.5f);
    return w;
}

}  // namespace

void addPuzzleSoundJobs(std::vector<Job>& jobs, Output& out) {
    struct Effect {
        const char* name;
        Wave (*make)();
    };
    static const Effect effects[] = {
        {"Sounds/Puzzle/StopArmed", [] { return bells({79, 86}, 0.09, 0.4); }},
        {"Sounds/Puzzle/Play", [] { return glide(0.35, 300, 900, 0.0); }},
        {"Sounds/Puzzle/Win", fanfare},
        {"Sounds/Puzzle/TryLost", [] { return glide(0.4, 520, 180, 0.08); }},
        {"Sounds/Puzzle/GameLost", sadFall},
    };
    for (const Effect& e : effects) {
        jobs.push_back({e.name, [&out, &e] {
                            Wave w = e.make();
                            finish(w, 0.88, 4);
                            out.writeWav(e.name, w, kRate);
                        }});
    }
}

}  // namespace ag
