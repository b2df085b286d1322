/*
 * Each fixed step follows the puzzle's showEffect flag, which a win sets and the next game clears.
 * The angle is kept while the light is hidden, so it turns on from where it stopped.
 */
#include "puzzle/Effect.h"

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/Puzzle.h"

using namespace engine;

void Effect::Bind(Fields& f) {
    f.Field("angleEffect", angleEffect);
    f.Field("velEffect", velEffect);
}

void Effect::Awake() {
    if (GameObject* box = GameObject::Find("BoxPuzzle")) puzzleClass = box->GetComponent<Puzzle>();
}

void Effect::FixedUpdate() {
    auto* r = GetComponent<SpriteRenderer>();
    if (!puzzleClass || !r) return;
    if (puzzleClass->showEffect) {
        // Only the resting layer is swapped, so a light placed on another layer stays there.
        if (r->sortingLayerName == "Default") r->sortingLayerName = "ZorblinRoleta";
        angleEffect -= velEffect;
        transform().SetEulerAngles({0, 0, angleEffect});
    } else if (r->sortingLayerName == "ZorblinRoleta") {
        r->sortingLayerName = "Default";
    }
}
