#pragma once
// Every walk of the player, one fixed step at a time and only while it is not frozen and the
// battle has started, in this order: the diagonal walk in (to the left stop), left and right
// between the stops, to the cannon and back (the cannon fires on arrival), and home.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class Battle;
class Cannon;
class Player;
class Shake;

class MovePlayer : public engine::Component {
    ZT_COMPONENT(MovePlayer)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void SetMoveRight(bool v);
    void SetMoveLeft(bool v);
    void SetActiveCannon(bool v);

    float posXIni = -3.940014f, posYIni = -5.629983f;
    float posXEnd = -1.950016f, posYEnd = -3.639946f;
    float velocityArrive = 0.01f;
    float velocityMove = 0.2f;
    float velocityToCannon = 0.05f;
    float scaleEnd = 0.03f;

    bool moveRight = false;
    bool moveLeft = false;
    bool activeCannon = false;
    bool backFromCannon = false;
    bool goHome = false;

private:
    void Arrive();
    void LeftRight();
    void ToCannon();
    void Home();
    void ScaleBy(float d);

    float cannonPositionX = 0;
    float playerPositionCannon = 0;
    Shake* shakeClass = nullptr;
    Battle* battleClass = nullptr;
    Player* playerClass = nullptr;
    engine::GameObject* cannon = nullptr;
    engine::GameObject* lifePlayer = nullptr;
    engine::GameObject* finishTarget = nullptr;
    Cannon* cannonClass = nullptr;
    engine::GameObject* auxMarker = nullptr;
};
