// The collectors at the screen edges, met through the engine's trigger contacts: the
// background's collectors turn its drift, the object collectors remove leaves and stars.
#include <gtest/gtest.h>

#include "creature/Folha.h"
#include "eggstage/Background.h"
#include "support/StageWorld.h"
#include "state/GameManager.h"

using namespace engine;

namespace {

// The background's small box drifts between its collectors at x = -2 and 2; the object
// collectors stand just off the screen's sides (tall, as leaves fall while they drift) and top.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 0, -10] },
    "camera": {}, "components": [ { "type": "CameraScript" } ] },
  { "name": "GameManager", "components": [ { "type": "GameManager" } ] },
  { "name": "Background", "tag": "Background", "transform": { "position": [3, 0] },
    "sprite": { "layer": "Background" }, "box": { "size": [0.2, 0.2] },
    "components": [ { "type": "Background", "velocidadeTela": 0.05 } ] },
  { "name": "Background Collector Left", "transform": { "position": [-2, 0] },
    "box": { "size": [0.2, 20], "isTrigger": true }, "components": [ { "type": "BGCollector" } ] },
  { "name": "Background Collector Right", "transform": { "position": [2, 0] },
    "box": { "size": [0.2, 20], "isTrigger": true }, "components": [ { "type": "BGCollector" } ] },
  { "name": "Object Collector Left", "transform": { "position": [-4.1, 0] },
    "box": { "size": [0.6, 80], "isTrigger": true }, "components": [ { "type": "ObjectCollector" } ] },
  { "name": "Object Collector Right", "transform": { "position": [4.1, 0] },
    "box": { "size": [0.6, 80], "isTrigger": true }, "components": [ { "type": "ObjectCollector" } ] },
  { "name": "Object Collector Top", "transform": { "position": [0, 7] },
    "box": { "size": [9, 0.6], "isTrigger": true }, "components": [ { "type": "ObjectCollector" } ] },
  { "prefab": "Prefabs/Folha", "transform": { "position": [0, -30] } },
  { "name": "StarRoleta", "tag": "StarRoleta", "transform": { "position": [0.5, 5] },
    "box": { "size": [0.2, 0.2] }, "rigidbody": { "bodyType": "Kinematic", "velocity": [0, 4] } },
  { "name": "Stone", "transform": { "position": [-3, -1] },
    "box": { "size": [0.2, 0.2] }, "rigidbody": { "bodyType": "Kinematic", "velocity": [-4, 0] } }
] })";

TEST(Collectors, TheBackgroundTurnsOnlyAtTheEdgeItDriftsTowards) {
    StageWorld w;
    w.Open(kScene);
    GameManager* gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    Transform& bg = w.Object("Background")->transform();
    std::vector<std::pair<float, float>> turns;  // new direction, x
    float direction = gm->sentidoBackground, lo = 10, hi = -10;
    EXPECT_EQ(direction, -1);
    for (int frame = 0; frame < 60 * 8; ++frame) {
        w.Frames(1);
        lo = std::min(lo, bg.position().x), hi = std::max(hi, bg.position().x);
        if (gm->sentidoBackground != direction) {
            direction = gm->sentidoBackground;
            turns.emplace_back(direction, bg.position().x);
        }
    }
    // From x = 3 it drifts left through the right collector untouched, turns at the left one,
    // then goes back and forth between the two.
    ASSERT_GE(turns.size(), 3u);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        bool atLeft = i % 2 == 0;
        EXPECT_EQ(turns[i].first, atLeft ? 1 : -1) << i;
        EXPECT_NEAR(turns[i].second, atLeft ? -1.8f : 1.8f, 0.15f) << i;
    }
    EXPECT_GT(lo, -2.0f);
    EXPECT_LT(hi, 3.0f);
    EXPECT_GT(w.Get<Background>("Background")->velocidadeTela * gm->sentidoBackground, 0);
}

TEST(Collectors, LeavesAndRouletteStarsLeavingTheScreenAreRemovedAndNothingElse) {
    StageWorld w;
    w.Open(kScene);
    GameObject* model = w.Object("Folha");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->tag, "Folha");
    // Two falling leaves, as the spawner makes them: one each side of the centre.
    Ref<GameObject> leaves[2];
    float lastX[2] = {};
    const float startX[2] = {-3, 3};
    for (int i = 0; i < 2; ++i) {
        GameObject* leaf = Instantiate(model);
        leaf->transform().SetPosition({startX[i], 2, 0});
        leaf->GetComponent<Folha>()->DefinePosicao();
        leaves[i] = leaf;
    }
    Ref<GameObject> star = w.Object("StarRoleta"), stone = w.Object("Stone");
    for (int frame = 0; frame < 60 * 8 && (leaves[0] || leaves[1]); ++frame) {
        for (int i = 0; i < 2; ++i)
            if (leaves[i]) lastX[i] = leaves[i]->transform().position().x;
        w.Frames(1);
    }
    // Each crosses the screen and is taken at the far side.
    EXPECT_FALSE(leaves[0]);
    EXPECT_FALSE(leaves[1]);
    EXPECT_GT(lastX[0], 3.5f);
    EXPECT_LT(lastX[1], -3.5f);
    EXPECT_FALSE(star);
    ASSERT_TRUE(stone);  // untagged: it goes by
    EXPECT_LT(stone->transform().position().x, -5);
    EXPECT_NE(GameObject::Find("Folha"), nullptr);  // the model leaf stays put, away from them
}

}  // namespace
