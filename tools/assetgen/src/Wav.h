// 16-bit PCM mono WAV encoding.
#pragma once
#include <cstdint>
#include <vector>

namespace ag {

// Samples are floats in [-1, 1]; values beyond are clamped (callers normalise first).
std::vector<uint8_t> encodeWav16(const std::vector<float>& samples, int sampleRate);

}  // namespace ag
