/*
 * Grows the orb while the boss's showingPower is set and turns it into one beam attack. The fixed
 * steps first enlarge it, then wait at full size, then take the player's side and start ShotArt.
 * The state is shared through Glacor's flags: shooting is set here and cleared by ShotArt, and
 * StopPower clears showingPower to end the attack.
 */
#include "battle/PowerArt.h"

#include "battle/Battle.h"
#include "battle/Glacor.h"
#include "battle/Player.h"
#include "battle/ShotArt.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"

using namespace engine;

void PowerArt::Bind(Fields& f) {
    f.Field("velocity", velocity);
    f.Field("timeMaxSize", timeMaxSize);
}

void PowerArt::Awake() {
    // Must be read before Start sets the scale to 0, or the orb would have no size to grow to.
    sizeDefault = transform().localScale().x;
    glacorClass = Glacor::Find();
    shot = glacorClass ? glacorClass->shotObject : nullptr;
    shotArtClass = shot ? shot->GetComponent<ShotArt>() : nullptr;
    playerClass = Player::Find();
    battleClass = Battle::Find();
}

void PowerArt::Start() { transform().SetLocalScale({0, 0, 1}); }

void PowerArt::StopPower() {
    playingSound = false;
    size = 0;
    full = false;
    hourMaxSize = 0;
    if (!glacorClass) return;
    glacorClass->showingPower = false;
    // A cancelled attack leaves no side behind: the next orb takes its own when it is full.
    glacorClass->preparingShooting = false;
    glacorClass->hourShot = Time::time();
}

void PowerArt::FixedUpdate() {
    if (!glacorClass) return;
    if (!glacorClass->showingPower) {
        if (!glacorClass->shooting && shot && shot->activeSelf()) shot->SetActive(false);
        return;
    }
    if (glacorClass->hourHit > 0) {
        StopPower();
        transform().SetLocalScale({0, 0, 1});
        return;
    }
    if (transform().localScale().x > sizeDefault) return;
    if (!playingSound) {
        playingSound = true;
        if (battleClass) battleClass->PlaySound(2);
    }
    if (size != sizeDefault) {
        size = transform().localScale().x + velocity;
        if (size > sizeDefault) {
            size = sizeDefault;
            hourMaxSize = Time::time();
            full = true;
        }
    }
    if (full) {
        const bool beamFree = !shot || !shot->activeSelf() || (shotArtClass && shotArtClass->shooting);
        if (beamFree && !glacorClass->shooting) {
            // With timeMaxSize at 1 the side is taken as soon as the orb is full; at 3 it would be
            // taken after 2 s and the beam fired once 3 s have passed.
            if (!glacorClass->preparingShooting && Time::time() - hourMaxSize >= timeMaxSize - 1) {
                glacorClass->preparingShooting = true;
                if (shotArtClass && playerClass) shotArtClass->positionShot = playerClass->GetPlayerPosition();
            } else if (glacorClass->preparingShooting && Time::time() - hourMaxSize > timeMaxSize) {
                glacorClass->preparingShooting = false;
                glacorClass->shooting = true;
                if (shot) shot->SetActive(true);
                if (shotArtClass) shotArtClass->Shot();
            }
        } else if (shot && shot->activeSelf() && shotArtClass && !shotArtClass->shooting) {
            // An active beam object that no longer shoots means the beam has ended. StopPower
            // zeroes size, so the last line shrinks the orb, and a later step with showingPower
            // off hides the beam object.
            StopPower();
        }
    }
    transform().SetLocalScale({size, size, 1});
}
