#pragma once
// What a back end draws this frame: the camera's background colour and every visible sprite
// and particle as a tinted quad, already in drawing order (sorting layer, then order, then
// scene order) and already projected to screen pixels, then the overlays' quads over them
// all. Knows nothing of SDL.
//
// Screen pixels are the engine's: 720 x 1280, origin at the bottom left, y up. UVs have their
// origin at the top left of the picture, as image files and textures do.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Engine;
struct Sprite;

struct DrawQuad {
    const Sprite* sprite = nullptr;  // null: a soft round dot
    // The picture's bottom-left, bottom-right, top-right and top-left corners.
    Vector2 corners[4];
    Vector2 uvs[4];
    Color tint;
};

struct DrawFrame {
    Color background{0, 0, 0, 1};
    std::vector<DrawQuad> quads;
};

// The main camera's view of the world (the default camera when the scene has none).
struct View {
    Vector2 center;
    float halfHeight = 6.4f;
    static View Main();
    Vector2 ToScreen(const Vector3& world) const;
};

// Fills `out` (reusing its storage) with the current frame of the engine's scene; the engine
// must be the current one, whose main camera is used.
void BuildDrawFrame(Engine& engine, DrawFrame& out);

}  // namespace engine
