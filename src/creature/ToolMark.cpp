/*
 * Keeps the mark on the menu cell whose ButtonWeapon matches the tool in use, comparing them anew
 * every frame.
 */
#include "creature/ToolMark.h"

#include "creature/ButtonWeapon.h"
#include "creature/ItemBreaker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void ToolMark::Start() {
    if (GameObject* tool = GameObject::Find("ItemBreaker")) itemBreakerClass = tool->GetComponent<ItemBreaker>();
    // Cells are collected once, from the mark's own siblings; one added later is not considered.
    if (Transform* parent = transform().parent())
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* b = parent->GetChild(i)->gameObject()->GetComponent<ButtonWeapon>()) buttons.push_back(b);
}

void ToolMark::LateUpdate() {
    marked = nullptr;
    if (itemBreakerClass)
        for (const ButtonWeapon* b : buttons)
            if (b->weapon == itemBreakerClass->Weapon()) marked = b;
    // Copying the local position is enough because the mark and the cells share a parent.
    if (marked) transform().SetLocalPosition(marked->transform().localPosition());
    // Behind the background, as the game hides its sprites, when no cell holds the tool.
    if (auto* r = GetComponent<SpriteRenderer>()) r->sortingLayerName = marked ? "MenuTools" : "Default";
}
