/*
 * Negates the horizontal speed of "Glacorvane" when it enters the trigger, keeping its size;
 * colliders on objects with other names change nothing.
 */
#include "battle/ChangeDirection.h"

#include "battle/MoveArt.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

using namespace engine;

void ChangeDirection::Start() {
    if (GameObject* boss = GameObject::Find("Glacorvane")) moveArtClass = boss->GetComponent<MoveArt>();
}

void ChangeDirection::OnTriggerEnter2D(Collider2D& other) {
    if (moveArtClass && other.gameObject()->name == "Glacorvane") moveArtClass->velocityX = -moveArtClass->velocityX;
}
