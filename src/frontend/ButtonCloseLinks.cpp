/*
 * Remembers its parent on waking; a tap deactivates that parent, this button included, and adds
 * one to a stored count.
 */
#include "frontend/ButtonCloseLinks.h"

#include "platform/core/GameObject.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"

using namespace engine;

void ButtonCloseLinks::Awake() {
    Transform* p = transform().parent();
    buttonLink = p ? p->gameObject() : nullptr;
}

void ButtonCloseLinks::OnMouseDown() {
    if (buttonLink) buttonLink->SetActive(false);
    Prefs::AddInt(keys::NumberClosedLinkGames);
}
