#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint64_t U64(const unsigned char* p) { return U32(p) | (std::uint64_t(U32(p + 4)) << 32); }

// An Ogg page starts with "OggS", version 0, a flags byte, the granule position (8 bytes),
// serial, sequence, CRC (4 bytes each), the segment count and the segment sizes.
constexpr std::size_t kOggPageHead = 27;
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

bool ReadOggInfo(const std::string& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    // The first page holds the identification packet alone: 0x01 "vorbis", the version,
    // the channel count and the sample rate.
    unsigned char head[kOggPageHead + 255];
    if (!in.read(reinterpret_cast<char*>(head), kOggPageHead)) return false;
    if (std::memcmp(head, "OggS", 4) != 0 || head[4] != 0) return false;
    const std::size_t segments = head[26];
    if (!in.read(reinterpret_cast<char*>(head + kOggPageHead), static_cast<std::streamsize>(segments))) return false;
    unsigned char ident[16];
    if (segments == 0 || head[kOggPageHead] < sizeof ident || !in.read(reinterpret_cast<char*>(ident), sizeof ident))
        return false;
    if (ident[0] != 1 || std::memcmp(ident + 1, "vorbis", 6) != 0) return false;
    const std::uint32_t channels = ident[11], rate = U32(ident + 12);
    if (channels == 0 || rate == 0) return false;
    const std::uint32_t serial = U32(head + 14);

    // The last page of the stream, the one that ends the file, carries the number of samples in
    // its granule position.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const std::streamoff tail = std::min<std::streamoff>(size, 65536 + 512);
    std::vector<unsigned char> end(static_cast<std::size_t>(tail));
    in.seekg(size - tail);
    if (!in.read(reinterpret_cast<char*>(end.data()), tail)) return false;
    for (std::size_t i = end.size() >= kOggPageHead ? end.size() - kOggPageHead + 1 : 0; i-- > 0;) {
        const unsigned char* p = end.data() + i;
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0 || U32(p + 14) != serial) continue;
        std::size_t length = kOggPageHead + p[26];
        if (i + length > end.size()) continue;
        for (std::size_t k = 0; k < p[26]; ++k) length += p[kOggPageHead + k];
        if (i + length != end.size()) continue;  // "OggS" inside the sound's data
        const std::uint64_t samples = U64(p + 6);
        if (samples == ~std::uint64_t(0)) continue;  // a page that ends no packet
        clip.sampleRate = static_cast<int>(rate);
        clip.channels = static_cast<int>(channels);
        clip.length = static_cast<float>(static_cast<double>(samples) / rate);
        return true;
    }
    return false;
}

bool ReadSoundInfo(const std::string& file, AudioClip& clip) {
    return ReadWavInfo(file, clip) || ReadOggInfo(file, clip);
}

}  // namespace engine
