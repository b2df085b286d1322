/*
 * Turns a creature's rarity into the egg's picture, tap count and coin value, and rocks the closed
 * egg about its z axis. ChooseZorblin takes number and type from the Zorblin component, SetTypeEgg
 * imposes a type, and both end in SetImageEgg. FixedUpdate drives Rock either idly after a random
 * wait or four times as fast while shakeSelected is set; both ways share one angle.
 */
#include "eggstage/SmallEgg.h"

#include "creature/Zorblin.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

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

// Looks the renderer up itself while spRenderer is unset, so it also answers before Awake has run;
// an egg without a renderer counts as not closed.
bool SmallEgg::Closed() const {
    auto* r = spRenderer ? spRenderer : GetComponent<SpriteRenderer>();
    return r && r->sortingLayerName == "Egg";
}

void SmallEgg::Rock(float speed) {
    if (movingLeft) {
        angle += speed;
        // The turn comes one step past the limit: at speed 1.5 the angle climbs to 10.5, then
        // falls to -10.5.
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
    // Counts passes through upright, two per full swing. The angle must land exactly on 0, as
    // steps of 1.5 do; the fourth pass ends the bout with the egg upright.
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
    switch (typeEgg) {
        case Eggs::common: qtdeClicksOpen = 10, qtdeCoins = 1, image = imageCommon; break;
        case Eggs::medium: qtdeClicksOpen = 15, qtdeCoins = 2, image = imageMedium; break;
        case Eggs::rare: qtdeClicksOpen = 20, qtdeCoins = 3, image = imageRare; break;
        case Eggs::mrare: qtdeClicksOpen = 30, qtdeCoins = 4, image = imageMrare; break;
        // Golden sets only the coins; picture and tap count stay as they were.
        case Eggs::golden: qtdeCoins = 10; return;
        default: return;
    }
    if (spRenderer) spRenderer->sprite = image;
}
