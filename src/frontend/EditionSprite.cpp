/*
 * Picks one picture by GameManager's edition flags on waking and puts it on the object's
 * SpriteRenderer.
 */
#include "frontend/EditionSprite.h"

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

using namespace engine;

void EditionSprite::Bind(Fields& f) {
    f.Field("quorvia", quorvia);
    f.Field("quorviaG2", quorviaG2);
    f.Field("vexlo", vexlo);
    f.Field("drumlet", drumlet);
}

void EditionSprite::Awake() {
    GameManager* gm = GameManager::instance;
    auto* r = GetComponent<SpriteRenderer>();
    if (!gm || !r) return;
    const Sprite* pick = nullptr;
    // The second-generation picture is used only if it is bound; otherwise that variant shows the
    // plain quorvia one.
    if (gm->quorvia) pick = gm->quorviaG2 && quorviaG2 ? quorviaG2 : quorvia;
    else if (gm->vexlo) pick = vexlo;
    else if (gm->drumlet) pick = drumlet;
    // An edition with no picture bound keeps the sprite the object already has.
    if (pick) r->sprite = pick;
}
