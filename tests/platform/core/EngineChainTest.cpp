// Engines made and destroyed out of turn (tests and tools do): the current one is always a live
// engine, or the one before them all once they are gone.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"

using namespace engine;

TEST(EngineChainTest, AnEngineDestroyedOutOfTurnIsNeverMadeCurrentAgain) {
    Engine* const before = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    auto a = std::make_unique<Engine>();
    auto b = std::make_unique<Engine>();
    auto c = std::make_unique<Engine>();
    b.reset();  // not the newest
    EXPECT_EQ(&Engine::Current(), c.get());
    c.reset();
    EXPECT_EQ(&Engine::Current(), a.get()) << "b is gone: the one before it comes back";
    auto d = std::make_unique<Engine>();
    a.reset();
    d.reset();
    EXPECT_EQ(Engine::HasCurrent() ? &Engine::Current() : nullptr, before) << "a is gone: what was current before it is";
}
