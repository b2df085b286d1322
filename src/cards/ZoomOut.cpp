/*
 * Grows an object a little each fixed step until both axes reach their maximum, then switches
 * itself off and signals the board.
 */
#include "cards/ZoomOut.h"

#include <algorithm>

#include "cards/Cards.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Placement.h"
#include "creature/Zorblin.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"

using namespace engine;

void ZoomOut::Bind(Fields& f) {
    f.Field("active", active);
    f.Field("velocity", velocity);
}

void ZoomOut::FixedUpdate() {
    if (!active) return;
    Vector3 s = transform().localScale();
    // Clamping lands exactly on the maximum, which the equality test below relies on: from 0 by
    // 0.035, step 29 gives 1.
    s.x = std::min(s.x + velocity, sizeXMax);
    s.y = std::min(s.y + velocity, sizeYMax);
    transform().SetLocalScale(s);
    if (s.x != sizeXMax || s.y != sizeYMax) return;
    active = false;
    Cards* board = Cards::Find();
    if (board) board->showEffect = true;
    game::SetLayer(GameObject::Find("Nomes"), "Zorblin");
    if (gameObject()->name != "Nomes" || !board) return;
    GameObject* figure = GameObject::Find("ZorblinCardGrupo");
    auto* z = figure ? figure->GetComponent<Zorblin>() : nullptr;
    if (z) board->PlayVoice(z->numZorblin - 1);
    // Dated one second ahead, so with timeExit 3 the button opens after four.
    board->hourExit = Time::time() + 1;
}
