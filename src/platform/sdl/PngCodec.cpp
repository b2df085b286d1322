#include "platform/sdl/PngCodec.h"

#include <png.h>
#include <sched.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef ZT_HAVE_LIBDEFLATE
#include <libdeflate.h>

#include "platform/sdl/FastDeflate.h"
#endif

#include "platform/core/Threads.h"

namespace engine {
namespace {

#ifndef ZT_HAVE_LIBDEFLATE
// Level 1, rows unfiltered: measured on the menu's frame, the fastest of the levels, filters
// and strategies tried short of storing it raw (10 times the size), and the smallest of them
// as well (the game's flat colours compress well as they stand).
constexpr int kFastLevel = 1;
constexpr int kFastFilters = PNG_FILTER_NONE;
#endif

void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

bool EncodeWithLibpng(SDL_Surface* surface, int level, int filters, std::vector<unsigned char>& out,
                      std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        error = "out of memory";
        return false;
    }
    // libpng reports its failures by long jump: nothing with a destructor lives past here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng could not encode the picture";
        return false;
    }
    out.reserve(out.size() + static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_compression_level(png, level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    for (int y = 0; y < surface->h; ++y)
        png_write_row(png, static_cast<png_bytep>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    if (locked) SDL_UnlockSurface(surface);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

#ifdef ZT_HAVE_LIBDEFLATE
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.insert(out.end(), b, b + 4);
}

void PutChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutU32(out, static_cast<std::uint32_t>(libdeflate_crc32(0, out.data() + start, size + 4)));
}

// The rows straight from the surface, compressed side by side (FastDeflate.h): on the menu's
// frame in half of libdeflate's level-1 time (with the copy of the rows it needs) on one
// processor, less on several; 16 % larger.
// (The frame keeps its alpha: SDL's blending leaves some pixels at 251 to 254.)
bool EncodeInStrips(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error) {
    const std::size_t w = static_cast<std::size_t>(surface->w), h = static_cast<std::size_t>(surface->h);
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const std::vector<std::uint8_t> packed = DeflateRows(static_cast<const std::uint8_t*>(surface->pixels),
                                                         static_cast<std::size_t>(surface->pitch), w * 4, h, 4,
                                                         UsableProcessors(4));
    if (locked) SDL_UnlockSurface(surface);
    const std::size_t size = packed.size();
    if (size == 0) {
        error = "cannot compress the picture";
        return false;
    }

    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.reserve(out.size() + size + 64);
    out.insert(out.end(), kSignature, kSignature + 8);
    std::vector<unsigned char> header;
    PutU32(header, static_cast<std::uint32_t>(w));
    PutU32(header, static_cast<std::uint32_t>(h));
    const unsigned char rest[5] = {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, standard filters, not interlaced
    header.insert(header.end(), rest, rest + 5);
    PutChunk(out, "IHDR", header.data(), header.size());
    PutChunk(out, "IDAT", packed.data(), size);
    PutChunk(out, "IEND", nullptr, 0);
    return true;
}
#endif

}  // namespace

bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "not an RGBA32 surface";
        return false;
    }
#ifdef ZT_HAVE_LIBDEFLATE
    return EncodeInStrips(surface, out, error);
#else
    return EncodeWithLibpng(surface, kFastLevel, kFastFilters, out, error);
#endif
}

bool EncodeSmallPng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "not an RGBA32 surface";
        return false;
    }
    return EncodeWithLibpng(surface, 9, PNG_ALL_FILTERS, out, error);
}

