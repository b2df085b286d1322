#pragma once
// On "Object Collector Top", "Left" and "Right": removes the falling leaves and the roulette
// stars that leave the screen through its trigger.
#include "platform/core/Component.h"

class ObjectCollector : public engine::Component {
    ZT_COMPONENT(ObjectCollector)
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
