#include "platform/render/Overlay.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace engine::Overlays {
namespace {
std::vector<Overlay*>& List() {
    static std::vector<Overlay*> list;
    return list;
}
}  // namespace

void Add(Overlay* overlay) {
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
    engine.Input().NotePress(engine.LoopTime());
    if (!OfferPress(screen)) engine.Input().QueuePress(screen);
}

void PlayerRelease(Engine& engine, Vector2 screen) {
    if (!OfferRelease(screen)) engine.Input().QueueRelease(screen);
}

}  // namespace engine::Overlays
