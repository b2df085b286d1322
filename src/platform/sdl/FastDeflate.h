#pragma once
// A zlib stream of a picture's rows for a PNG, each row unfiltered (a 0 byte, then its
// bytes), made for the game's frames: flat colours, soft gradients and repeated rows. It looks
// for a match only one pixel back and one row up, which finds nearly every repeat such a frame
// has, and codes each strip of rows as one block with Huffman codes of its own. The strips are
// compressed side by side and are the same whatever the number of threads, so the bytes are.
// On the menu's 720 x 1280 frame: 327 KB (libdeflate's level 1: 282 KB) in about half of
// libdeflate's time on one processor, less again on four.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// `rows` rows of `rowBytes` bytes, `pitch` bytes apart from `pixels`; `bytesPerPixel` is the
// distance of the one-pixel-back match. Uses up to `threads` threads.
std::vector<std::uint8_t> DeflateRows(const std::uint8_t* pixels, std::size_t pitch, std::size_t rowBytes,
                                      std::size_t rows, std::size_t bytesPerPixel, int threads);

}  // namespace engine
