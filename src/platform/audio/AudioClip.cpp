#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

bool ReadWavInfo(const std::string& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;
    std::uint32_t rate = 0, blockAlign = 0, channels = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            channels = U16(fmt + 2);
            rate = U32(fmt + 4);
            blockAlign = U16(fmt + 12);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (rate == 0 || blockAlign == 0) return false;
            clip.sampleRate = static_cast<int>(rate);
            clip.channels = static_cast<int>(channels);
            clip.length = static_cast<float>(static_cast<double>(size / blockAlign) / rate);
            return true;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return false;
}

}  // namespace engine
