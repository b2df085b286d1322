/*
 * Finds the Tutorial on waking and, on the first tap, plays a sound, tells it to finish and stores
 * the seen mark.
 */
#include "frontend/ButtonExitTutorial.h"

#include "frontend/Tutorial.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"

using namespace engine;

void ButtonExitTutorial::Awake() {
    if (GameObject* t = GameObject::Find("Tutorial")) tutorialClass = t->GetComponent<Tutorial>();
}

void ButtonExitTutorial::OnMouseDown() {
    auto* r = GetComponent<SpriteRenderer>();
    // The button's own colour is the latch: only pure white accepts a tap, and the grey set next
    // turns further taps away.
    if (!r || !(r->color.r == 1 && r->color.g == 1 && r->color.b == 1) || !tutorialClass) return;
    r->color = {70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};
    tutorialClass->PlaySound(3);
    tutorialClass->SetFinalize(true);
    Prefs::SetInt(keys::Tutorial, 1);
}
