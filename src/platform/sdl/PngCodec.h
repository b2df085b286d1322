#pragma once
// PNG for the game's own needs, quicker than SDL_image's general code. Screenshots are encoded
// for speed rather than size: rows unfiltered, compressed on several processors by code made
// for the game's frames (FastDeflate.h), instead of a search over every filter at level 6. The generator's files (8-bit RGBA) are inflated by libdeflate
// straight into the surface; other files go through libpng, without zlib's Adler-32 sum of the
// pixel data (a good part of its time), which the CRC of every chunk makes redundant: a damaged
// file still fails.
#include <string>
#include <vector>

#include <SDL.h>

namespace engine {

// Appends the PNG of an RGBA32 surface to `out`; false with `error` set when it cannot.
bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error);
// The same, as small as libpng makes it (every filter, level 9): for pictures kept in the
// repository, where size counts and time does not.
bool EncodeSmallPng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error);
// The picture in a file as a new RGBA32 surface, any PNG colour type or depth; null with
// `error` set when the file cannot be read or is not a sound PNG.
SDL_Surface* DecodePng(const std::string& file, std::string& error);

// The processors this process may run on (as taskset leaves them), at most `cap`: the
// pictures' decoding and encoding share them out.
int UsableProcessors(int cap);

}  // namespace engine
