/*
 * Turns a name into a repeatable seed by hashing its bytes; salt 0 leaves that hash unchanged.
 */
#include "Rng.h"

namespace ag {

uint64_t hashName(std::string_view s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) { h ^= c; h *= 1099511628211ull; }
    return h;
}

Rng Rng::fromName(std::string_view name, uint64_t salt) { return Rng(hashName(name) ^ (salt * 0x2545F4914F6CDD1Dull)); }

}  // namespace ag
