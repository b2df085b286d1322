#pragma once
// What the scene tests do as a player: a tap on the centre of an object's collider (pressed
// and released, taken by the next frame), and running frames until something holds.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace test {

// Queues the tap; a failure names the object that is missing or has no collider.
inline ::testing::AssertionResult QueueTap(engine::Engine& e, const engine::GameObject* o,
                                           const std::string& name = "") {
    if (!o) return ::testing::AssertionFailure() << "no object " << name;
    auto* c = o->GetComponent<engine::Collider2D>();
    if (!c) return ::testing::AssertionFailure() << o->name << " has no collider";
    const engine::Vector2 p = engine::WorldToScreen(c->Shape().center);
    e.Input().QueuePress(p);
    e.Input().QueueRelease(p);
    return ::testing::AssertionSuccess();
}

// Calls step() until done() holds, at most `limit` times; whether it held.
template <class Done, class Step>
bool RunUntil(Done done, int limit, Step step) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        step();
    }
    return done();
}

}  // namespace test
