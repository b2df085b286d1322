/*
 * Draws the ad on screen as a list of quads and decides which part of it a touch lands on. Drawing
 * and touch handling each take a fresh snapshot from `actions_.screen()`, so no ad state is kept
 * here; taps go back through `actions_.press` and `actions_.release`. The state held between calls
 * is the cached sprite pointers and whether the last press was taken. Drawing and hit testing
 * share the same rectangles, so moving one moves both.
 */
#include "platform/ads/LocalAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {

// The back, card and mark colours are used only where a picture is missing; the bar's colours are
// used for every rewarded video.
const Color kInterstitialBack{0.16f, 0.12f, 0.30f}, kInterstitialCard{0.98f, 0.72f, 0.22f};
const Color kRewardedBack{0.06f, 0.22f, 0.28f}, kRewardedCard{0.32f, 0.82f, 0.70f};
const Color kBarBack{0.05f, 0.05f, 0.08f, 0.85f}, kBarFill{1.0f, 0.86f, 0.30f};
const Color kBannerBack{0.96f, 0.96f, 0.99f}, kBannerMark{0.22f, 0.50f, 0.92f};
const Color kCloseBack{0.12f, 0.12f, 0.14f, 0.9f}, kCloseCross{1, 1, 1};

constexpr ScreenRect kCard{90, 340, 630, 940};
constexpr ScreenRect kBar{40, 72, 680, 96};
constexpr ScreenRect kBannerMarkRect{12, 12, 100, 100};
constexpr float kFingerRoom = 16;

DrawQuad Quad(const ScreenRect& r, const Sprite* sprite, const Color& tint) {
    return ScreenQuad(r.x0, r.y0, r.x1, r.y1, sprite, tint);
}

// A bar turned by `degrees` about its centre: half of the close button's cross.
DrawQuad Bar(Vector2 center, float halfLength, float halfWidth, float degrees, const Sprite* sprite, const Color& tint) {
    // The empty rectangle is only a start for sprite and tint: the loop overwrites all four
    // corners. At 90 degrees, for example, the corner (-halfLength, -halfWidth) lands at
    // (halfWidth, -halfLength) from the centre.
    DrawQuad q = Quad({}, sprite, tint);
    const float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    const Vector2 local[4] = {{-halfLength, -halfWidth}, {halfLength, -halfWidth}, {halfLength, halfWidth}, {-halfLength, halfWidth}};
    for (int i = 0; i < 4; ++i)
        q.corners[i] = {center.x + local[i].x * c - local[i].y * s, center.y + local[i].x * s + local[i].y * c};
    return q;
}

const Sprite* Picture(Resources& res, const std::string& path) {
    // Looked up first, so that a picture the art has not drawn yet is not reported as missing.
    return res.PictureFile(path).empty() ? nullptr : res.LoadSprite(path);
}

}  // namespace

ScreenRect LocalAdOverlay::CloseButton() { return {600, 1160, 696, 1256}; }

// Larger than the drawn button by kFingerRoom on each side: 96 pixels square becomes 128, from
// (584, 1144) to (712, 1272).
ScreenRect LocalAdOverlay::CloseTarget() {
    ScreenRect r = CloseButton();
    return {r.x0 - kFingerRoom, r.y0 - kFingerRoom, r.x1 + kFingerRoom, r.y1 + kFingerRoom};
}

// 320 x 50 scaled to the width is 112.5 px high; the art is 112, pixel for pixel.
ScreenRect LocalAdOverlay::BannerStrip() { return {0, 0, kScreenWidth, 112}; }

ScreenRect LocalAdOverlay::FullScreenRect() { return {0, 0, kScreenWidth, kScreenHeight}; }

// The caches hold plain pointers from one engine's assets and do not notice a change of engine, so
// they must be emptied before drawing under another. Clearing `looked` makes the next draw look
// everything up again.
void LocalAdOverlay::ForgetPictures() {
    pictures_ = {};
    housePictures_.clear();
}

const Sprite* LocalAdOverlay::AdPicture(const std::string& product, const char* kind, const Sprite* general) {
    if (product.empty() || !Engine::HasCurrent()) return general;
    const std::string path = "Sprites/Ads/House/" + product + "/" + kind;
    auto it = housePictures_.find(path);
    // A null result is stored too, so a product without its own picture is looked up once and not
    // on every draw.
    if (it == housePictures_.end()) it = housePictures_.emplace(path, Picture(Engine::Current().Assets(), path)).first;
    return it->second ? it->second : general;
}

