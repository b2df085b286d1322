#pragma once
// Playtest commands for the local ad network:
//   ads fill on|off        whether loads from now on fill or fail
//   ads latency SECONDS    how long a load takes to answer, in loop time
//   ad close               the player closes the full-screen ad (early, for a video)
//   ad watch               the player watches the rewarded video to its end, then closes it
//   ad click               the player taps the full-screen ad, or else the banner (a click
//                          only when meant: see LocalAdNetwork)
//   print-ads              one line: each kind's state, what is on screen, what the ads on
//                          show advertise, the last extras
//   expect-ads WHAT=STATE  ...  each given part of that line holds (interstitial=none;
//                          extras=npa:1 holds when npa:1 is among the extras)
// A shown ad stays up until the script closes it; meanwhile frames pass with the game paused.
// ad close, ad watch and ad click with no such ad on screen are errors of the script. Each ad
// command runs one frame afterwards, so that the events it causes have arrived.
namespace engine {

class PlaytestScript;

void AddAdScriptCommands(PlaytestScript& script);

}  // namespace engine
