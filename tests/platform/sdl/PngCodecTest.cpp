// The game's PNG files: every kind SDL_image writes decodes to its pixels as RGBA32, a
// screenshot comes back as it was drawn, and a damaged file fails.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/PngCodec.h"
#include "SdlTestAssets.h"

using namespace engine;

namespace {

// Pixels of an RGBA32 copy of any surface, row by row.
std::vector<Uint8> Pixels(SDL_Surface* s) {
    // Both sides of a comparison pass through this conversion, so surfaces of different formats
    // can be compared. The copy is freed here; the caller keeps its own surface.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Uint8> out;
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        // Only the pixels of each row are taken: the pitch may be longer than w * 4, and the
        // padding has no defined content.
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

// Makes a picture whose neighbouring pixels differ, so a shifted or swapped row shows. The caller
// frees it.
SDL_Surface* Pattern(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, SDL_BITSPERPIXEL(format), format);
    if (s->format->palette) {
        SDL_Color colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {250, 240, 10, 255}};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 4);
    }
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Red peaks at 36 * 7 = 252 and green at 20 * 11 = 220, while blue wraps (720 becomes
            // 208). Alpha runs from 255 down to 147.
            const Uint8 r = static_cast<Uint8>(x * 7), g = static_cast<Uint8>(y * 11), b = static_cast<Uint8>(x * y);
            const Uint32 p = s->format->palette ? static_cast<Uint32>((x + y) % 4)
                                                : SDL_MapRGBA(s->format, r, g, b, static_cast<Uint8>(255 - x * 3));
            Uint8* at = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            // A 3-byte pixel need not sit on a Uint32 boundary, and writing four bytes would spill
            // into the next one, so exactly BytesPerPixel bytes are copied.
            std::memcpy(at, &p, s->format->BytesPerPixel);
        }
    return s;
}

TEST(PngCodecTest, DecodesWhatSdlImageReads) {
    SdlTestAssets assets;
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8}) {
        SDL_Surface* s = Pattern(format);
        const std::string file = assets.Path(std::string(SDL_GetPixelFormatName(format)) + ".png");
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        std::string error;
        SDL_Surface* ours = DecodePng(file, error);
        ASSERT_NE(ours, nullptr) << SDL_GetPixelFormatName(format) << ": " << error;
        EXPECT_EQ(ours->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
        // SDL_image may return another format than RGBA32, so the two are compared through Pixels
        // and not byte for byte.
        SDL_Surface* theirs = IMG_Load(file.c_str());
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(Pixels(ours), Pixels(theirs)) << SDL_GetPixelFormatName(format);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }
}

TEST(PngCodecTest, AnEncodedFrameDecodesToTheSamePixels) {
    SdlTestAssets assets;
    SDL_Surface* s = Pattern(SDL_PIXELFORMAT_RGBA32);
    std::vector<unsigned char> png;
    std::string error;
    ASSERT_TRUE(EncodePng(s, png, error)) << error;
    const std::string file = assets.Path("frame.png");
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before DecodePng opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    SDL_Surface* back = DecodePng(file, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(Pixels(back), Pixels(s));
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
}

TEST(PngCodecTest, ADamagedOrMissingFileFails) {
    SdlTestAssets assets;
    SDL_Surface* s = Pattern(SDL_PIXELFORMAT_RGBA32);
    const std::string good = assets.Path("good.png");
    ASSERT_EQ(IMG_SavePNG(s, good.c_str()), 0);
    SDL_FreeSurface(s);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The chunk's type name marks where pixel data begins; the signature and header before it stay
    // intact in the first two damaged files.
    const std::size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flipped = bytes;
    // XOR with a non-zero value is certain to change the byte, so the chunk's checksum no longer
    // matches its data.
    flipped[data + 20] = static_cast<char>(flipped[data + 20] ^ 0x5a);  // inside the pixel data
    // The cut keeps the type name and 26 bytes after it, so the file starts as a valid PNG and
    // runs out inside the pixel data.
    const Case cases[] = {
        {"cut short", bytes.substr(0, data + 30)}, {"a byte changed", flipped}, {"not a PNG", "GIF89a..."}};
    for (const Case& c : cases) {
        const std::string file = assets.Path(std::string(c.name) + ".png");
        std::ofstream(file, std::ios::binary) << c.bytes;
        // Fresh for each case, so a message left from the previous one cannot pass for this one's.
        std::string error;
        SDL_Surface* got = DecodePng(file, error);
        EXPECT_EQ(got, nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        if (got) SDL_FreeSurface(got);
    }
    std::string error;
    EXPECT_EQ(DecodePng(assets.Path("missing.png"), error), nullptr);
}

}  // namespace
