#pragma once
// Screenshots as PNG, encoded for speed rather than size: one fixed row filter and a low zlib
// level (a 720 x 1280 frame in a few milliseconds instead of a search over every filter at
// level 6).
#include <string>
#include <vector>

#include <SDL.h>

namespace engine {

// Appends the PNG of an RGBA32 surface to `out`; false with `error` set when it cannot.
bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error);

}  // namespace engine
