/*
 * Turns queued pointer events into button state for one frame, which the Input functions read;
 * buttons other than 0 read as false.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

namespace engine {

void InputState::StartFrame() {
    current_.swap(queued_);
    queued_.clear();
    // A press and release within one frame set both flags and leave held_ false.
    down_ = up_ = false;
    for (const PointerEvent& e : current_) {
        position_ = e.screen;
        if (e.pressed) down_ = held_ = true;
        else up_ = true, held_ = false;
    }
}

namespace Input {
bool GetMouseButtonDown(int button) { return button == 0 && Engine::Current().Input().ButtonDown(); }
bool GetMouseButtonUp(int button) { return button == 0 && Engine::Current().Input().ButtonUp(); }
bool GetMouseButton(int button) { return button == 0 && Engine::Current().Input().Button(); }
Vector3 mousePosition() {
    Vector2 p = Engine::Current().Input().Position();
    return {p.x, p.y, 0};
}
}  // namespace Input

}  // namespace engine
