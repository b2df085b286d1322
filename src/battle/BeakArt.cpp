/*
 * Swaps the beak's sprite and ties a shout to its sound: Shout opens the beak and raises the
 * boss's shouting flag, and the fixed step lowers the flag and closes the beak once sound 1 is not
 * playing.
 */
#include "battle/BeakArt.h"

#include "battle/Battle.h"
#include "battle/Glacor.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void BeakArt::Bind(Fields& f) {
    f.Field("beakClosedImage", beakClosedImage);
    f.Field("beakOpenedImage", beakOpenedImage);
}

void BeakArt::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    glacorClass = Glacor::Find();
}

void BeakArt::Start() { battleClass = Battle::Find(); }

void BeakArt::OpenBeak(bool open) {
    if (spRenderer) spRenderer->sprite = open ? beakOpenedImage : beakClosedImage;
}

void BeakArt::Shout() {
    OpenBeak(true);
    if (!glacorClass || !battleClass) return;
    glacorClass->shouting = true;
    battleClass->PlaySound(glacorClass->died ? 8 : 1);
}

void BeakArt::FixedUpdate() {
    // Only a set shouting flag lets this step close the beak, so one opened through OpenBeak alone
    // stays open.
    if (!glacorClass || !glacorClass->shouting || !battleClass) return;
    AudioSource* shout = battleClass->Sound(1);
    if (shout && shout->isPlaying()) return;
    glacorClass->shouting = false;
    OpenBeak(false);
}
