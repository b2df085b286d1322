/*
 * Drives a sound source through engine frames and checks that its position follows the engine's
 * clock, looping, seeking and stopping included. The fixture puts one source with a 1.5-second
 * clip on an object, and Run steps the same engine in frames of 1/60 s, so times are repeatable
 * and no real time passes.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

struct AudioFixture : ::testing::Test {
    void SetUp() override {
        clip.path = "Sounds/Test";
        clip.length = 1.5f;
        source = e.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->clip = &clip;
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.6 s gives 36 frames even if the product lands
        // just below 36.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Frame(1.0 / 60);
    }
    Engine e;
    AudioClip clip;
    AudioSource* source = nullptr;
};

TEST_F(AudioFixture, PlaybackFollowsTheEngineClock) {
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Run(1.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);
    e.SetPaused(true);
    Run(10);  // a shown ad: the clock and the sound stand still
    e.SetPaused(false);
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);
    // 1.0 + 0.6 passes the clip's 1.5 s, so the source ends by itself and its time returns to 0.
    Run(0.6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioFixture, LoopsSeeksAndStops) {
    source->loop = true;
    source->SetTime(0.5f);  // a stopped source starts there on the next Play
    source->Play();
    Run(2.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);  // 0.5 + 2.0 wraps to 1.0
    source->SetTime(0.25f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());  // nothing to play
}

}  // namespace
