/*
 * Finds the menu once at creation and sends it back on a tap; without a menu, taps do nothing.
 */
#include "creature/ButtonCloseMenuVrb.h"

#include "creature/MenuVrb.h"
#include "platform/core/GameObject.h"

using namespace engine;

void ButtonCloseMenuVrb::Awake() {
    if (GameObject* menu = GameObject::Find("MenuVrb")) menuVrbClass = menu->GetComponent<MenuVrb>();
}

void ButtonCloseMenuVrb::OnMouseDown() {
    if (menuVrbClass) menuVrbClass->MoveBack(true);
}