// Without an engine `looked` stays false, so the lookup is tried again on a later draw.
const LocalAdOverlay::Pictures& LocalAdOverlay::Look() {
    if (pictures_.looked || !Engine::HasCurrent()) return pictures_;
    Resources& res = Engine::Current().Assets();
    pictures_.looked = true;
    pictures_.interstitial = Picture(res, "Sprites/Ads/Interstitial");
    pictures_.rewarded = Picture(res, "Sprites/Ads/Rewarded");
    pictures_.banner = Picture(res, "Sprites/Ads/Banner");
    pictures_.close = Picture(res, "Sprites/Ads/Close");
    for (std::size_t i = 0; i < pictures_.countdown.size(); ++i)
        pictures_.countdown[i] = Picture(res, "Sprites/Ads/Countdown" + std::to_string(i + 1));
    pictures_.solid = Picture(res, "Sprites/UI/PanelWhite");
    return pictures_;
}

void LocalAdOverlay::AppendQuads(std::vector<DrawQuad>& out) {
    const AdScreen s = actions_.screen();
    if (s.fullScreen == AdScreen::Kind::None && !s.banner) return;
    // The reference stays good through the AdPicture calls below, which change only
    // housePictures_.
    const Pictures& p = Look();
    if (s.fullScreen == AdScreen::Kind::None) {
        if (const Sprite* banner = AdPicture(s.bannerAd, "Banner", p.banner)) {
            out.push_back(Quad(BannerStrip(), banner, {}));
        } else {
            out.push_back(Quad(BannerStrip(), p.solid, kBannerBack));
            out.push_back(Quad(kBannerMarkRect, p.solid, kBannerMark));
        }
        return;
    }
    // The full-screen ad covers the banner too.
    const bool rewarded = s.fullScreen == AdScreen::Kind::Rewarded;
    if (const Sprite* panel = AdPicture(s.fullScreenAd, "FullScreen", rewarded ? p.rewarded : p.interstitial)) {
        out.push_back(Quad(FullScreenRect(), panel, {}));
    } else {
        out.push_back(Quad(FullScreenRect(), p.solid, rewarded ? kRewardedBack : kInterstitialBack));
        out.push_back(Quad(kCard, p.solid, rewarded ? kRewardedCard : kInterstitialCard));
    }
    if (rewarded) {
        out.push_back(Quad(kBar, p.solid, kBarBack));
        ScreenRect fill = kBar;
        // `played` is a fraction: 0.5 ends the fill at 40 + 640 * 0.5 = 360. The clamp keeps it
        // inside the bar.
        fill.x1 = kBar.x0 + (kBar.x1 - kBar.x0) * Mathf::Clamp01(s.played);
        if (fill.x1 > fill.x0) out.push_back(Quad(fill, p.solid, kBarFill));
    }
    const ScreenRect button = CloseButton();
    if (!s.closeButton) {
        if (s.countdown >= 1) {
            // Pictures are numbered from 1 and the array from 0: a countdown of 3 takes index 2,
            // and anything above 5 shows the 5. Below 1 nothing is drawn.
            const std::size_t i = static_cast<std::size_t>(std::min<int>(s.countdown, 5)) - 1;
            if (p.countdown[i]) out.push_back(Quad(button, p.countdown[i], {}));
        }
        return;
    }
    if (p.close) {
        out.push_back(Quad(button, p.close, {}));
    } else {
        out.push_back(Quad(button, p.solid, kCloseBack));
        const float half = (button.x1 - button.x0) * 0.32f;
        out.push_back(Bar(button.Center(), half, 5, 45, p.solid, kCloseCross));
        out.push_back(Bar(button.Center(), half, 5, -45, p.solid, kCloseCross));
    }
}

// Close is reported even while the countdown stands in the button's place; what such a tap does is
// left to the receiver.
AdTarget LocalAdOverlay::TargetAt(const AdScreen& s, Vector2 point) {
    // A full-screen ad covers the whole window: every press is its own.
    if (s.fullScreen != AdScreen::Kind::None) return CloseTarget().Contains(point) ? AdTarget::Close : AdTarget::FullScreen;
    if (s.banner && BannerStrip().Contains(point)) return AdTarget::Banner;
    return AdTarget::None;
}

bool LocalAdOverlay::HandlePress(Vector2 point) {
    const AdTarget target = TargetAt(actions_.screen(), point);
    pressTaken_ = target != AdTarget::None;
    if (pressTaken_) actions_.press(target);
    return pressTaken_;
}

// A release is the ad's only when its press was: a touch that began on the game ends there.
bool LocalAdOverlay::HandleRelease(Vector2 point) {
    if (!pressTaken_) return false;
    pressTaken_ = false;
    // The target is worked out afresh, so it can differ from the press's, or be None after a drag
    // off the banner or once the ad has gone. The release still counts as taken.
    actions_.release(TargetAt(actions_.screen(), point));
    return true;
}

}  // namespace engine
