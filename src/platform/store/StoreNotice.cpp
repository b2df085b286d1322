/*
 * Watches the store's failure flag as quads are gathered, notes the engine time of the first
 * failure seen, and from then on emits a ribbon until its time is up.
 */
#include "platform/store/StoreNotice.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/store/KeyStore.h"

namespace engine {

void StoreNotice::AppendQuads(std::vector<DrawQuad>& out) {
    if (shownAt_ < 0) {
        if (!store_.SaveFailed()) return;
        shownAt_ = engine_.Now();
        Resources& res = engine_.Assets();
        // With no picture file ribbon_ stays null and nothing is drawn; shownAt_ is already set,
        // so the lookup is not repeated.
        if (!res.PictureFile("Sprites/Cues/NotSaved").empty()) ribbon_ = res.LoadSprite("Sprites/Cues/NotSaved");
    }
    const double shown = engine_.Now() - shownAt_;
    if (!ribbon_ || shown >= kSeconds) return;
    // Full strength until 4.5 s; at 4.75 s, (5 - 4.75) / 0.5 gives alpha 0.5.
    const Color tint{1, 1, 1, static_cast<float>(std::clamp((kSeconds - shown) / kFade, 0.0, 1.0))};
    // Centred, above the banner's strip and below the play area's buttons.
    const float w = static_cast<float>(ribbon_->width), h = static_cast<float>(ribbon_->height);
    const float x0 = (kScreenWidth - w) / 2, y0 = 170;
    out.push_back(ScreenQuad(x0, y0, x0 + w, y0 + h, ribbon_, tint));
}

}  // namespace engine
