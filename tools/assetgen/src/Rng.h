// Small deterministic generator: every random choice of the asset generator is seeded from a
// creature number or an asset name, so a build draws the same pictures and sounds every time.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace ag {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) { next(); }
    static Rng fromName(std::string_view name, uint64_t salt = 0);

    uint64_t next() {  // splitmix64
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int irange(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }  // inclusive
    bool chance(double p) { return uniform() < p; }
    template <class T> const T& pick(const std::vector<T>& v) { return v[size_t(irange(0, int(v.size()) - 1))]; }

private:
    uint64_t state_;
};

uint64_t hashName(std::string_view s);

}  // namespace ag
