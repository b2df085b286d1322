/*
 * Blinks the eyes with one coroutine loop that swaps the sprite and waits, using the sprite on
 * show as its state. It ends with the eyes closed when changeEyes is off or the boss has died.
 */
#include "battle/EyesArt.h"

#include "battle/Glacor.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void EyesArt::Bind(Fields& f) {
    f.Field("eyeOpenedImage", eyeOpenedImage);
    f.Field("eyeClosedImage", eyeClosedImage);
    f.Field("timeMin", timeMin);
    f.Field("timeMax", timeMax);
    f.Field("timeBlink", timeBlink);
}

void EyesArt::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    glacorClass = Glacor::Find();
}

void EyesArt::Start() { StartCoroutine(BlinkEyes()); }

Coroutine EyesArt::BlinkEyes() {
    while (true) {
        // Tested only between waits, so eyes open at the moment of death may stay open for up to
        // timeMax, 6 s by default.
        if (!changeEyes || (glacorClass && glacorClass->died)) {
            if (spRenderer) spRenderer->sprite = eyeClosedImage;
            co_return;
        }
        if (!spRenderer) co_return;
        if (spRenderer->sprite == eyeOpenedImage) {
            spRenderer->sprite = eyeClosedImage;
            co_await WaitForSeconds{timeBlink};
        } else {
            spRenderer->sprite = eyeOpenedImage;
            timeWait = Random::Range(timeMin, timeMax);
            co_await WaitForSeconds{timeWait};
        }
    }
}
