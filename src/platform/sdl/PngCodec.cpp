#include "platform/sdl/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace engine {
namespace {

// zlib level 1, rows unfiltered: measured on the menu's frame, the fastest of the levels,
// filters and strategies tried short of storing it raw (10 times the size), and the smallest
// of them as well (the game's flat colours compress well as they stand).
constexpr int kLevel = 1;
constexpr int kFilter = PNG_FILTER_NONE;

void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

}  // namespace

bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "not an RGBA32 surface";
        return false;
    }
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
    png_set_compression_level(png, kLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilter);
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

}  // namespace

SDL_Surface* DecodePng(const std::string& path, std::string& error) {
    ReadState state;
    state.file = std::fopen(path.c_str(), "rb");
    if (!state.file) {
        error = "cannot open the file";
        return nullptr;
    }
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

}  // namespace engine
