#pragma once
// Tells the player, once, that progress cannot be saved (the disk is full): a ribbon of a few
// plain words low on the screen for five seconds of game time, fading out over the last half
// second, from the first frame drawn after the store first refused a write. It takes no taps:
// the game plays on under it, and the store saves everything once it can.
#include <vector>

#include "platform/render/Overlay.h"

namespace engine {

class Engine;
class KeyStore;
struct Sprite;

class StoreNotice : public Overlay {
public:
    static constexpr double kSeconds = 5, kFade = 0.5;

    StoreNotice(const KeyStore& store, Engine& engine) : store_(store), engine_(engine) {}
    void AppendQuads(std::vector<DrawQuad>& out) override;

private:
    const KeyStore& store_;
    Engine& engine_;
    double shownAt_ = -1;  // engine time of the first frame that showed it
    const Sprite* ribbon_ = nullptr;
};

}  // namespace engine
