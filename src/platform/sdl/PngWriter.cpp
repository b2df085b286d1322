#include "platform/sdl/PngWriter.h"

#include <png.h>

#include <csetjmp>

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

}  // namespace engine
