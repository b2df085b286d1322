#pragma once
// A cue for a player who does not read: a pointing hand or a few words by an object, drawn
// while that object wants a tap (its CueSource says so, or it is shown, at full tint and at
// rest on the screen). The hand bobs along its own up axis towards the object and the words
// swell; at level 2 they move twice as much. Hidden, the cue lies on "Default", behind the
// background, as the game hides its sprites.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class TapCue : public engine::Component {
    ZT_COMPONENT(TapCue)
public:
    void Start() override;
    void LateUpdate() override;
    void Bind(engine::Fields& f) override;

    // Shows the cue now, without its delay, for the next `nudgeTime` seconds that it is wanted
    // (a tap somewhere else while the object waits for one).
    void Nudge();
    bool Showing() const;
    // The level of the target: 0, 1 or 2 (see CueSource).
    int TargetLevel() const;

    std::string target;           // the object the cue belongs to
    std::string when;             // the moment its CueSource is asked about (empty: the tap itself)
    bool follow = true;           // stands at the target's position plus the offset, else where the scene puts it
    engine::Vector2 offset{0, 0};
    int minLevel = 1;             // shows only from this level (2: only a tap that would hit)
    float delay = 0;              // seconds the target must want the tap before the cue shows
    float bob = 0;                // how far the hand moves towards the target, units
    float pulse = 0;              // how much the words swell and shrink
    float nudgeTime = 3;
    std::string shownLayer = "Panel";

private:
    engine::GameObject* targetObject = nullptr;
    engine::SpriteRenderer* spRenderer = nullptr;
    engine::Vector3 basePosition{0, 0, 0};
    float baseScale = 1;
    float wantedSince = -1;  // engine time the target began to want the tap; -1: it does not
    float nudgedAt = -1;
    engine::Vector3 lastTargetPosition{0, 0, 0};
};
