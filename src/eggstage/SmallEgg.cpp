/*
 * Gives an egg its creature, derives its picture, tap count and coins from the rarity, and
 * animates it while closed. Choosing a creature or setting a rarity both end in the same refresh,
 * which reads the current tuning. Each fixed step either shakes the selected egg or waits out a
 * random delay and rocks it; both share one angle and direction.
 */
#include "eggstage/SmallEgg.h"


#include "creature/Zorblin.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "state/Tuning.h"

using namespace engine;

void SmallEgg::Bind(Fields& f) {
    f.Field("imageCommon", imageCommon);
    f.Field("imageMedium", imageMedium);
    f.Field("imageRare", imageRare);
    f.Field("imageMrare", imageMrare);
    f.Field("velocity", velocity);
}

void SmallEgg::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    zorblinClass = GetComponent<Zorblin>();
}

void SmallEgg::Start() {
    hourStart = Time::time();
    timeToMove = static_cast<float>(Random::Range(0, 12));
}

bool SmallEgg::Closed() const {
    // Looks the renderer up when asked before waking has cached it.
    auto* r = spRenderer ? spRenderer : GetComponent<SpriteRenderer>();
    return r && r->sortingLayerName == "Egg";
}

// The direction flips only after passing 10 degrees, so at speed 1.5 the swing peaks at 10.5 on
// either side.
void SmallEgg::Rock(float speed) {
    if (movingLeft) {
        angle += speed;
        if (angle > 10) movingLeft = false;
    } else {
        angle -= speed;
        if (angle < -10) movingLeft = true;
    }
    transform().SetEulerAngles({0, 0, angle});
}

void SmallEgg::FixedUpdate() {
    if (!Closed()) return;
    if (shakeSelected) {
        Rock(4 * velocity);
        return;
    }
    if (Time::time() - hourStart <= timeToMove || qtdMovs > 3) return;
    Rock(velocity);
    // The exact test works because steps of 1.5, and of 6 when shaking, return to precisely 0.
    // Each upright pass takes 14 steps at 1.5, so the fourth comes after 56 and the egg rests
    // upright until the next delay ends.
    if (angle == 0) qtdMovs += 1;
    if (qtdMovs > 3) ResetMovement();
}

void SmallEgg::ResetMovement() {
    timeToMove = static_cast<float>(Random::Range(1, 12));
    hourStart = Time::time();
    qtdMovs = 0;
}

void SmallEgg::ChooseZorblin(const std::string& numList) {
    // The stage's controller may wake before this egg does.
    if (!zorblinClass) Awake();
    if (!zorblinClass) return;
    zorblinClass->ChooseZorblin(0, numList);
    numZorblin = zorblinClass->numZorblin;
    typeEgg = zorblinClass->typeEgg;
    SetImageEgg();
}

void SmallEgg::SetTypeEgg(Eggs type) {
    typeEgg = type;
    SetImageEgg();
}

void SmallEgg::SetImageEgg() {
    if (!spRenderer) spRenderer = GetComponent<SpriteRenderer>();
    const Sprite* image = nullptr;
    const Tuning& t = Tuning::Current();
    int rarity = 0;
    switch (typeEgg) {
        case Eggs::common: rarity = 0, image = imageCommon; break;
        case Eggs::medium: rarity = 1, image = imageMedium; break;
        case Eggs::rare: rarity = 2, image = imageRare; break;
        case Eggs::mrare: rarity = 3, image = imageMrare; break;
        // Golden sets coins only; the tap count and sprite stay as they were.
        case Eggs::golden: qtdeCoins = t.goldenCoins; return;
        default: return;
    }
    qtdeClicksOpen = t.eggTaps[static_cast<std::size_t>(rarity)];
    qtdeCoins = t.eggCoins[static_cast<std::size_t>(rarity)];
    if (spRenderer) spRenderer->sprite = image;
}
