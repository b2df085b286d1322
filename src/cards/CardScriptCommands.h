#pragma once
// Playtest commands for the memory cards, so that a script can win or lose on purpose:
//   print-cards                 one line: the target, stages, premium cards left, the phase,
//                               whether the target is a remembered one, and every card
//                               (* premium, + open, ^ face up)
//   expect-cards WHAT=VALUE ... each part holds on that line (phase=playing, left=1,
//                               remembered=yes)
//   tap-card premium|other      a player's tap on the first closed premium card, or on the
//                               first closed card that is not one
//   play-cards win|lose [SECONDS]  taps premium cards until the game is won, or a plain card
//                               as soon as the board takes a tap (default limit 120 s)
//   wait-card-tap [SECONDS]     run until the board takes a card tap (default limit 60 s)
namespace engine {
class PlaytestScript;
}

void AddCardScriptCommands(engine::PlaytestScript& script);
