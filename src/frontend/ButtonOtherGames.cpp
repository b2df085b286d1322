/*
 * Steps a sprite through four pictures on a timer, after Awake has swapped in the card edition's
 * set where it applies. numImage is the index of the next picture, not of the one on show.
 */
#include "frontend/ButtonOtherGames.h"

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

using namespace engine;

void ButtonOtherGames::Bind(Fields& f) {
    f.Field("image1", image1);
    f.Field("image2", image2);
    f.Field("image3", image3);
    f.Field("image4", image4);
    f.Field("imagesDrumlet", imagesDrumlet);
}

void ButtonOtherGames::Awake() {
    spRendererImage = GetComponent<SpriteRenderer>();
    // The card edition's sibling button opens the egg game: its pictures show that game.
    GameManager* gm = GameManager::instance;
    // The set replaces the pictures only when it holds exactly four; otherwise the bound ones
    // stay.
    if (gm && gm->drumlet && imagesDrumlet.size() == 4) {
        image1 = imagesDrumlet[0], image2 = imagesDrumlet[1], image3 = imagesDrumlet[2], image4 = imagesDrumlet[3];
        if (spRendererImage) spRendererImage->sprite = image1;
    }
}

void ButtonOtherGames::FixedUpdate() {
    float now = Time::time();
    if (now - hourChange <= 1.0f) return;
    hourChange = now;
    const Sprite* images[4] = {image1, image2, image3, image4};
    if (spRendererImage) spRendererImage->sprite = images[numImage];
    ++numImage;
    if (numImage > 3) {
        numImage = 0;
        // Puts the clock one second ahead: a fourth picture shown at 10.0 stays until after 12.0,
        // the others until just over a second has passed.
        hourChange += 1.0f;
    }
}
