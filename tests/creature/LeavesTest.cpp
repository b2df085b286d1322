// The golden stage's leaf effect: shown only while a golden egg still takes taps, its particle
// rate set by the leaf phase, rustling as the fall thickens.
#include <gtest/gtest.h>

#include "creature/Leaves.h"
#include "eggstage/BigEgg.h"
#include "support/StageWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// The rate of 3 differs from the starting leaf level of 1, so a test can tell an untouched rate
// from one that was set.
const char* kScene = R"({ "objects": [
  { "name": "BigEgg", "tag": "BigEgg", "components": [ { "type": "BigEgg" } ] },
  { "name": "SpawnLeaves", "audio": [ { "clip": "Sounds/Effects/Leaves" } ],
    "components": [ { "type": "Leaves" } ],
    "children": [ { "name": "ParticlesLeaves", "particles": { "emissionRate": 3 } } ] }
] })";

struct LeavesTest : ::testing::Test {
    void Open(int stage) {
        // The stage number is stored before the scene opens, so the egg finds it there when it
        // starts.
        w.store.SetInt(keys::NumeroFase, stage);
        w.Open(kScene);
        egg = w.Get<BigEgg>("BigEgg");
        spawnLeaves = w.Object("SpawnLeaves");
        ASSERT_NE(egg, nullptr);
        leaves = spawnLeaves->GetComponent<Leaves>();
    }
    StageWorld w;
    BigEgg* egg = nullptr;
    GameObject* spawnLeaves = nullptr;
    Leaves* leaves = nullptr;
};

TEST_F(LeavesTest, ItHidesItselfBeforeItsFirstFrameOutsideAGoldenStage) {
    Open(1);
    w.Steps(1);
    EXPECT_FALSE(spawnLeaves->activeSelf());
}

TEST_F(LeavesTest, OnAGoldenStageItStaysUntilTheGoldenEggsLastTap) {
    Open(20);  // played as golden stage 100
    ASSERT_TRUE(egg->faseGolden);
    ASSERT_EQ(egg->numeroFase, 100);
    w.Steps(10);
    EXPECT_TRUE(spawnLeaves->activeSelf());
    // Golden stage 100 takes 100 taps, so 99 is the last count that still shows the leaves, and
    // one more hides them on the next step.
    egg->qtdeClicks = 99;
    w.Steps(1);
    EXPECT_TRUE(spawnLeaves->activeSelf());
    egg->qtdeClicks = 100;
    w.Steps(1);
    EXPECT_FALSE(spawnLeaves->activeSelf());
}

TEST_F(LeavesTest, SetQtdLeavesSetsTheRateOnceAndRustlesAboveOne) {
    Open(1);
    auto* rate = &w.Get<ParticleSystem>("ParticlesLeaves")->emissionRate;
    AudioSource* rustle = spawnLeaves->GetComponent<AudioSource>();
    // The cases run in order on one effect, each starting from the level the last one left. The
    // second 2 is therefore no change and stays silent, while the closing 1 is a real change that
    // sets the rate to 1 without a rustle.
    struct Case { int level; float rate; bool rustles; } cases[] = {
        {1, 3, false},   // already the level: nothing changes
        {2, 2, true}, {2, 2, false}, {3, 3, true}, {10, 10, true}, {1, 1, false},
    };
    for (const Case& c : cases) {
        // Stopping the sound first means that isPlaying below reports only what this call started.
        rustle->Stop();
        leaves->SetQtdLeaves(c.level);
        EXPECT_EQ(*rate, c.rate) << c.level;
        EXPECT_EQ(rustle->isPlaying(), c.rustles) << c.level;
        EXPECT_EQ(leaves->LevelLeaves(), c.level);
    }
}

}  // namespace
