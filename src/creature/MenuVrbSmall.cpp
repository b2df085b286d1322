/*
 * Hands the tap to the menu, whose Closed later shows the icon again; with no menu found, the icon
 * stays visible.
 */
#include "creature/MenuVrbSmall.h"

#include "creature/MenuVrb.h"
#include "platform/core/GameObject.h"

using namespace engine;

void MenuVrbSmall::Awake() {
    if (GameObject* menu = GameObject::Find("MenuVrb")) menuVrbClass = menu->GetComponent<MenuVrb>();
}

void MenuVrbSmall::OnMouseDown() {
    if (!menuVrbClass) return;
    menuVrbClass->Move(true);
    gameObject()->SetActive(false);
}
