/*
 * Animates the offer panel by its scale, 0.1 a step, from the small size set in Awake to the
 * recorded scene width and back. SetTurnVisible starts the growth and SetClosePanel the shrinking,
 * which ends by asking the battle to repeat.
 */
#include "battle/PanelVideo.h"

#include "battle/Battle.h"
#include "frontend/PanelWhite.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"

using namespace engine;

void PanelVideo::Awake() {
    sizeXDefault = transform().localScale().x;
    transform().SetLocalScale({0.2f, 0, 1});
    if (const Prefab* white = LoadPrefab("Prefabs/PanelWhite"))
        if (GameObject* o = Instantiate(white)) panelWhiteClass = o->GetComponent<PanelWhite>();
}

void PanelVideo::Start() { gameObject()->SetActive(false); }

void PanelVideo::SetTurnVisible(bool v) {
    turnVisible = v;
    gameObject()->SetActive(v);
}

void PanelVideo::FixedUpdate() {
    Vector3 s = transform().localScale();
    // Growth is tested first, so a close requested meanwhile waits until the panel is full size.
    if (turnVisible) {
        s.x += 0.1f, s.y += 0.1f;
        if (s.x >= sizeXDefault) {
            // y starts at 0 and x at 0.2, so y lags behind: at a width of 1 it is lifted here from
            // about 0.8 to 1.
            s.x = s.y = sizeXDefault;
            turnVisible = false;
            opened = true;
            if (panelWhiteClass) panelWhiteClass->SetShowWithoutFade(true);
        }
        transform().SetLocalScale(s);
    } else if (closePanel) {
        s.x -= 0.1f, s.y -= 0.1f;
        transform().SetLocalScale(s);
        if (s.x <= 0.2f) {
            closePanel = false;
            opened = false;
            if (panelWhiteClass) panelWhiteClass->TurnActive(false);
            // A skip recorded meanwhile has the battle on its way to the egg stage: it stays so.
            Battle* battle = Battle::Find();
            if (battle && !battle->Finalize()) battle->SetFinalizeRepeat(true);
            gameObject()->SetActive(false);
        }
    }
}
