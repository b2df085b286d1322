#pragma once
// The centre egg "CenterEgg": it rocks in short bursts at random pauses (the first after
// 6 s); once the boss has gone it rocks without stopping, and a tap sends the player home.
#include "frontend/CueSource.h"
#include "platform/core/Component.h"

class Player;

class EggMove : public engine::Component, public CueSource {
    ZT_COMPONENT(EggMove)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;
    // The boss has gone: the egg wants the tap that sends the player home.
    int CueLevel(const std::string& what) const override;
    bool TakesTap() const;

    bool finish = false;

    float timeFirst = 6;
    float timeMin = 3;
    float timeMax = 6;
    float angleMinMax = 4;
    float velocity = 1;

private:
    engine::Coroutine ShakeEgg();

    float hourStart = 0;
    float timeShake = 0;
    float angle = 0;
    int cont = 0;
    int contMax = 0;
    bool shake = false;
    Player* playerClass = nullptr;
};
