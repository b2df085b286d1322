#pragma once
// What a component tells the cues that point at its object: 0 while the player has nothing to
// do with it, 1 while it wants the player's tap (or, for a word, while it has something to say),
// 2 while a tap now would be a good one (the cannon aimed at the boss). `what` names the
// moment a word is for ("won", "lost" ...; empty for the tap itself). An object without one
// gets its cue while it is shown, at full tint and at rest on the screen.
#include <string>

class CueSource {
public:
    virtual ~CueSource() = default;
    virtual int CueLevel(const std::string& what) const = 0;
};
