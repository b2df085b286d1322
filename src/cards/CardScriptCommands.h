#pragma once
// Playtest commands for the memory cards, so that a script can win or lose on purpose:
//   print-cards                 one line: the target, stages, premium cards left, the phase,
//                               and every card (* premium, + open, ^ face up)
//   tap-card premium|other      a player's tap on the first closed premium card, or on the
//                               first closed card that is not one
//   wait-card-tap [SECONDS]     run until the board takes a card tap (default limit 60 s)
namespace engine {
class PlaytestScript;
}

void AddCardScriptCommands(engine::PlaytestScript& script);
