#pragma once
// Things drawn over the scene that are not part of it, such as a full-screen ad or the ad
// banner. They draw after every sprite of the scene, in the order they were added, and see
// a press before the scene does: an overlay that takes it hides it from the game.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

class Engine;

class Overlay {
public:
    virtual ~Overlay() = default;
    // Adds this overlay's quads, in screen pixels, to the frame.
    virtual void AppendQuads(std::vector<DrawQuad>& out) = 0;
    // A press or release at a screen point; true when the overlay took it.
    virtual bool HandlePress(Vector2 /*screen*/) { return false; }
    virtual bool HandleRelease(Vector2 /*screen*/) { return false; }
};

// An upright quad over the screen pixels (x0, y0) to (x1, y1), y up, showing the whole picture.
DrawQuad ScreenQuad(float x0, float y0, float x1, float y1, const Sprite* sprite, const Color& tint);

namespace Overlays {
void Add(Overlay* overlay);
void Remove(Overlay* overlay);
const std::vector<Overlay*>& All();
// Offers a press (or release) to the overlays, topmost first.
bool OfferPress(Vector2 screen);
bool OfferRelease(Vector2 screen);
// A back end's press or release of the player: the press is noted as the player's tap, then
// each goes to the overlays and, when none takes it, to the game.
void PlayerPress(Engine& engine, Vector2 screen);
void PlayerRelease(Engine& engine, Vector2 screen);
}  // namespace Overlays

}  // namespace engine
