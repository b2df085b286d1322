#pragma once
// How the local ad network's ads look and take taps: a full-screen panel with a close button in
// the top right corner (for a rewarded video, a bar of the time played and the close button
// once it has played), and a banner strip across the bottom of the window.
//
// A house ad's pictures are "Sprites/Ads/House/<product>/FullScreen" (for the interstitial and
// the video alike) and ".../Banner"; any other ad's "Sprites/Ads/Interstitial",
// "Sprites/Ads/Rewarded" and "Sprites/Ads/Banner". Then "Sprites/Ads/Close" and, in the close
// button's place during a video's countdown,
// "Sprites/Ads/Countdown1" ... "Countdown5" when they exist; otherwise plain coloured shapes
// stand in (and the countdown shows only as the bar).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Overlay.h"

namespace engine {

class Resources;
struct Sprite;

// What is on screen, as the network tells it.
struct AdScreen {
    enum class Kind { None, Interstitial, Rewarded };
    Kind fullScreen = Kind::None;
    bool banner = false;
    bool closeButton = false;
    float played = 0;  // 0 to 1 of the rewarded video
    int countdown = 0;  // whole seconds left before a video's close button appears
    std::string fullScreenAd, bannerAd;  // what the ads on show advertise (a product's name)
};

// What a press on the overlay lands on.
enum class AdTarget { None, Close, FullScreen, Banner };

struct ScreenRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    Vector2 Center() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

class LocalAdOverlay : public Overlay {
public:
    // The network says what is on screen and judges each press and release on its ads.
    struct Actions {
        std::function<AdScreen()> screen;
        std::function<void(AdTarget)> press, release;
    };
    explicit LocalAdOverlay(Actions actions) : actions_(std::move(actions)) {}

    void AppendQuads(std::vector<DrawQuad>& out) override;
    bool HandlePress(Vector2 screen) override;
    bool HandleRelease(Vector2 screen) override;
    // The pictures belong to one engine's resources: forget them when the engine changes.
    void ForgetPictures();
    static AdTarget TargetAt(const AdScreen& screen, Vector2 point);

    // Where things are, in screen pixels.
    static ScreenRect CloseButton();  // what is drawn
    static ScreenRect CloseTarget();  // what takes the tap: the button with room for a finger
    static ScreenRect BannerStrip();  // the standard 320 x 50 banner across the width, 720 x 112
    static ScreenRect FullScreenRect();

private:
    struct Pictures {
        bool looked = false;
        const Sprite* interstitial = nullptr;
        const Sprite* rewarded = nullptr;
        const Sprite* banner = nullptr;
        const Sprite* close = nullptr;
        std::array<const Sprite*, 5> countdown{};  // 1 to 5 seconds
        const Sprite* solid = nullptr;  // a plain white picture for the shapes; null: soft dots
    };
    const Pictures& Look();
    // A house ad's own picture of that kind, else the general one.
    const Sprite* AdPicture(const std::string& product, const char* kind, const Sprite* general);

    Actions actions_;
    Pictures pictures_;
    std::map<std::string, const Sprite*> housePictures_;
    bool pressTaken_ = false;
};

}  // namespace engine
