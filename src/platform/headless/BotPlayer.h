#pragma once
// A random player for soak runs: the script command "bot SECONDS SEED" plays the game for that
// much game time with choices drawn from its own generator (the game's own draws stay as they
// are): taps on what is on the screen, full-screen ads closed, watched or clicked, ad fill
// switched on and off. It reports on the script's output, one line at a time and flushed, so
// that a process watching it knows what the game had stored when it was killed:
//   bot-progress <the progress hook's line>   after every action whose line changed
//   bot-missing-scene NAME                    the game asked for a scene the build lacks
//   bot-stall SCENE                           nothing changed for a long time: back to the menu
//   bot-break WHAT                            a check of the hook failed (the command fails)
//   bot-done actions=N taps=N ads=N
// After a missing scene or a stall the bot loads the first scene again, as a player would
// restart the game. "bot SECONDS SEED study" plays the same without the progress lines and the
// store checks (a balance study reads the stored keys itself).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class PlaytestScript;

struct BotHooks {
    // A short line of what the game has stored (only committed writes): the watcher's ledger.
    std::function<std::string()> progress;
    // Checks of the stored keys; every broken rule, in words. Run after every scene change
    // and at the end.
    std::function<std::vector<std::string>()> check;
    std::string firstScene = "Splash";
    // Whole moves of the games' own script commands (a card game played to a win), taken now
    // and then in their scene instead of a tap. Their outcome does not matter to the bot.
    struct Move {
        std::string scene;
        double chance = 0;
        std::vector<std::vector<std::string>> lines;
    };
    std::vector<Move> moves;
};

void AddBotScriptCommand(PlaytestScript& script, BotHooks hooks);

}  // namespace engine
