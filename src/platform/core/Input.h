#pragma once
// Pointer input: the back end queues presses and releases in screen pixels (origin at the
// bottom left of the 720 x 1280 view, y up); the engine turns each press into a tap on the
// topmost collider under it during the next frame.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct PointerEvent {
    Vector2 screen;
    bool pressed = true;  // false: released
};

class InputState {
public:
    void QueuePress(Vector2 screen) { queued_.push_back({screen, true}); }
    void QueueRelease(Vector2 screen) { queued_.push_back({screen, false}); }
    void Move(Vector2 screen) { position_ = screen; }
    // Every press of the player, by loop time, wherever it went (the game, or an ad over it):
    // an ad network tells a tap aimed at its ad from one meant for the game by these.
    void NotePress(double loopTime) { previousPress_ = lastPress_, lastPress_ = loopTime; }
    static constexpr double kNever = -std::numeric_limits<double>::infinity();
    double LastPressTime() const { return lastPress_; }
    double PreviousPressTime() const { return previousPress_; }

    // Called by the frame loop: this frame's events become current.
    void StartFrame();
    const std::vector<PointerEvent>& BeginFrameEvents() const { return current_; }
    void SetPressTarget(std::uint64_t id) { pressTarget_ = id; }
    std::uint64_t PressTarget() const { return pressTarget_; }

    bool ButtonDown() const { return down_; }
    bool ButtonUp() const { return up_; }
    bool Button() const { return held_; }
    Vector2 Position() const { return position_; }

private:
    std::vector<PointerEvent> queued_, current_;
    std::uint64_t pressTarget_ = 0;
    bool down_ = false, up_ = false, held_ = false;
    Vector2 position_;
    double lastPress_ = kNever, previousPress_ = kNever;
};

// What the game reads, in the engine's usual words.
namespace Input {
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetMouseButton(int button);
Vector3 mousePosition();
}  // namespace Input

}  // namespace engine
