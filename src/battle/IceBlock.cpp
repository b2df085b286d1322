/*
 * Runs one ice block through a freeze by comparing stored start times with the clock. A positive
 * time given to SetHourVisible starts the freeze; FixedUpdate then cracks the block, releases the
 * player and lets the block drop, and deactivates it when the drop ends. Both blocks run this same
 * code, and the object's name picks the pivot, the base and the turning sign. They share the
 * player's playedParticlesIce flag, which keeps the burst at the fall to one.
 */
#include "battle/IceBlock.h"

#include "battle/Battle.h"
#include "battle/Player.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

void IceBlock::Bind(Fields& f) {
    f.Field("timeVisible", timeVisible);
    f.Field("angleBreak", angleBreak);
    f.Field("timeBreak", timeBreak);
    f.Field("timeFall", timeFall);
}

void IceBlock::Awake() {
    player = GameObject::Find("Player");
    playerClass = player ? player->GetComponent<Player>() : nullptr;
    iceBlock1Center = GameObject::Find("IceBlock1Center");
    iceBlock2Center = GameObject::Find("IceBlock2Center");
    iceBlock1 = GameObject::Find("IceBlock1");
    iceBlock2 = GameObject::Find("IceBlock2");
    iceBlock1Base = GameObject::Find("IceBlock1Base");
    iceBlock2Base = GameObject::Find("IceBlock2Base");
    particleIceObject = GameObject::Find("ParticlesIce");
    particlesIce = particleIceObject ? particleIceObject->GetComponent<ParticleSystem>() : nullptr;
    battleClass = Battle::Find();
    iceRigidyBody = GetComponent<Rigidbody2D>();
}

void IceBlock::Start() { gameObject()->SetActive(false); }

bool IceBlock::First() const { return gameObject()->name == "IceBlock1"; }

void IceBlock::SetStartPosition() {
    GameObject* base = First() ? iceBlock1Base : iceBlock2Base;
    if (base) {
        transform().SetPosition(base->transform().position());
        transform().SetLocalEulerAngles({0, 0, 0});
    }
}

// A time of zero or less ends the frozen state but leaves a running fall alone; a positive one
// also resets the tilt and stops the body.
void IceBlock::SetHourVisible(float hour) {
    hourVisible = hour;
    visible = hour > 0;
    broken = false;
    hourBreak = 0;
    if (visible) {
        // A new freeze stops a fall still under way.
        falling = false;
        hourGravity = 0;
        angle = 0;
        if (iceRigidyBody) {
            iceRigidyBody->gravityScale = 0;
            iceRigidyBody->velocity = {};
        }
    }
}

// Tilts this block's pivot about the screen axis, facing the way the player faces.
void IceBlock::TurnPivot(float angleZ) {
    GameObject* pivot = First() ? iceBlock1Center : iceBlock2Center;
    if (!pivot || !playerClass) return;
    pivot->transform().SetEulerAngles({0, playerClass->directionRight ? 0.0f : 180.0f, angleZ});
}

void IceBlock::FixedUpdate() {
    if (!playerClass) return;
    const float now = Time::time();
    const float sign = First() ? 1.0f : -1.0f;
    // Both limits count from hourVisible, not from each other: with the defaults, a freeze at 10 s
    // cracks after 13 s and releases after 14.5 s.
    if (visible && !broken && now - hourVisible > timeBreak) {
        if (playerClass->qtdeLifes <= 0) {
            // Frozen for good: the ice stays until the battle starts again.
            if (!playerClass->kill) {
                playerClass->SetKill(true);
                playerClass->KillPlayer();
            }
            // Leaving here skips the release below, so visible stays true and the player stays
            // hit.
            return;
        }
        broken = true;
        hourBreak = now;
        // Block 1 starts at 2 degrees and block 2 at -2, so the halves tilt opposite ways.
        angle = sign * angleBreak;
        TurnPivot(angle);
        if (particleIceObject) particleIceObject->transform().SetPosition(player->transform().position());
        if (particlesIce) particlesIce->Play();
        playerClass->PlaySound(5);
    }
    if (visible && now - hourVisible > timeVisible) {
        visible = broken = false;
        hourVisible = hourBreak = 0;
        playerClass->PlaySound(5);
        hourGravity = now;
        falling = true;
        if (iceRigidyBody) iceRigidyBody->gravityScale = 1;
        playerClass->SetHitted(false);
        if (battleClass) {
            float x = player->transform().position().x;
            // The arguments match those used at the stops in MovePlayer: x 0 or more counts as the
            // right side and gets (true, false).
            battleClass->EnableArrows(x >= 0, x < 0);
        }
        playerClass->PlaySound(7);
    }
    if (falling) {
        // Only the first of the two falling blocks plays the particles.
        const bool bothShown = iceBlock1 && iceBlock2 && iceBlock1->activeSelf() && iceBlock2->activeSelf();
        if (!playerClass->playedParticlesIce && bothShown) {
            if (particlesIce) particlesIce->Play();
            playerClass->playedParticlesIce = true;
        }
        // The tilt goes on from the crack's angle and grows each step: 2, 4, 6 for block 1, and
        // -2, -4, -6 for block 2.
        angle += sign * angleBreak;
        TurnPivot(angle);
        if (now - hourGravity > timeFall) {
            falling = false;
            hourGravity = 0;
            if (iceRigidyBody) {
                iceRigidyBody->gravityScale = 0;
                iceRigidyBody->velocity = {};
            }
            // The block hides before it clears the shared flag. From then on bothShown is false,
            // so the other block cannot play the burst again while it finishes its own fall.
            gameObject()->SetActive(false);
            playerClass->playedParticlesIce = false;
        }
    }
}
