/*
 * Turns a tap on a lit walking arrow into a walk order for the player; a tap does nothing while
 * the player or the battle is missing.
 */
#include "battle/Arrow.h"

#include "battle/Battle.h"
#include "battle/MovePlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void Arrow::Start() {
    if (GameObject* p = GameObject::Find("Player")) movePlayerClass = p->GetComponent<MovePlayer>();
    battleClass = Battle::Find();
}

void Arrow::OnMouseDown() {
    auto* r = GetComponent<SpriteRenderer>();
    if (!r || r->color.r != 1 || !battleClass || !movePlayerClass) return;
    battleClass->EnableArrows(false, false);
    // Every object name other than RightArrow walks the player left.
    if (gameObject()->name == "RightArrow") movePlayerClass->SetMoveRight(true);
    else movePlayerClass->SetMoveLeft(true);
}
