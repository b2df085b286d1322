/*
 * Keeps the player's battle state and passes its changes on to the life bar, the walk, the shake,
 * the ice blocks and the battle. Awake looks up those partners once, and later code tests the
 * stored pointers, so a scene without one of them skips that effect. A loss has two halves:
 * KillPlayer records it and hands the running count to the battle, while SetKill starts a wait.
 * FixedUpdate reads that count when the wait runs out, so both calls have to come before then.
 */
#include "battle/Player.h"

#include "battle/Battle.h"
#include "battle/Cannon.h"
#include "battle/IceBlock.h"
#include "battle/LifePlayer.h"
#include "battle/MovePlayer.h"
#include "battle/PanelVideo.h"
#include "creature/Shake.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "state/StoredKeys.h"

using namespace engine;

Player* Player::Find() {
    GameObject* o = GameObject::Find("Player");
    return o ? o->GetComponent<Player>() : nullptr;
}

void Player::Awake() {
    shakeClass = GetComponent<Shake>();
    movePlayerClass = GetComponent<MovePlayer>();
    iceBlock1 = GameObject::Find("IceBlock1");
    iceBlock2 = GameObject::Find("IceBlock2");
    iceBlock1Center = GameObject::Find("IceBlock1Center");
    iceBlock2Center = GameObject::Find("IceBlock2Center");
    iceBlock1Class = iceBlock1 ? iceBlock1->GetComponent<IceBlock>() : nullptr;
    iceBlock2Class = iceBlock2 ? iceBlock2->GetComponent<IceBlock>() : nullptr;
    if (GameObject* s = GameObject::Find("Sounds")) sounds = s->GetComponents<AudioSource>();
    // Found before the life bar and the panel hide themselves in their first frames.
    if (GameObject* l = GameObject::Find("LifePlayer")) lifeClass = l->GetComponent<LifePlayer>();
    if (GameObject* v = GameObject::Find("PanelVideos")) panelVideosClass = v->GetComponent<PanelVideo>();
    battleClass = Battle::Find();
}

void Player::PlaySound(int index) { PlayAt(sounds, static_cast<std::size_t>(index)); }

// The two limits mirror each other around x = 0: passing -3 stores -3 on the left and 3 on the
// right.
void Player::SetPosXLeft(float v) {
    posXLeft = v;
    posXRight = -v;
}

void Player::SetQtdeLifes(float v) {
    qtdeLifes = v;
    if (lifeClass) lifeClass->AdjustLifeBar();
}

// A hit taken while the cannon is in use also pulls the player off it and flags the way back.
// Passing false just clears the flag.
void Player::SetHitted(bool v) {
    hitted = v;
    if (v && movePlayerClass && movePlayerClass->activeCannon) {
        movePlayerClass->SetActiveCannon(false);
        movePlayerClass->backFromCannon = true;
        // No shot will end this call, so the barrel swings on instead of holding for good.
        if (Cannon* cannon = Cannon::Find()) cannon->ResumeSwing();
    }
}

// Setting it again restarts the wait from the current time.
void Player::SetKill(bool v) {
    kill = v;
    if (v) {
        hourKill = Time::time();
        deciding = true;
    }
}

// Passing false clears this flag alone; the walk and the shake started by an earlier true are left
// running.
void Player::SetGoHome(bool v) {
    goHome = v;
    if (!v) return;
    if (movePlayerClass) movePlayerClass->goHome = true;
    if (shakeClass) {
        shakeClass->angleMax = 5;
        shakeClass->velocity = 0.6f;
        shakeClass->active = true;
    }
}

void Player::SetDying(bool v) {
    dying = v;
    if (v && lifeClass) lifeClass->SetLifeDying();
}

std::string Player::GetPlayerPosition() const {
    float x = transform().position().x;
    if (x < 0) return "Left";
    if (x > 0) return "Right";
    return "Center";
}

// The angle is chosen from the old facing, so the flag has to flip after the rotation: facing
// right turns to -180 and then stores false.
void Player::ChangeDirection() {
    Vector3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, directionRight ? -180.0f : 0.0f, e.z});
    directionRight = !directionRight;
    if (shakeClass) {
        shakeClass->positionRight = directionRight;
        shakeClass->active = false;
    }
}

void Player::ShowIceBlocks(bool show) {
    float now = Time::time();
    for (GameObject* block : {iceBlock1, iceBlock2})
        if (block) block->SetActive(show);
    for (IceBlock* ice : {iceBlock1Class, iceBlock2Class})
        if (ice) {
            ice->SetHourVisible(show ? now : 0);
            ice->SetStartPosition();
        }
    if (shakeClass) shakeClass->active = false;
    for (GameObject* pivot : {iceBlock1Center, iceBlock2Center})
        if (pivot) pivot->transform().SetEulerAngles({0, directionRight ? 0.0f : 180.0f, 0});
    if (show) PlaySound(5);
}

void Player::KillPlayer() {
    if (auto* body = GetComponent<Rigidbody2D>()) body->gravityScale = 1;
    PlaySound(10);
    if (battleClass) battleClass->DisableButtonBack();
    // The count is kept outside the batch's scope, so the batch has ended before the battle gets
    // the new number.
    std::int32_t lost = 0;
    {
        // The loss is one record: the run of losses and the count of all of them.
        Prefs::Batch batch;
        lost = Prefs::AddInt(keys::QtdBattleLost);
        Prefs::AddInt(keys::QtdBattleLostAll);
    }
    if (battleClass) battleClass->qtdeBattleLost = lost;
}

void Player::FixedUpdate() {
    // With hourKill at 10 and the default wait of 4, the choice falls on the first step after 14.
    if (!kill || !deciding || Time::time() - hourKill <= timeToFinish) return;
    // Cleared before the choice because kill stays true; otherwise the branch below would run
    // again on the next step.
    deciding = false;
    hourKill = 0;
    // The fifth loss in the run is the first that can bring up the video panel, and a rewarded ad
    // must already be loaded.
    if (battleClass && battleClass->qtdeBattleLost > 4 && AdsController::RewardedIsLoaded() && panelVideosClass)
        panelVideosClass->SetTurnVisible(true);
    else if (battleClass)
        battleClass->SetFinalizeRepeat(true);
}
