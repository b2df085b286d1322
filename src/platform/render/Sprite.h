#pragma once
// A picture loaded by resource path: its pixel size, pixels per world unit and pivot.
// The pixels themselves are the back end's business.
#include <string>

#include "platform/core/Math.h"

namespace engine {

struct Sprite {
    std::string path;  // resource path, e.g. "Sprites/Zorblins/Sliced/000025_07"
    std::string file;  // the PNG on disk
    int width = 0, height = 0;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left
    Vector2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace engine