namespace {

// Everything that must outlive a long jump out of libpng.
struct ReadState {
    std::FILE* file = nullptr;
    SDL_Surface* surface = nullptr;
    std::vector<png_bytep> rows;
    char message[200] = "";
};

void ReadError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

void ReadWarning(png_structp, png_const_charp) {}

#ifdef ZT_HAVE_LIBDEFLATE
std::uint32_t U32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

unsigned char Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the row filters of 8-bit RGBA rows in place: the rows of `stride + 1` bytes (filter
// type first) become rows of `stride` bytes from the start of the buffer. Each row lands
// below where it was read, so nothing is overwritten before it is read.
bool Unfilter(unsigned char* buffer, std::size_t stride, std::size_t h) {
    for (std::size_t y = 0; y < h; ++y) {
        const unsigned char* in = buffer + y * (stride + 1);
        const unsigned char type = *in++;
        unsigned char* out = buffer + y * stride;
        const unsigned char* prev = y > 0 ? out - stride : nullptr;
        switch (type) {
        case 0:
            std::memmove(out, in, stride);
            break;
        case 1:
            for (std::size_t x = 0; x < stride; ++x)
                out[x] = static_cast<unsigned char>(in[x] + (x >= 4 ? out[x - 4] : 0));
            break;
        case 2:
            for (std::size_t x = 0; x < stride; ++x) out[x] = static_cast<unsigned char>(in[x] + (prev ? prev[x] : 0));
            break;
        case 3:
            for (std::size_t x = 0; x < stride; ++x) {
                const int a = x >= 4 ? out[x - 4] : 0, b = prev ? prev[x] : 0;
                out[x] = static_cast<unsigned char>(in[x] + (a + b) / 2);
            }
            break;
        case 4:
            for (std::size_t x = 0; x < stride; ++x) {
                const int a = x >= 4 ? out[x - 4] : 0, b = prev ? prev[x] : 0, c = prev && x >= 4 ? prev[x - 4] : 0;
                out[x] = static_cast<unsigned char>(in[x] + Paeth(a, b, c));
            }
            break;
        default:
            return false;
        }
    }
    return true;
}

// The files the generator writes (8-bit RGBA, not interlaced, sound CRCs) decoded with
// libdeflate, which inflates in a third of zlib's time, straight into the surface's memory.
// Null for anything else, damaged files included: libpng then decodes it or says why not.
SDL_Surface* DecodeWithLibdeflate(std::FILE* file) {
    std::vector<unsigned char> bytes;
    if (std::fseek(file, 0, SEEK_END) != 0) return nullptr;
    const long length = std::ftell(file);
    if (length < 8 + 25 + 12 || std::fseek(file, 0, SEEK_SET) != 0) return nullptr;
    bytes.resize(static_cast<std::size_t>(length));
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return nullptr;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(bytes.data(), kSignature, 8) != 0) return nullptr;

    std::uint32_t w = 0, h = 0;
    std::vector<unsigned char> joined;  // the IDAT chunks' data, when there is more than one
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        if (bytes.size() - at < 12) return nullptr;
        const std::size_t size = U32(&bytes[at]);
        if (size > bytes.size() - at - 12) return nullptr;
        const unsigned char* type = &bytes[at + 4];
        const unsigned char* body = type + 4;
        if (libdeflate_crc32(0, type, size + 4) != U32(body + size)) return nullptr;
        const bool first = at == 8;
        if (first != (std::memcmp(type, "IHDR", 4) == 0)) return nullptr;
        if (first) {
            // 8 bits, RGBA, deflate, the standard filters, not interlaced.
            if (size != 13 || body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 || body[12] != 0)
                return nullptr;
            w = U32(body);
            h = U32(body + 4);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!data) {
                data = body;
                dataSize = size;
            } else {
                if (joined.empty()) joined.assign(data, data + dataSize);
                joined.insert(joined.end(), body, body + size);
            }
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            return nullptr;  // another critical chunk: libpng's business
        }
        at += size + 12;
    }
    if (!joined.empty()) {
        data = joined.data();
        dataSize = joined.size();
    }
    constexpr std::uint32_t kMaxSide = 16384;
    if (!data || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return nullptr;

    const std::size_t stride = std::size_t(w) * 4, rawSize = (stride + 1) * h;
    // Inflated into the pixels' own memory, a byte more per row, then filtered down in place.
    auto* pixels = static_cast<unsigned char*>(SDL_SIMDAlloc(rawSize));
    if (!pixels) return nullptr;
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    std::size_t got = 0;
    const bool inflated = inflater && libdeflate_zlib_decompress(inflater, data, dataSize, pixels, rawSize, &got) ==
                                          LIBDEFLATE_SUCCESS && got == rawSize;
    if (inflater) libdeflate_free_decompressor(inflater);
    SDL_Surface* surface = inflated && Unfilter(pixels, stride, h)
        ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(w), static_cast<int>(h), 32,
                                             static_cast<int>(stride), SDL_PIXELFORMAT_RGBA32)
        : nullptr;
    if (!surface) {
        SDL_SIMDFree(pixels);
        return nullptr;
    }
    // The surface owns its pixels as one SDL made itself would: freed with it, by SDL_SIMDFree.
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    surface->flags |= SDL_SIMD_ALIGNED;
    return surface;
}
#endif

}  // namespace

SDL_Surface* DecodePng(const std::string& path, std::string& error) {
    ReadState state;
    state.file = std::fopen(path.c_str(), "rb");
    if (!state.file) {
        error = "cannot open the file";
        return nullptr;
    }
#ifdef ZT_HAVE_LIBDEFLATE
    if (SDL_Surface* fast = DecodeWithLibdeflate(state.file)) {
        std::fclose(state.file);
        return fast;
    }
    std::rewind(state.file);
#endif
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, ReadError, ReadWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(state.file);
        error = "out of memory";
        return nullptr;
    }
    // Failures long-jump here; only `state` (plain data) carries anything across.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(state.file);
        if (state.surface) SDL_FreeSurface(state.surface);
        error = state.message[0] ? state.message : "not a readable PNG";
        return nullptr;
    }
    png_init_io(png, state.file);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const int colour = png_get_color_type(png, info);
    // Whatever the file holds becomes 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "unexpected row layout");
    state.surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_RGBA32);
    if (!state.surface) png_error(png, "out of memory");
    state.rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        state.rows[y] = static_cast<png_bytep>(state.surface->pixels) + static_cast<std::ptrdiff_t>(y) * state.surface->pitch;
    png_read_image(png, state.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(state.file);
    return state.surface;
}

int UsableProcessors(int cap) {
    if (!kThreads) return 1;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::clamp(CPU_COUNT(&set), 1, cap);
#else
    (void)cap;
#endif
    return 1;
}

}  // namespace engine
