/*
 * Keeps one process-wide list of overlay pointers and asks it for input from the back, so the
 * overlay added last gets the first say. A press or release that no overlay takes is queued in the
 * engine's input for the game. The list owns nothing, so an overlay has to be removed before it is
 * destroyed.
 */
#include "platform/render/Overlay.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace engine {

DrawQuad ScreenQuad(float x0, float y0, float x1, float y1, const Sprite* sprite, const Color& tint) {
    DrawQuad q;
    q.sprite = sprite;
    q.tint = tint;
    // Corners run counter-clockwise from the bottom left, and uvs pair with them by index, so both
    // orders must change together.
    q.corners[0] = {x0, y0};
    q.corners[1] = {x1, y0};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x0, y1};
    // Image v runs down the picture: its top edge is the quad's top.
    q.uvs[0] = {0, 1};
    q.uvs[1] = {1, 1};
    q.uvs[2] = {1, 0};
    q.uvs[3] = {0, 0};
    return q;
}

}  // namespace engine

namespace engine::Overlays {
namespace {
std::vector<Overlay*>& List() {
    static std::vector<Overlay*> list;
    return list;
}
}  // namespace

void Add(Overlay* overlay) {
    // Adding an overlay again keeps its old place; it does not move to the top.
    if (std::find(List().begin(), List().end(), overlay) == List().end()) List().push_back(overlay);
}

void Remove(Overlay* overlay) { List().erase(std::remove(List().begin(), List().end(), overlay), List().end()); }

const std::vector<Overlay*>& All() { return List(); }

bool OfferPress(Vector2 screen) {
    for (auto it = List().rbegin(); it != List().rend(); ++it)
        if ((*it)->HandlePress(screen)) return true;
    return false;
}

bool OfferRelease(Vector2 screen) {
    for (auto it = List().rbegin(); it != List().rend(); ++it)
        if ((*it)->HandleRelease(screen)) return true;
    return false;
}

void PlayerPress(Engine& engine, Vector2 screen) {
    // Noted before the offer, so a press that an overlay takes still counts as a tap.
    engine.Input().NotePress(engine.LoopTime());
    if (!OfferPress(screen)) engine.Input().QueuePress(screen);
}

void PlayerRelease(Engine& engine, Vector2 screen) {
    if (!OfferRelease(screen)) engine.Input().QueueRelease(screen);
}

}  // namespace engine::Overlays
