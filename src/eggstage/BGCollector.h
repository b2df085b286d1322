#pragma once
// On "Background Collector Left" and "Background Collector Right": the drifting background
// entering one of these triggers turns the drift back towards the other edge.
#include "platform/core/Component.h"

class BGCollector : public engine::Component {
    ZT_COMPONENT(BGCollector)
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
