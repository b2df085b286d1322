#include "puzzle/ButtonRestartPuzzle.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/Puzzle.h"
#include "services/AdsController.h"

using namespace engine;

void ButtonRestartPuzzle::Start() {
    if (GameObject* box = GameObject::Find("BoxPuzzle")) puzzleClass = box->GetComponent<Puzzle>();
}

void ButtonRestartPuzzle::FixedUpdate() {
    // Shown only while it takes a tap: the play button, dimmed, would otherwise let it show
    // through. The egg edition's puzzle closes by itself and never arms it.
    if (auto* r = GetComponent<SpriteRenderer>())
        r->sortingLayerName = puzzleClass && puzzleClass->canRestart ? "RoletaFull" : "Default";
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
