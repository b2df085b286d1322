#pragma once
// Playtest commands for the picture puzzle, so that a script can stop on the whole picture,
// or off it, on purpose:
//   print-puzzle                           one line: whole or scrambled, running, tries, ticks,
//                                          interval, level, video, creature, restart
//   expect-puzzle whole|scrambled|NAME=VALUE ...   the pieces stand home right now (or not), and
//                                          each named part of that line holds (tries=2 level=4)
//   wait-puzzle whole|scrambled [SECONDS]  run until they do (or do not); default limit 60 s
// "whole" is the puzzle's own judgement (a stop now would win), not a comparison of positions:
// a scramble that happens to put every piece home still counts as scrambled.
namespace engine {
class PlaytestScript;
}

void AddPuzzleScriptCommands(engine::PlaytestScript& script);
