#pragma once
// The "Ad" mark on a button that advertises one of the studio's other games: shown only under
// the family-app rules (the product's "familiesPolicy"), which want every ad told apart from
// the game.
#include "platform/core/Component.h"

class AdMark : public engine::Component {
    ZT_COMPONENT(AdMark)
public:
    void Awake() override;
};
