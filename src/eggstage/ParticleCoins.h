#pragma once
// Marks the two coin bursts ("ParticlesCoinsIni", "ParticlesCoinsEnd"); the flying coin
// places and plays their particle systems, so the marker itself does nothing.
#include "platform/core/Component.h"

class ParticleCoins : public engine::Component {
    ZT_COMPONENT(ParticleCoins)
};
