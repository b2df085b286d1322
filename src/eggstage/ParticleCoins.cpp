#include "eggstage/ParticleCoins.h"

// No behaviour: the flying coin drives the bursts.
