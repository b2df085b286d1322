/*
 * Pulses the coin's scale in two phases, steered by makeZoomCoinOut and makeZoomCoinIn on BigEgg,
 * which this component also switches. Without a BigEgg it does nothing. With the default values,
 * growth from 1 passes 1.1 on the 13th step.
 */
#include "eggstage/BigCoin.h"

#include "eggstage/BigEgg.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"

using namespace engine;

void BigCoin::Bind(Fields& f) {
    f.Field("velocity", velocity);
    f.Field("sizeMax", sizeMax);
}

void BigCoin::Awake() {
    sizeDefault = transform().localScale().x;
    if (GameObject* egg = GameObject::Find("BigEgg")) bigEggClass = egg->GetComponent<BigEgg>();
}

void BigCoin::FixedUpdate() {
    if (!bigEggClass) return;
    Vector3 s = transform().localScale();
    if (bigEggClass->makeZoomCoinOut) {
        s.x += velocity;
        s.y += velocity;
        transform().SetLocalScale(s);
        if (s.x >= sizeMax) {
            bigEggClass->makeZoomCoinOut = false;
            bigEggClass->makeZoomCoinIn = true;
        }
    } else if (bigEggClass->makeZoomCoinIn) {
        s.x -= velocity;
        s.y -= velocity;
        transform().SetLocalScale(s);
        // Steps may undershoot sizeDefault, so the exact size is put back; otherwise small errors
        // would pile up over many pulses.
        if (s.x <= sizeDefault) {
            // The first pulse that is over frees the egg's taps, even with coins still flying.
            bigEggClass->makeZoomCoinOut = bigEggClass->makeZoomCoinIn = false;
            bigEggClass->playingCoin = false;
            transform().SetLocalScale({sizeDefault, sizeDefault, s.z});
        }
    }
}
