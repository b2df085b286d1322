// PNG writing with libpng: straight (not premultiplied) RGBA, no time chunk, and a lighter
// compression level than Cairo's writer, which spends half of a run in zlib otherwise.
#pragma once
#include <cairo.h>
#include <string>

namespace ag {

void writePngFile(cairo_surface_t* surface, const std::string& path);

}  // namespace ag
