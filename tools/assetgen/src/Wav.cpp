/*
 * Builds a whole WAV file in memory: small helpers append tags and little-endian numbers byte by
 * byte, whatever the host's byte order, first for the 44-byte header and then for the samples.
 */
#include "Wav.h"

#include <cmath>
#include <cstring>

namespace ag {

namespace {
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void putTag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
}
}  // namespace

std::vector<uint8_t> encodeWav16(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, uint32_t(sampleRate));
    put32(b, uint32_t(sampleRate * 2));
    put16(b, 2);
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    for (float s : samples) {
        float c = s < -1.f ? -1.f : (s > 1.f ? 1.f : s);
        // Full scale is 32767 both ways, so -1 becomes -32767.
        put16(b, uint16_t(int16_t(std::lrint(c * 32767.f))));
    }
    return b;
}

}  // namespace ag
