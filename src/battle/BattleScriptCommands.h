#pragma once
// Playtest commands for the boss battle, so that a script can fight with real taps:
//   print-battle                  one line: the player's lives, x, side and state, the boss's
//                                 lives, x and state, the barrel's angle, whether the cannon
//                                 takes a tap and whether it is aimed at the boss, the arrows
//   wait-battle STATE [SECONDS]   run until the battle is in that state (default limit 60 s)
//   shoot-boss [SECONDS]          run until the cannon is aimed at the boss, tap the barrel,
//                                 run until the player stands again; nothing once the boss
//                                 is dead
namespace engine {
class PlaytestScript;
}

void AddBattleScriptCommands(engine::PlaytestScript& script);
