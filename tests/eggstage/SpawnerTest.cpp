// The golden stage's leaf fall: the spawner's pace by leaf phase, where its leaves appear,
// and the stop at the golden egg's last tap; the side collectors take every leaf in the end.
#include <gtest/gtest.h>

#include <set>

#include "creature/Folha.h"
#include "eggstage/BigEgg.h"
#include "support/StageWorld.h"

using namespace engine;

namespace {

// The spawner on its own, so that its own rule is what stops it (the scene's leaf effect
// hides itself too). Its box spans x = -3 ... 3 at y = 6.5 (scale 2 of a 3-wide box), over a camera at x = 0.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 0, -10] },
    "camera": {}, "components": [ { "type": "CameraScript" } ] },
  { "name": "BigEgg", "tag": "BigEgg", "transform": { "position": [0, 0.34] },
    "components": [ { "type": "BigEgg" } ] },
  { "name": "Spawner", "transform": { "position": [0, 6.5], "scale": 2 },
    "box": { "size": [3, 0.2], "isTrigger": true }, "components": [ { "type": "Spawner" } ] },
  { "name": "Folhas" },
  { "prefab": "Prefabs/Folha", "transform": { "position": [0, -40] } },
  { "name": "Object Collector Left", "transform": { "position": [-4.1, 0] },
    "box": { "size": [0.6, 80], "isTrigger": true }, "components": [ { "type": "ObjectCollector" } ] },
  { "name": "Object Collector Right", "transform": { "position": [4.1, 0] },
    "box": { "size": [0.6, 80], "isTrigger": true }, "components": [ { "type": "ObjectCollector" } ] }
] })";

struct SpawnerTest : ::testing::Test {
    void SetUp() override {
        w.Open(kScene);
        egg = w.Get<BigEgg>("BigEgg");
        ASSERT_NE(egg, nullptr);
        w.Steps(1);
        // A golden stage of 100 taps begins.
        egg->faseGolden = true;
        egg->numeroFase = 100;
        egg->qtdeClicks = 0;
    }
    // Steps for that long; the engine times at which new leaves appeared.
    std::vector<double> Run(double seconds) {
        std::vector<double> made;
        int steps = static_cast<int>(seconds / Engine::kFixedStep + 0.5);
        for (int i = 0; i < steps; ++i) {
            w.Steps(1);
            for (GameObject* leaf : w.All("Folha(Clone)")) {
                if (!seen.insert(leaf->id()).second) continue;
                made.push_back(w.e->FrameTime());
                Vector3 p = leaf->transform().position();
                EXPECT_EQ(leaf->transform().parent(), &w.Object("Folhas")->transform());
                EXPECT_NEAR(p.y, 6.5f, 0.01f);
                EXPECT_GE(p.x, -3.07f);
                EXPECT_LE(p.x, 3.07f);
                EXPECT_EQ(leaf->GetComponent<Folha>()->RightDirection(), p.x <= 0) << p.x;
                xs.push_back(p.x);
            }
        }
        return made;
    }
    StageWorld w;
    BigEgg* egg = nullptr;
    std::set<std::uint64_t> seen;
    std::vector<float> xs;
};

TEST_F(SpawnerTest, LeavesFallFasterPhaseByPhaseAndTheLastPhaseKeepsThePace) {
    struct Case { float phase; double interval; } cases[] = {
        {1, 0.5}, {2, 0.35}, {3, 0.25}, {4, 0.15}, {5, 0.05}, {6, 0.05}, {2, 0.35},
    };
    for (const Case& c : cases) {
        egg->etapaFolhas = c.phase;
        std::vector<double> made = Run(3);
        ASSERT_GE(made.size(), 4u) << c.phase;
        // The first gap may straddle the change of phase.
        for (std::size_t i = 2; i < made.size(); ++i) {
            double gap = made[i] - made[i - 1];
            EXPECT_GT(gap, c.interval - 1e-4) << c.phase;
            EXPECT_LT(gap, c.interval + Engine::kFixedStep + 1e-4) << c.phase;
        }
    }
    float lo = *std::min_element(xs.begin(), xs.end()), hi = *std::max_element(xs.begin(), xs.end());
    EXPECT_LT(lo, -2.5f);  // across the whole box
    EXPECT_GT(hi, 2.5f);
}

TEST_F(SpawnerTest, TheFallStopsAtTheGoldenEggsLastTapAndTheCollectorsTakeEveryLeaf) {
    egg->etapaFolhas = 6;  // no phase 1 to 5 before it: the first interval, 0.1 s, stays
    egg->qtdeClicks = 99;
    std::vector<double> made = Run(1);
    ASSERT_GE(made.size(), 5u);
    for (std::size_t i = 1; i < made.size(); ++i) {
        EXPECT_GT(made[i] - made[i - 1], 0.1 - 1e-4);
        EXPECT_LT(made[i] - made[i - 1], 0.1 + Engine::kFixedStep + 1e-4);
    }
    egg->qtdeClicks = 100;  // the last tap
    EXPECT_TRUE(Run(2).empty());
    for (int i = 0; i < 50 * 8 && !w.All("Folha(Clone)").empty(); ++i) w.Steps(1);
    EXPECT_TRUE(w.All("Folha(Clone)").empty());
    EXPECT_NE(GameObject::Find("Folha"), nullptr);
}

TEST_F(SpawnerTest, NoLeavesOutsideAGoldenStage) {
    egg->faseGolden = false;
    egg->etapaFolhas = 5;
    EXPECT_TRUE(Run(2).empty());
}

}  // namespace
