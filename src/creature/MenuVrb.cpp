/*
 * Runs the menu as a small state machine stepped by FixedUpdate. Setting move or moveBack to true
 * clears the other, so one flight runs at a time, while opened remembers which end was reached
 * last. Each flight ends in Opened or Closed, which must stay mirror images: what one hides, shows
 * or relayers, the other puts back. The icon is both the starting pose taken in Awake and the
 * target read again on each closing step.
 */
#include "creature/MenuVrb.h"

#include <algorithm>

#include "frontend/PanelWhite.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {
// In front of the white backdrop while the menu is open.
constexpr const char* kToolLayerOpen = "LevelNumbers";
constexpr const char* kBackdropLayer = "Panel";
}  // namespace

void MenuVrb::Bind(Fields& f) {
    f.Field("velocity", velocity);
    f.Field("targetY", targetY);
    f.Field("zoomValue", zoomValue);
}

void MenuVrb::Awake() {
    if (const Prefab* prefab = LoadPrefab("Prefabs/PanelWhite"))
        if (GameObject* white = Instantiate(prefab)) panelWhiteClass = white->GetComponent<PanelWhite>();
    menuVrbSmall = GameObject::Find("MenuVrbSmall");
    bigEgg = GameObject::Find("BigEgg");
    itemBreaker = GameObject::Find("ItemBreaker");
    if (GameObject* s = GameObject::Find("SoundsMenuVrb")) sounds = s->GetComponents<AudioSource>();
    // Must be read before the icon's scale is applied below, because it is the ceiling for growth
    // in FixedUpdate. Only x is kept, and y grows up to the same value.
    sizeDefault = transform().localScale().x;
    if (menuVrbSmall) {
        const Transform& icon = menuVrbSmall->transform();
        Vector3 p = icon.position(), s = icon.localScale();
        transform().SetPosition({p.x, p.y, transform().position().z});
        transform().SetLocalScale({s.x, s.y, transform().localScale().z});
    }
}

void MenuVrb::Start() {
    // A Move(true) that came before Start keeps the object active so its flight can run.
    if (!move) gameObject()->SetActive(false);
}

void MenuVrb::Move(bool value) {
    move = value;
    if (!value) return;
    moveBack = false;
    gameObject()->SetActive(true);
    PlaySound(0);
}

void MenuVrb::MoveBack(bool value) {
    moveBack = value;
    if (!value) return;
    move = false;
    PlaySound(1);
}

void MenuVrb::FixedUpdate() {
    if (!move && !moveBack) {
        // Shown by anything but Move (a HUD coming back), it goes back to hiding on its icon.
        if (!opened) gameObject()->SetActive(false);
        return;
    }
    Vector3 p = transform().position(), s = transform().localScale();
    if (move) {
        p = Vector3::MoveTowards(p, {0, targetY, p.z}, velocity);
        // Growth ends with the flight, so velocity and zoomValue belong together: growing from 0.3
        // to 1 by 0.087 takes 9 steps, in which a velocity of 0.5 covers at most 4.5 units.
        s = {std::min(s.x + zoomValue, sizeDefault), std::min(s.y + zoomValue, sizeDefault), s.z};
    } else {
        // Without an icon the target is the present pose, and the test below closes the menu on
        // this same step.
        Vector3 home = menuVrbSmall ? menuVrbSmall->transform().position() : p;
        Vector3 small = menuVrbSmall ? menuVrbSmall->transform().localScale() : s;
        p = Vector3::MoveTowards(p, {home.x, home.y, p.z}, velocity);
        s = {std::max(s.x - zoomValue, small.x), std::max(s.y - zoomValue, small.y), s.z};
    }
    transform().SetPosition(p);
    transform().SetLocalScale(s);
    // Exact comparison works because MoveTowards returns the target itself once it is within one
    // step. Only y is compared.
    if (move && p.y == targetY) Opened();
    else if (moveBack && (!menuVrbSmall || p.y == menuVrbSmall->transform().position().y)) Closed();
}

void MenuVrb::Opened() {
    move = false;
    opened = true;
    if (SpriteRenderer* tool = itemBreaker ? itemBreaker->GetComponent<SpriteRenderer>() : nullptr) {
        // Opened twice without closing, the first layer is the one to restore.
        if (itemBreakerLayer.empty()) itemBreakerLayer = tool->sortingLayerName;
        tool->sortingLayerName = kToolLayerOpen;
    }
    if (panelWhiteClass) {
        panelWhiteClass->SetSortingLayerName(kBackdropLayer);
        panelWhiteClass->SetShowWithoutFade(true);
    }
    if (bigEgg) bigEgg->SetActive(false);
}

void MenuVrb::Closed() {
    moveBack = false;
    opened = false;
    if (panelWhiteClass) panelWhiteClass->SetShowWithoutFade(false);
    // A menu sent back before it arrived never ran Opened. The stored layer is then empty and the
    // tool keeps the one it has.
    if (SpriteRenderer* tool = itemBreaker ? itemBreaker->GetComponent<SpriteRenderer>() : nullptr)
        if (!itemBreakerLayer.empty()) tool->sortingLayerName = itemBreakerLayer;
    // Emptied so that the next Opened stores the tool's layer afresh.
    itemBreakerLayer.clear();
    gameObject()->SetActive(false);
    if (menuVrbSmall) menuVrbSmall->SetActive(true);
    if (bigEgg) bigEgg->SetActive(true);
}

void MenuVrb::PlaySound(std::size_t index) {
    if (index < sounds.size() && sounds[index] && sounds[index]->clip) sounds[index]->Play();
}
