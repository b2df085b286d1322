/*
 * Maps the stage number to a scene to load, or flags a restart in place.
 */
#include "eggstage/ButtonPlay.h"

#include "eggstage/BigEgg.h"
#include "platform/core/Engine.h"

using namespace engine;

std::string ButtonPlay::NextScene(int n) {
    // Stages up to 9, then 11, 15, 21, 25 and so on.
    if (n <= 9 || (n - 1) % 10 == 0 || (n - 5) % 10 == 0) return "BattlePanel";
    if (n % 10 == 0) return "Animations";
    return "";
}

void ButtonPlay::OnMouseDown() {
    BigEgg* egg = BigEgg::Find();
    if (!egg) return;
    std::string next = NextScene(egg->numeroFase);
    if (next.empty()) egg->restart = true;
    else SceneManager::LoadScene(next);
}
