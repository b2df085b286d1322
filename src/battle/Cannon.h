#pragma once
// The cannon's barrel "CannonCenter" and its "Plataform": hidden 3.5 units below their scene
// heights until the boss arrives; then they rise, the barrel swings between -30 and +30
// degrees, a tap (player standing, play on, not frozen) holds it and calls the player over,
// who fires it on arrival; at the end of the stage both sink away.
#include "frontend/CueSource.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class BallMove;
class Battle;
class ExplosionCannon;
class MovePlayer;
class Player;

class Cannon : public engine::Component, public CueSource {
    ZT_COMPONENT(Cannon)
public:
    void Awake() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    static Cannon* Find();
    void ShowCannon();
    void MoveCannon();
    void MoveToEnd();
    void CallPlayer();
    void SetShotCannon(bool v);
    // The swing goes on after a shot or a call cut short, unless the cannon is sinking away.
    void ResumeSwing();
    // Whether a tap on the barrel would be taken now.
    bool TakesTap() const;
    // Whether a shot fired now would meet the boss: the ball's line from the muzzle along the
    // barrel against the boss's body where it will be when the player has walked over and the
    // ball has flown.
    bool AimedAtBoss() const;
    // 1 while it takes a tap, 2 while that tap would hit.
    int CueLevel(const std::string& what) const override;
    float Angle() const { return angle; }

    float angleMax = 30;
    float velocityMove = 1;
    float velocityArrive = 0.2f;
    bool arriveCannon = false;
    bool startMove = false;
    bool killCanon = false;

private:
    float angle = 0;
    float posYDefault = 0, posYEnd = 0;
    float posYPlatDefault = 0, posYPlatEnd = 0;
    Player* playerClass = nullptr;
    Battle* battleClass = nullptr;
    BallMove* ballMoveClass = nullptr;
    MovePlayer* movePlayerClass = nullptr;
    ExplosionCannon* explosionClass = nullptr;
    engine::GameObject* plataform = nullptr;
};
