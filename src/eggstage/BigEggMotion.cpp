// The big egg's motions. A hit starts a swing (or a jump, EggMovements): the swing rocks
// between +-20 degrees at `velocidade` per step and counts its passes through 0. A partial
// hit's swing ends early (after 3 passes for the first hit, 4 for later ones); the hit that
// completes the count swings 7 passes and then readies the egg (horaOpenEgg), or, for a very
// rare creature, speeds up by 0.05 a step with its build-up sound until it reaches 15.
#include "eggstage/BigEgg.h"

#include "creature/ItemBreaker.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace engine;

namespace {
// One step of a rocking between +-limit; true when the angle landed exactly on 0.
bool Rock(float& angle, bool& movingLeft, float speed, float limit) {
    if (movingLeft) {
        angle += speed;
        if (angle > limit) movingLeft = false;
    } else {
        angle -= speed;
        if (angle < -limit) movingLeft = true;
    }
    return angle == 0;
}
}  // namespace

void BigEgg::MovimentaEgg() {
    if (!moveEgg) return;
    ChangeEggImage();
    if (Rock(angle, movendoEsquerda, velocidade, 20)) qtdeMovs += 1;
    if (qtdeMovs <= 2) return;
    bool complete = qtdeClicks == qtdeClicksOpen;
    bool overEarly = qtdeClicks == 1 || (qtdeClicks >= 2 && qtdeClicks < qtdeClicksOpen && qtdeMovs > 3);
    EndOfSwing(complete, overEarly);
}

void BigEgg::MovimentaGoldenEgg1() {
    if (!moveEgg) return;
    if (Rock(angle, movendoEsquerda, 2 * velocidade, 8)) qtdeMovs += 1;
    if (qtdeMovs > 3) moveEgg = false;
}

void BigEgg::MovimentaGoldenEgg2() {
    if (!moveEgg) return;
    float x = static_cast<float>(qtdeClicks);
    int show = x >= qtdeClicksGoldenEtapa1 ? 4 : x >= qtdeClicksGoldenEtapa2 ? 3 : x >= qtdeClicksGoldenEtapa3 ? 2
               : x >= qtdeClicksGoldenEtapa4 ? 1 : x >= qtdeClicksGoldenEtapa5 ? 0 : -1;
    if (show >= 0 && rachadoG[show]) rachadoG[show]->SetActive(true);
    if (Rock(angle, movendoEsquerda, velocidade, 20)) qtdeMovs += 1;
    if (qtdeMovs <= 2) return;
    bool complete = x == qtdeClicksGoldenTotal;
    bool atLaterThreshold = CrossedGolden(qtdeClicksGoldenEtapa4) || CrossedGolden(qtdeClicksGoldenEtapa3) ||
                            CrossedGolden(qtdeClicksGoldenEtapa2) || CrossedGolden(qtdeClicksGoldenEtapa1);
    bool overEarly = !complete && (CrossedGolden(qtdeClicksGoldenEtapa5) || (atLaterThreshold && qtdeMovs > 3));
    EndOfSwing(complete, overEarly);
}

// Past the third pass: a complete count readies the egg (a very rare one after its
// build-up), a partial hit's swing ends when it is over.
void BigEgg::EndOfSwing(bool complete, bool overEarly) {
    movSpecial = complete && ZorblinEhRaro() && horaOpenEgg == 0;
    if (movSpecial) {
        if (velocidade == velocidadePadrao) PlaySound(2, 0.25f);
        velocidade += 0.05f;
        if (velocidade < 15) return;
    } else if (!overEarly) {
        if (!(complete && qtdeMovs > 6 && horaOpenEgg == 0)) return;
    }
    if (!complete) {
        moveEgg = false;
        if (itemBreakerClass) itemBreakerClass->SetLayerDefault();
        if (!movSpecial) return;
    }
    horaOpenEgg = Time::time();
    movSpecial = false;
}

void BigEgg::MovimentaEggJump() {
    if (!moveEgg) return;
    Rock(angle, movendoEsquerda, 2 * velocidade, 8);
}
