/*
 * Shows the player's lives by hiding the numbered piece just above the remaining count, and marks
 * the last one red. PieceNumber reads the digits for this bar and for the boss's bar.
 */
#include "battle/LifePlayer.h"

#include <algorithm>

#include "battle/Player.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

int LifePlayer::PieceNumber(const std::string& name, std::size_t at) {
    // Both digits must fit: "LifePlayer05" has 12 characters, just enough for position 10, and
    // gives 0 * 10 + 5 = 5.
    if (name.size() < at + 2) return 0;
    char a = name[at], b = name[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
}

void LifePlayer::Awake() { lifesPlayer = GameObject::FindGameObjectsWithTag("LifePlayer"); }

void LifePlayer::Start() {
    playerClass = Player::Find();
    gameObject()->SetActive(false);  // shown when the player has walked in
}

void LifePlayer::AdjustLifeBar() {
    if (!playerClass) return;
    // With 4 lives left the piece to hide is 05.
    const int gone = static_cast<int>(playerClass->qtdeLifes) + 1;
    for (GameObject* piece : lifesPlayer)
        if (piece->activeSelf() && PieceNumber(piece->name, 10) == gone) {
            piece->SetActive(false);
            return;
        }
}

void LifePlayer::SetLifeDying() {
    for (GameObject* piece : lifesPlayer)
        if (piece->name.size() > 11 && piece->name[11] == '1') {
            if (auto* r = piece->GetComponent<SpriteRenderer>()) r->color = {1, 0, 0, 1};
            return;
        }
}
