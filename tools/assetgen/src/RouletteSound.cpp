// The roulette's sounds: the pointer's spin-up (its length times the wheel's spin-up), its
// steady ticking and its slowing ticks; a slot's pop, the wheel's stop, and the button's
// ready chime and press.
#include <cmath>

#include "Jobs.h"
#include "Synth.h"

namespace ag {

namespace {

// A short tick at time t, pitched hz.
void tick(Wave& w, double t, double hz, float gain) {
    Osc o;
    long start = long(samplesOf(t));
    for (size_t i = 0; i < samplesOf(0.03) && start + long(i) < long(w.size()); ++i) {
        double s = double(i) / kRate;
        w[size_t(start) + i] += gain * float(o.sine(hz) * std::exp(-s * 160));
    }
}

// Ticks whose spacing goes from gap0 to gap1 over the length.
Wave ticks(double length, double gap0, double gap1, double hz) {
    Wave w(samplesOf(length), 0.f);
    for (double t = 0; t < length - 0.03;) {
        tick(w, t, hz, 0.8f);
        t += gap0 + (gap1 - gap0) * (t / length);
    }
    return w;
}

Wave tone(const std::vector<double>& notes, double each) {
    Wave w(samplesOf(each * double(notes.size()) + 0.3), 0.f);
    for (size_t n = 0; n < notes.size(); ++n) {
        Osc o;
        long start = long(samplesOf(each * double(n)));
        for (size_t i = 0; i < samplesOf(each + 0.3) && start + long(i) < long(w.size()); ++i) {
            double t = double(i) / kRate;
            w[size_t(start) + i] += float(o.sine(midiHz(notes[n])) * pluckEnv(t, 0.005, each + 0.3));
        }
    }
    return w;
}

}  // namespace

void addRouletteSoundJobs(std::vector<Job>& jobs, Output& out) {
    struct Effect {
        const char* name;
        Wave (*make)();
    };
    static const Effect effects[] = {
        {"Sounds/Roulette/SpinUp", [] { return ticks(2.5, 0.22, 0.05, 1800); }},
        {"Sounds/Roulette/Spin", [] { return ticks(2.0, 0.05, 0.05, 1800); }},
        {"Sounds/Roulette/SlowDown", [] { return ticks(3.0, 0.06, 0.35, 1600); }},
        {"Sounds/Roulette/SlotPop", [] { return tone({84}, 0.08); }},
        {"Sounds/Roulette/Stop", [] { return tone({72, 76, 79, 84}, 0.12); }},
        {"Sounds/Roulette/Ready", [] { return tone({79, 84}, 0.1); }},
        {"Sounds/Roulette/Press", [] { return tone({67}, 0.05); }},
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
