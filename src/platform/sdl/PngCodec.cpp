/*
 * Turns surfaces into PNG bytes in memory and PNG files into RGBA32 surfaces, passing SDL's or
 * SDL_image's error text back to the caller on failure.
 */
#include "platform/sdl/PngCodec.h"

#include <SDL_image.h>

namespace engine {

bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error) {
    // SDL_image writes through an SDL_RWops: this one appends to the buffer.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    rw->hidden.unknown.data1 = &out;
    // SDL counts whole items, not bytes: 8 items of size 4 append 32 bytes and return 8.
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* buffer = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer->insert(buffer->end(), bytes, bytes + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    // The 1 hands rw to SDL_image, which closes it through the function above, so it must not be
    // freed here. After a failure, bytes already appended stay in the buffer.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

SDL_Surface* DecodePng(const std::string& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // Either way the caller owns one surface: this one, or a converted copy once the original is
    // freed.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) error = SDL_GetError();
    return converted;
}

}  // namespace engine
