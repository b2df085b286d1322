/*
 * Runs the cannon's rise, swing and descent from three flags that FixedUpdate tests in order:
 * startMove, arriveCannon, killCanon. The rise ends by setting startMove itself; the descent ends
 * by clearing killCanon and deactivating both objects. A tap passes TakesTap and reaches
 * CallPlayer, which stops the swing and hands over to MovePlayer, whose arrival at the cannon
 * calls SetShotCannon. CueLevel applies the tap's conditions too and adds the aim forecast.
 */
#include "battle/Cannon.h"

#include <cmath>

#include "battle/BallMove.h"
#include "battle/Battle.h"
#include "battle/ExplosionCannon.h"
#include "battle/Glacor.h"
#include "battle/MoveArt.h"
#include "battle/MovePlayer.h"
#include "battle/Player.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/physics/CircleCollider2D.h"
#include "shared/Placement.h"

using namespace engine;

void Cannon::Bind(Fields& f) {
    f.Field("angleMax", angleMax);
    f.Field("velocityMove", velocityMove);
    f.Field("velocityArrive", velocityArrive);
}

Cannon* Cannon::Find() {
    GameObject* o = GameObject::Find("CannonCenter");
    return o ? o->GetComponent<Cannon>() : nullptr;
}

void Cannon::Awake() {
    plataform = GameObject::Find("Plataform");
    // The scene height has to be read before the barrel is lowered, because the rise uses it as
    // its target.
    posYDefault = transform().position().y;
    posYEnd = posYDefault - 3.5f;
    game::SetWorldY(gameObject(), posYEnd);
    if (plataform) {
        posYPlatDefault = plataform->transform().position().y;
        posYPlatEnd = posYPlatDefault - 3.5f;
        game::SetWorldY(plataform, posYPlatEnd);
    }
    if (GameObject* b = GameObject::Find("Vrb")) ballMoveClass = b->GetComponent<BallMove>();
    if (GameObject* e = GameObject::Find("Explosion")) explosionClass = e->GetComponent<ExplosionCannon>();
    playerClass = Player::Find();
    movePlayerClass = playerClass ? playerClass->GetComponent<MovePlayer>() : nullptr;
    battleClass = Battle::Find();
}

void Cannon::FixedUpdate() {
    if (startMove) MoveCannon();
    else if (arriveCannon) ShowCannon();
    else if (killCanon) MoveToEnd();
}

void Cannon::ShowCannon() {
    float y = transform().position().y;
    // At 0.2 a step the 3.5 units take 18 steps: after 17 the barrel is 0.1 short and another full
    // step would overshoot, so the exact heights are set instead.
    if (posYDefault > y + velocityArrive) {
        game::SetWorldY(gameObject(), y + velocityArrive);
        if (plataform) game::SetWorldY(plataform, plataform->transform().position().y + velocityArrive);
        return;
    }
    game::SetWorldY(gameObject(), posYDefault);
    game::SetWorldY(plataform, posYPlatDefault);
    arriveCannon = false;
    startMove = true;
}

void Cannon::MoveCannon() {
    angle -= velocityMove;
    transform().SetEulerAngles({0, 0, angle});
    // The angle first falls from 0 to -30; there velocityMove becomes -1, so the same subtraction
    // raises it to +30 in 60 steps.
    if (angle <= -angleMax || angle >= angleMax) velocityMove = -velocityMove;
}

void Cannon::MoveToEnd() {
    game::SetWorldY(gameObject(), transform().position().y - velocityArrive);
    if (plataform) game::SetWorldY(plataform, plataform->transform().position().y - velocityArrive);
    if (transform().position().y < posYEnd) {
        killCanon = false;
        gameObject()->SetActive(false);
        if (plataform) plataform->SetActive(false);
    }
}

bool Cannon::TakesTap() const {
    return !killCanon && playerClass && !playerClass->walking && battleClass && battleClass->canPlay && !playerClass->hitted &&
           playerClass->arrived;
}

// Times are counted in fixed steps: 0.05 equals MovePlayer's default velocityToCannon and 0.3 its
// climb to the cannon, so a change to that walk must be matched here.
bool Cannon::AimedAtBoss() const {
    Glacor* boss = Glacor::Find();
    if (!TakesTap() || !boss || boss->died) return false;
    GameObject* muzzle = GameObject::Find("AuxVrb");
    GameObject* aim = GameObject::Find("AuxCannonTarget");
    auto* body = boss->GetComponent<CircleCollider2D>();
    auto* move = boss->GetComponent<MoveArt>();
    if (!muzzle || !aim || !body || !move) return false;
    Vector3 m = muzzle->transform().position(), a = aim->transform().position();
    Vector3 c = boss->transform().position(), p = playerClass->transform().position();
    Vector3 cannonAt = transform().position();
    // The boss keeps its speed while the player walks over and the ball flies (the edges may
    // still turn it).
    const float walk = std::hypot(p.x - cannonAt.x, 0.3f) / 0.05f + 2;
    const float flight = std::hypot(c.x - m.x, c.y - m.y) / 0.5f;
    // For example, a player 2 units away needs about 42.4 steps and a ball with 6 units to fly 12
    // more; at -0.008 a step the boss is expected 0.44 further left.
    const float cx = c.x + move->velocityX * (walk + flight);
    const float dx = a.x - m.x, dy = a.y - m.y, len = std::hypot(dx, dy);
    if (len <= 0) return false;
    // The cross product over the barrel line's length gives the perpendicular distance from the
    // boss's expected centre to that line.
    const float dist = std::fabs((cx - m.x) * dy - (c.y - m.y) * dx) / len;
    return dist < body->radius * 0.7f;
}

// Once the boss is dead a shot has nothing to hit, so nothing points at the cannon.
int Cannon::CueLevel(const std::string&) const {
    const Glacor* boss = Glacor::Find();
    if (!TakesTap() || killCanon || !boss || boss->died) return 0;
    return AimedAtBoss() ? 2 : 1;
}

void Cannon::OnMouseDown() {
    if (TakesTap()) CallPlayer();
}

void Cannon::CallPlayer() {
    if (movePlayerClass) movePlayerClass->SetActiveCannon(true);
    // Holding the barrel keeps the angle chosen by the tap while the player walks over.
    startMove = false;
}

void Cannon::ResumeSwing() {
    if (!killCanon) startMove = true;
}

void Cannon::SetShotCannon(bool v) {
    if (!v) return;
    if (explosionClass) explosionClass->Show();
    if (ballMoveClass) ballMoveClass->SetMoveBall(true);
    startMove = false;
}
