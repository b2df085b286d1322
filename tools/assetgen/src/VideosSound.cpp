// The rewards scene's own sound: the play button's jingle when a milestone is reached (a
// bright rising run into a ringing chord, with a sprinkle of high sparkles on top).
#include <cmath>

#include "Jobs.h"
#include "Synth.h"

namespace ag {

namespace {

// A bell-like note: a few inharmonic partials, each dying away on its own.
Wave bellTone(double hz, double length) {
    Wave w(samplesOf(length), 0.f);
    const double partials[][3] = {{1, 1, 0.45}, {2.0, 0.35, 0.2}, {2.76, 0.25, 0.12}, {5.4, 0.1, 0.05}};
    for (const auto& p : partials) {
        Osc o;
        for (size_t i = 0; i < w.size(); ++i) {
            double t = double(i) / kRate;
            double env = std::min(1.0, t / 0.003) * std::exp(-t / (length * p[2]));
            w[i] += float(o.sine(hz * p[0]) * p[1] * env);
        }
    }
    fadeOut(w, 0.04);
    return w;
}

Wave milestone() {
    Wave out(samplesOf(2.0), 0.f);
    const double run[] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 5; ++k) mixInto(out, bellTone(midiHz(run[k]), 0.5), long(samplesOf(0.09 * k)), 0.55f);
    for (double m : {72.0, 76.0, 79.0, 84.0}) mixInto(out, bellTone(midiHz(m), 1.4), long(samplesOf(0.5)), 0.4f);
    // Sparkles: short high pings at fixed, uneven times.
    const double at[] = {0.55, 0.63, 0.74, 0.82, 0.95, 1.08, 1.2};
    const double notes[] = {100, 103, 98, 105, 101, 108, 103};
    for (int k = 0; k < 7; ++k) mixInto(out, bellTone(midiHz(notes[k]), 0.25), long(samplesOf(at[k])), 0.18f);
    addReverb(out, 0.3, 0.45);
    return out;
}

}  // namespace

void addVideosSoundJobs(std::vector<Job>& jobs, Output& out) {
    const std::string name = "Sounds/Videos/Milestone";
    jobs.push_back({name, [&out, name] {
                        Wave w = milestone();
                        finish(w, 0.89, 3);
                        out.writeWav(name, w, kRate);
                    }});
}

}  // namespace ag
