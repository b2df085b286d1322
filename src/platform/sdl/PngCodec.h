#pragma once
// PNG files, read and written by SDL_image (through libpng on Debian), the library that loads
// every other picture of the game as well.
#include <string>
#include <vector>

#include <SDL.h>

namespace engine {

// Appends the PNG of a surface to `out`; false with `error` set when it cannot.
bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error);
// The picture in a file as a new RGBA32 surface; null with `error` set when the file cannot
// be read or is not a sound picture.
SDL_Surface* DecodePng(const std::string& file, std::string& error);

}  // namespace engine
