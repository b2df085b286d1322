/*
 * Maps a count from 0 to 3 onto one of four bound sprites and puts it on the object's renderer,
 * which is looked up on first use.
 */
#include "cards/NumberCards.h"

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void NumberCards::Bind(Fields& f) {
    f.Field("numberThree", numberThree);
    f.Field("numberTwo", numberTwo);
    f.Field("numberOne", numberOne);
    f.Field("numberZero", numberZero);
}

void NumberCards::SetNumberValue(int number) {
    if (!spRenderer) spRenderer = GetComponent<SpriteRenderer>();
    if (!spRenderer) return;
    const Sprite* const byNumber[] = {numberZero, numberOne, numberTwo, numberThree};
    // Tested before indexing, as byNumber has four entries.
    if (number < 0 || number > 3) return;
    spRenderer->sprite = byNumber[number];
}
