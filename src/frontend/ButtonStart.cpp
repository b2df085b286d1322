/*
 * When the shared fade has ended, Leave clears two stored flags, gathers the edition and the saved
 * progress, and loads the scene that Route names. Route works from its arguments alone.
 */
#include "frontend/ButtonStart.h"

#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "state/StoredValues.h"

using namespace engine;

void ButtonStart::Start() { FindPanel(); }

std::string ButtonStart::Route(bool quorvia, bool vexlo, bool drumlet, int n, bool startGolden, int lastShowed,
                               bool tutorialSeen) {
    if (quorvia) {
        if (!tutorialSeen && n <= 1) return "Tutorial";
        if (!startGolden && n > 0 && n % 10 == 0) return "Animations";
        // From 11 on, the stages ending in 1 or 5 are due: 11, 15, 21, 25. A stage equal to
        // lastShowed goes straight to the game.
        bool versusDue = (n >= 2 && n <= 9) || (n >= 11 && ((n - 1) % 10 == 0 || (n - 5) % 10 == 0));
        if (versusDue && lastShowed != n) return "BattlePanel";
        return "Gameplay";
    }
    if (vexlo) return "Puzzle";
    if (drumlet) return "Cards";
    return "";
}

void ButtonStart::Leave() {
    {
        Prefs::Batch batch;  // one commit on the way out
        Prefs::DeleteKey(keys::VideoEgg);
        Prefs::DeleteKey(keys::ShowSplash);
    }
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // No due stage equals -1, so a missing key cannot hold the versus screen back.
    int lastShowed = Prefs::HasKey(keys::LastLevelShowed) ? Prefs::GetInt(keys::LastLevelShowed) : -1;
    std::string next = Route(gm->quorvia, gm->vexlo, gm->drumlet, stored::Level(keys::NumeroFase),
                             Prefs::HasKey(keys::StartGolden), lastShowed, Prefs::HasKey(keys::Tutorial));
    // With no edition flag set the name is empty and nothing is loaded.
    if (!next.empty()) SceneManager::LoadScene(next);
}
