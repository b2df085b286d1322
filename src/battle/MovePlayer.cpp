/*
 * Moves the player by flags: setters raise them, and each fixed step the matching walk advances
 * the position and clears its flag at the end. The walks share playerClass->walking, which Cannon
 * and EggMove read to refuse taps while the player is on the move. A trip to the cannon uses two
 * flags in turn, activeCannon on the way there and backFromCannon on the way back, with auxMarker
 * holding the place to return to. The walk home closes the battle and stores the win.
 */
#include "battle/MovePlayer.h"

#include "battle/Battle.h"
#include "battle/Cannon.h"
#include "battle/Player.h"
#include "creature/Shake.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;

void MovePlayer::Bind(Fields& f) {
    f.Field("posXIni", posXIni);
    f.Field("posYIni", posYIni);
    f.Field("posXEnd", posXEnd);
    f.Field("posYEnd", posYEnd);
    f.Field("velocityArrive", velocityArrive);
    f.Field("velocityMove", velocityMove);
    f.Field("velocityToCannon", velocityToCannon);
    f.Field("scaleEnd", scaleEnd);
}

void MovePlayer::Awake() {
    Vector3 p = transform().position();
    transform().SetPosition({posXIni, posYIni, p.z});
    shakeClass = GetComponent<Shake>();
    if (shakeClass) {
        shakeClass->angleMax = 3;
        shakeClass->velocity = 0.4f;
    }
    playerClass = GetComponent<Player>();
    // Counts as walking from the outset, so taps that need a standing player are refused until
    // Arrive clears it.
    if (playerClass) playerClass->walking = true;
    battleClass = Battle::Find();
    cannon = GameObject::Find("Cannon");
    lifePlayer = GameObject::Find("LifePlayer");
    finishTarget = GameObject::Find("FinishTarget");
    auxMarker = Engine::Current().CreateObject("AuxMarker");
}

void MovePlayer::Start() { cannonClass = Cannon::Find(); }

void MovePlayer::SetMoveRight(bool v) {
    moveRight = v;
    if (shakeClass) shakeClass->active = true;
}

void MovePlayer::SetMoveLeft(bool v) {
    moveLeft = v;
    if (shakeClass) shakeClass->active = true;
}

void MovePlayer::SetActiveCannon(bool v) {
    activeCannon = v;
    if (!v) return;
    Vector3 p = transform().position();
    float cx = cannon ? cannon->transform().position().x : 0;
    cannonPositionX = p.x < 0 ? cx - 0.4f : cx + 0.4f;
    if (shakeClass) shakeClass->active = true;
    if (auxMarker) auxMarker->transform().SetPosition(p);
    if (battleClass) battleClass->EnableArrows(false, false);
}

void MovePlayer::ScaleBy(float d) {
    Vector3 s = transform().localScale();
    transform().SetLocalScale({s.x + d, s.y + d, s.z});
}

void MovePlayer::FixedUpdate() {
    if (!playerClass || playerClass->hitted || !battleClass || !battleClass->canStart) return;
    Arrive();
    LeftRight();
    ToCannon();
    Home();
}

void MovePlayer::Arrive() {
    if (playerClass->arrived) return;
    Vector3 p = transform().position();
    // Only x decides the arrival while y climbs by the same amount, so both distances have to
    // match: -3.94 to -1.95 and -5.63 to -3.64 are 1.99 each, about 199 steps. The exact end point
    // is then set.
    if (p.x < posXEnd) {
        transform().SetPosition({p.x + velocityArrive, p.y + velocityArrive, p.z});
        return;
    }
    transform().SetPosition({posXEnd, posYEnd, p.z});
    transform().SetLocalEulerAngles({0, 0, 0});
    playerClass->arrived = true;
    if (shakeClass) {
        shakeClass->active = false;
        shakeClass->velocity = 1;
    }
    playerClass->SetPosXLeft(posXEnd);
    playerClass->walking = false;
    playerPositionCannon = posYEnd + 0.3f;
    if (lifePlayer) lifePlayer->SetActive(true);
}

void MovePlayer::LeftRight() {
    if (!moveRight && !moveLeft) return;
    playerClass->walking = true;
    Vector3 p = transform().position();
    if (moveRight) {
        p.x += velocityMove;
        // The stop is a clamp: from -1.95 towards a stop at 1.95, the twentieth step of 0.2 would
        // give 2.05 and is pulled back. The position is stored before the battle and the player
        // are told.
        if (p.x >= playerClass->posXRight) {
            p.x = playerClass->posXRight;
            moveRight = false;
            transform().SetPosition(p);
            battleClass->EnableArrows(true, false);
            playerClass->ChangeDirection();
            playerClass->walking = false;
            return;
        }
    } else {
        p.x -= velocityMove;
        if (p.x <= playerClass->posXLeft) {
            p.x = playerClass->posXLeft;
            moveLeft = false;
            transform().SetPosition(p);
            battleClass->EnableArrows(false, true);
            playerClass->ChangeDirection();
            playerClass->walking = false;
            return;
        }
    }
    transform().SetPosition(p);
}

void MovePlayer::ToCannon() {
    Vector3 p = transform().position();
    if (activeCannon) {
        // MoveTowards lands on the target itself once it is within one step, which is why the
        // arrival tests can compare x for equality.
        Vector3 next = Vector3::MoveTowards(p, {cannonPositionX, playerPositionCannon, p.z}, velocityToCannon);
        transform().SetPosition(next);
        // The way back adds the same amount per step over the same distance, so the size is
        // restored. A trip of 1.55 across and 0.3 up takes 32 steps and shrinks the scale by
        // 0.0064.
        ScaleBy(-0.0002f);
        playerClass->walking = true;
        if (next.x == cannonPositionX) {
            activeCannon = false;
            if (cannonClass) cannonClass->SetShotCannon(true);
            // The return is the else branch, so it begins on the step after the shot.
            backFromCannon = true;
        }
    } else if (backFromCannon && auxMarker) {
        Vector3 mark = auxMarker->transform().position();
        Vector3 next = Vector3::MoveTowards(p, {mark.x, mark.y, p.z}, velocityToCannon);
        transform().SetPosition(next);
        ScaleBy(0.0002f);
        if (next.x == mark.x) {
            if (shakeClass) shakeClass->active = false;
            backFromCannon = false;
            playerClass->walking = false;
            // Gives the same arrows as LeftRight does on that side: true, false on the right and
            // false, true on the left.
            battleClass->EnableArrows(next.x >= 0, next.x < 0);
        }
    }
}

void MovePlayer::Home() {
    if (!goHome || !finishTarget) return;
    Vector3 p = transform().position();
    Vector3 t = finishTarget->transform().position();
    Vector3 next = Vector3::MoveTowards(p, {t.x, t.y, p.z}, velocityArrive * 2);
    transform().SetPosition(next);
    // The shrinking stops at scaleEnd however long the walk lasts, so the scale does not run down
    // to zero.
    if (transform().localScale().x > scaleEnd) ScaleBy(-0.00005f);
    // Home is the point itself, reached from either side.
    if (next.x != t.x || next.y != t.y) return;
    playerClass->PlaySound(11);
    // Clearing the flag makes the ending run once, so the win is not counted again on the next
    // step.
    goHome = false;
    if (shakeClass) {
        shakeClass->active = false;
        shakeClass->ResetPosition();
    }
    battleClass->SetFinalize(true);
    // The won battle is one record: the golden stage it opens and the count of wins.
    Prefs::Batch batch;
    Prefs::SetInt(keys::StartGolden, stored::Level(keys::NumeroFase));
    Prefs::AddInt(keys::QtdBattleWin);
}
