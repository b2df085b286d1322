#include "puzzle/ButtonRestartPuzzle.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/Puzzle.h"
#include "services/AdsController.h"

using namespace engine;

void ButtonRestartPuzzle::Start() {
    if (GameObject* box = GameObject::Find("BoxPuzzle")) puzzleClass = box->GetComponent<Puzzle>();
    // Only the puzzle edition plays game after game; the egg edition's puzzle closes by itself.
    if (!Puzzle::PuzzleEdition())
        if (auto* r = GetComponent<SpriteRenderer>()) r->sortingLayerName = "Default";
}

void ButtonRestartPuzzle::FixedUpdate() {
    // The button shows whether it takes a tap: full while armed, dimmed otherwise.
    if (auto* r = GetComponent<SpriteRenderer>())
        r->color.a = puzzleClass && puzzleClass->canRestart ? 1.0f : 70.0f / 255.0f;
}

void ButtonRestartPuzzle::OnMouseDown() {
    Puzzle* p = puzzleClass;
    if (!p || !p->canRestart) return;
    contClicks += 1;
    if (contClicks >= 1 && p->numeroFase > 4 && p->numeroFase % 2 == 1) {
        AdsController::ShowInterstitial();
        AdsController::RequestInterstitial();
    }
    p->canRestart = false;
    contClicks = 0;
    p->Finalize(true);
}
