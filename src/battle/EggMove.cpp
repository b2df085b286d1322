/*
 * Splits the egg's rocking between a coroutine, which decides when a burst starts and how long it
 * may last, and FixedUpdate, which turns the egg and ends the burst; they share shake, cont and
 * contMax.
 */
#include "battle/EggMove.h"

#include "battle/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"

using namespace engine;

void EggMove::Bind(Fields& f) {
    f.Field("timeFirst", timeFirst);
    f.Field("timeMin", timeMin);
    f.Field("timeMax", timeMax);
    f.Field("angleMinMax", angleMinMax);
    f.Field("velocity", velocity);
}

void EggMove::Awake() {
    hourStart = Time::time();
    playerClass = Player::Find();
}

void EggMove::Start() { StartCoroutine(ShakeEgg()); }

Coroutine EggMove::ShakeEgg() {
    while (true) {
        // This must come before the finish test: the last pass leaves shake set, and FixedUpdate
        // ends no burst once finish is true.
        if (Time::time() - hourStart > timeFirst) shake = true;
        if (finish) co_return;
        timeShake = Random::Range(timeMin, timeMax);
        contMax = cont <= 0 ? 6 : Random::Range(3, 5);
        if (Time::time() - hourStart <= timeFirst) timeShake = timeFirst;
        co_await WaitForSeconds{timeShake};
    }
}

void EggMove::FixedUpdate() {
    if (!shake) return;
    angle += velocity;
    transform().SetLocalEulerAngles({0, 0, angle});
    if (angle >= angleMinMax || angle <= -angleMinMax) {
        velocity = -velocity;
    } else if (angle == 0 && !finish) {
        // With velocity 1 and limit 4 the angle returns to 0 every 8 steps, so six returns make a
        // 48-step burst. Steps that miss exactly 0 would not be counted.
        if (++cont >= contMax) {
            shake = false;
            cont = 0;
        }
    }
}

bool EggMove::TakesTap() const { return finish && playerClass && !playerClass->walking && !playerClass->goHome; }

int EggMove::CueLevel(const std::string&) const { return TakesTap() ? 1 : 0; }

void EggMove::OnMouseDown() {
    if (!TakesTap()) return;
    playerClass->SetGoHome(true);
}
