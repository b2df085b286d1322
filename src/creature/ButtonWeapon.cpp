/*
 * Passes its tool to the tool object by name, then sends the menu back; each step is skipped on
 * its own if its object was not found at creation.
 */
#include "creature/ButtonWeapon.h"

#include "creature/ItemBreaker.h"
#include "creature/MenuVrb.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"

using namespace engine;

// Bound as a name from WeaponsNames(), not as a number.
void ButtonWeapon::Bind(Fields& f) { f.Enum("weapon", weapon, WeaponsNames()); }

void ButtonWeapon::Awake() {
    if (GameObject* tool = GameObject::Find("ItemBreaker")) itemBreakerClass = tool->GetComponent<ItemBreaker>();
    if (GameObject* menu = GameObject::Find("MenuVrb")) menuVrbClass = menu->GetComponent<MenuVrb>();
}

void ButtonWeapon::OnMouseDown() {
    if (itemBreakerClass) itemBreakerClass->SetWeapon(WeaponName(weapon));
    if (menuVrbClass) menuVrbClass->MoveBack(true);
}
