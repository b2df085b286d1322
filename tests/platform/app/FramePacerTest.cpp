// The window's pace, on a simulated clock: frames that take `work` seconds to draw and whose
// present waits `vsync` for the display (0 where nothing waits).
#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PacedRun {
    int frames = 0;
    bool timed = false;
};

// One simulated second of frames after a second of settling.
PacedRun Simulate(double refresh, double work, double vsyncInterval) {
    engine::FramePacer pacer(refresh);
    double t = 0;
    PacedRun run;
    while (t < 2) {
        t += work;
        if (vsyncInterval > 0) t = std::ceil(t / vsyncInterval - 1e-9) * vsyncInterval;  // present waits
        if (t >= 1) ++run.frames;
        t += pacer.AfterPresent(t);
    }
    run.timed = pacer.Timed();
    return run;
}

TEST(FramePacer, HoldsSixtyFramesASecondWhereVsyncDoesNotPaceAndAddsNothingWhereItDoes) {
    struct Case {
        const char* what;
        double refresh, work, vsync;
        int frames;
        bool timed;
    } cases[] = {
        {"no vsync, refresh unknown, a quick frame", 0, 0.002, 0, 60, true},
        {"no vsync, a 60 Hz display", 60, 0.004, 0, 60, true},
        {"no vsync, a 144 Hz display: the timer's 60", 144, 0.001, 0, 60, true},
        {"no vsync, a 30 Hz display: never above its refresh", 30, 0.001, 0, 30, true},
        {"vsync at 60 Hz", 60, 0.004, 1.0 / 60, 60, false},
        {"vsync at 144 Hz: the display's own pace", 144, 0.002, 1.0 / 144, 144, false},
        {"vsync, refresh unknown, frames slower than a refresh", 0, 0.020, 1.0 / 60, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PacedRun run = Simulate(c.refresh, c.work, c.vsync);
        EXPECT_NEAR(run.frames, c.frames, 1);
        EXPECT_EQ(run.timed, c.timed);
    }
}

TEST(FramePacer, ALateFrameIsNotMadeUpByHurriedOnes) {
    engine::FramePacer pacer(60);
    double t = 0;
    for (int i = 0; i < 10; ++i) t += 0.001, t += pacer.AfterPresent(t);  // timed by now
    ASSERT_TRUE(pacer.Timed());
    t += 0.1;  // a frame that took 100 ms
    const double afterLate = pacer.AfterPresent(t);
    t += afterLate + 0.001;
    const double next = pacer.AfterPresent(t);
    EXPECT_EQ(afterLate, 0);
    EXPECT_NEAR(next, 1.0 / 60 - 0.001, 1e-9);  // the next frame keeps the full interval
}

}  // namespace
