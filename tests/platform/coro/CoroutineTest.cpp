/*
 * Runs coroutines in engine frames of 0.1 s and checks when their waits end and what ends the
 * coroutines themselves. StartCoroutine runs the body at once up to its first co_await, and from
 * then on the engine's frames resume it. The test components leave times, counts or flags behind
 * as the trace of how far they got, and Coroutines().Count() tells whether the engine still holds
 * one.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

using namespace engine;

namespace {

class Blinker : public Component {
    ZT_COMPONENT(Blinker)
public:
    Coroutine Blink() {
        marks.push_back(Time::time());
        co_await WaitForSeconds{0.25f};
        marks.push_back(Time::time());
        co_await NextFrame{};
        marks.push_back(Time::time());
        co_await WaitForSeconds{1.0f};
        marks.push_back(Time::time());
    }
    Coroutine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    std::vector<float> marks;
    int ticks = 0;
};

TEST(Coroutine, WakesOnTheFirstFrameItsWaitIsOver) {
    Engine e;
    Blinker* b = e.CreateObject("B")->AddComponent<Blinker>();
    for (int i = 0; i < 6; ++i) e.Frame(0.1);  // t = 0.6
    b->StartCoroutine(b->Blink());             // runs at once up to its first wait
    ASSERT_EQ(b->marks.size(), 1u);
    for (int i = 0; i < 20; ++i) e.Frame(0.1);
    ASSERT_EQ(b->marks.size(), 4u);
    EXPECT_NEAR(b->marks[0], 0.6f, 1e-5);
    EXPECT_NEAR(b->marks[1], 0.9f, 1e-5);  // 0.85 is due: the first frame after it is 0.9
    EXPECT_NEAR(b->marks[2], 1.0f, 1e-5);  // the next frame
    // The wait counts from 1.0, the frame in which it began, not from when the earlier waits were
    // due.
    EXPECT_NEAR(b->marks[3], 2.0f, 1e-5);
    EXPECT_EQ(e.Coroutines().Count(), 0u);
}

TEST(Coroutine, EndsWhenItsObjectIsDeactivatedOrDestroyed) {
    Engine e;
    GameObject* o = e.CreateObject("B");
    Blinker* b = o->AddComponent<Blinker>();
    e.Frame(0.1);
    b->StartCoroutine(b->Forever());
    e.Frame(0.1);
    e.Frame(0.1);
    // One tick comes from StartCoroutine itself and one from each of the two frames.
    EXPECT_EQ(b->ticks, 3);
    o->SetActive(false);
    o->SetActive(true);
    e.Frame(0.1);
    EXPECT_EQ(b->ticks, 3);  // deactivating ended it for good
    EXPECT_EQ(e.Coroutines().Count(), 0u);

    b->StartCoroutine(b->Forever());
    e.Frame(0.1);
    // The new coroutine adds one tick at its start and one in the frame: 3 + 2 = 5.
    EXPECT_EQ(b->ticks, 5);
    Destroy(o);
    e.Frame(0.1);
    EXPECT_EQ(e.Coroutines().Count(), 0u);
}

TEST(Coroutine, AnInactiveObjectCannotStartOne) {
    Engine e;
    GameObject* o = e.CreateObject("B");
    Blinker* b = o->AddComponent<Blinker>();
    o->SetActive(false);
    // A refused start returns 0, and the body does not run even to its first wait.
    EXPECT_EQ(b->StartCoroutine(b->Forever()), 0u);
    EXPECT_EQ(b->ticks, 0);
}

// A coroutine that deactivates its own object mid-run must not be resumed or freed while it runs.
class SelfStopper : public Component {
    ZT_COMPONENT(SelfStopper)
public:
    Coroutine Run() {
        co_await NextFrame{};
        gameObject()->SetActive(false);
        after = true;  // still runs to the next suspension point
        co_await NextFrame{};
        resumedAgain = true;
    }
    bool after = false, resumedAgain = false;
};

TEST(Coroutine, StoppingItselfFinishesTheCurrentStepOnly) {
    Engine e;
    SelfStopper* s = e.CreateObject("S")->AddComponent<SelfStopper>();
    e.Frame(0.1);
    s->StartCoroutine(s->Run());
    // The first of these frames runs the step that deactivates the object; the other three would
    // resume the coroutine if it were still listed.
    for (int i = 0; i < 4; ++i) e.Frame(0.1);
    EXPECT_TRUE(s->after);
    EXPECT_FALSE(s->resumedAgain);
    EXPECT_EQ(e.Coroutines().Count(), 0u);
}

}  // namespace
