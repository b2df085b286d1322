#pragma once
// Screenshots as PNG, encoded for speed rather than size: no row filter search and a low zlib
// level, instead of SDL_image's search over every filter at level 6.
#include <string>
#include <vector>

#include <SDL.h>

namespace engine {

// Appends the PNG of an RGBA32 surface to `out`; false with `error` set when it cannot.
bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error);

}  // namespace engine
