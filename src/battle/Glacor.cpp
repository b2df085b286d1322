/*
 * Runs the boss's course: it flies in from above, then fights by raising its power at timed
 * intervals, with setters for hits, dying and death. The fixed step does nothing until the battle
 * sets canStart, then takes the phases in order: arrival, the shake after a hit, the beam timer.
 * Other parts depend on its state: the beak and eyes look at died, and the cannon's taps need the
 * canPlay it switches.
 */
#include "battle/Glacor.h"

#include "battle/Battle.h"
#include "battle/BeakArt.h"
#include "battle/Cannon.h"
#include "battle/LifeArt.h"
#include "battle/MoveArt.h"
#include "battle/Player.h"
#include "battle/PowerArt.h"
#include "battle/WingsArt.h"
#include "creature/Shake.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"

using namespace engine;

void Glacor::Bind(Fields& f) {
    f.Field("velocityArrive", velocityArrive);
    f.Field("timeShot", timeShot);
    f.Field("timeShotDying", timeShotDying);
    f.Field("timeShaking", timeShaking);
}

Glacor* Glacor::Find() {
    GameObject* o = GameObject::Find("Glacorvane");
    return o ? o->GetComponent<Glacor>() : nullptr;
}

void Glacor::Awake() {
    Vector3 p = transform().position();
    transform().SetPosition({p.x, 9, p.z});
    wingsArtClass = GetComponent<WingsArt>();
    shakeClass = GetComponent<Shake>();
    moveArtClass = GetComponent<MoveArt>();
    if (GameObject* s = GameObject::Find("Sounds")) sounds = s->GetComponents<AudioSource>();
    if (GameObject* b = GameObject::Find("Beak")) beakArtClass = b->GetComponent<BeakArt>();
    power = GameObject::Find("Power");
    shotObject = GameObject::Find("Shot");
    powerArtClass = power ? power->GetComponent<PowerArt>() : nullptr;
    if (GameObject* l = GameObject::Find("LifeArt")) lifeClass = l->GetComponent<LifeArt>();
    battleClass = Battle::Find();
    playerClass = Player::Find();
    if (power) power->SetActive(false);
    // The controller has read the run of lost battles in its own creation hook, which runs
    // first: "Battle" stands before the boss in the scene.
    if (battleClass && battleClass->EasyModeOn()) {
        // Easy mode waits longer between beams: a timeShot of 2 s would become 6 s, and a
        // timeShotDying of 2 s would become 8 s.
        timeShot *= 3;
        timeShotDying *= 4;
    }
}

void Glacor::Start() {
    if (shakeClass) shakeClass->active = false;
}

void Glacor::StopSound(int index) { StopAt(sounds, static_cast<std::size_t>(index)); }

void Glacor::FixedUpdate() {
    if (!battleClass || !battleClass->canStart) return;
    if (!arrived) {
        Arrive();
        return;
    }
    if (hitted) {
        // This return also holds back ShowPower, so this step starts no beam during the shake;
        // another hit sets hourHit again and prolongs it.
        if (Time::time() - hourHit < timeShaking) return;
        hourHit = 0;
        hitted = false;
        if (shakeClass) {
            shakeClass->active = false;
            shakeClass->ResetPosition();
        }
        battleClass->canPlay = true;
        return;
    }
    if (died) return;
    ShowPower();
    // Play still shut after the arrival opens once 3 s have passed: with hourShouting 10, at the
    // first step after 13.
    if (!battleClass->canPlay && Time::time() - hourShouting > 3) battleClass->canPlay = true;
}

void Glacor::Arrive() {
    Vector3 p = transform().position();
    // The height is tested before the move, so the boss stops just below 3.4, not on it; isVisible
    // comes on earlier, at 7 or lower.
    if (p.y >= 3.4f) {
        p.y -= velocityArrive;
        transform().SetPosition(p);
        if (p.y <= 7) isVisible = true;
        return;
    }
    if (wingsArtClass) wingsArtClass->highWings = wingsArtClass->highWingsMax;
    if (beakArtClass) beakArtClass->Shout();
    hourShouting = hourShot = Time::time();
    arrived = true;
    battleClass->ActiveArrows(true);
    if (Cannon* cannon = Cannon::Find()) cannon->arriveCannon = true;
    Prefs::AddInt(keys::QtdBattlePlayed);
}

void Glacor::SetHitted(bool v) {
    hitted = v;
    if (!v) return;
    hourHit = Time::time();
    if (shakeClass) {
        shakeClass->angleMax = 2;
        shakeClass->velocity = 1;
        shakeClass->active = true;
    }
    if (battleClass) battleClass->canPlay = false;
    StopSound(2);
    if (beakArtClass) beakArtClass->Shout();
}

void Glacor::SetQtdeLifes(float v) {
    qtdeLifes = v;
    if (lifeClass) lifeClass->AdjustLifeBar();
}

void Glacor::SetDying(bool v) {
    dying = v;
    if (!v) return;
    if (wingsArtClass) {
        // These factors multiply the current values, so each call with true speeds the wings up
        // again; after one call, SetDied brings them to 4 times the starting speed.
        wingsArtClass->velocityWingLeft *= 2;
        wingsArtClass->velocityWingRight *= 2;
        wingsArtClass->yBodyFactor *= 4;
    }
    if (moveArtClass) moveArtClass->velocityX *= 2;
    timeShot = timeShotDying;
    if (lifeClass) lifeClass->SetLifeDying();
}

void Glacor::SetDied(bool v) {
    died = v;
    if (!v) return;
    if (wingsArtClass) {
        wingsArtClass->velocityWingLeft *= 2;
        wingsArtClass->velocityWingRight *= 2;
    }
    if (moveArtClass) moveArtClass->velocityX = 0;
    hourDied = Time::time();
    // died is already set, so the Shout below picks sound 8; stopping sound 1 first keeps the two
    // from overlapping.
    StopSound(1);
    if (beakArtClass) beakArtClass->Shout();
    if (battleClass) battleClass->DisableButtonBack();
    Prefs::DeleteKey(keys::QtdBattleLost);
}

void Glacor::ShowPower() {
    // An hourShot of 0 or less holds the beam back; otherwise 20 with a timeShot of 4 allows it at
    // the first step after 24.
    if (showingPower || shooting || hourShot <= 0) return;
    if (Time::time() - hourShot <= timeShot) return;
    if (playerClass && playerClass->kill) return;
    if (power) power->SetActive(true);
    showingPower = true;
}
