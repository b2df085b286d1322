#pragma once
// The breaking tools on a small egg stage: the camera, the big egg with its tap circle, the
// egg's contact area "CircleClickEgg" and the real tool set (assets/prefabs/ItemBreakerSet),
// over the build's art, with an in-memory store. The scene is JSON in a temp root searched
// first, which also holds the white backdrop's template.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "creature/ItemBreaker.h"
#include "eggstage/BigEgg.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"
#include "support/StageWorld.h"
#include "support/Taps.h"

struct ToolsWorld : StageWorld {
    BigEgg* egg = nullptr;
    ItemBreaker* tool = nullptr;

    // `before` goes ahead of the egg (the ad singletons), `after` behind the tool set.
    void Open(int stage, const std::string& before = "", const std::string& after = "") {
        store.SetInt(keys::NumeroFase, stage);
        assets.Write("prefabs/PanelWhite.json", R"({"name": "PanelWhite",
            "sprite": {"sprite": "Sprites/UI/PanelWhite", "layer": "Panel", "order": 15},
            "components": [{"type": "PanelWhite"}]})");
        StageWorld::Open(std::string(R"({"objects": [)") + before + R"(
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "camera": {"orthographicSize": 6.4}, "components": [{"type": "CameraScript"}]},
            {"name": "BigEgg", "tag": "BigEgg", "transform": {"position": [0, 0.34]},
             "sprite": {"sprite": "Sprites/Eggs/Big/plain", "layer": "Egg"}, "circle": {"radius": 1.1},
             "components": [{"type": "BigEgg"}]},
            {"name": "CircleClickEgg", "transform": {"position": [0, 0.34]}, "circle": {"radius": 1.1, "isTrigger": true}},
            {"prefab": "Prefabs/ItemBreakerSet"})" + after + "]}");
        egg = Get<BigEgg>("BigEgg");
        tool = Get<ItemBreaker>("ItemBreaker");
        ASSERT_TRUE(egg && tool);
        Steps(1);  // the black fade of the stage has no panel here: it ends at once
    }
    // Steps until `done` holds, at most `limit`; the number of steps taken, or -1.
    template <class Done>
    int StepsUntil(Done done, int limit = 300) {
        for (int i = 1; i <= limit; ++i) {
            Steps(1);
            if (done()) return i;
        }
        return -1;
    }
    // A press and release on the object's collider, as a player's finger; the tap lands in the
    // next frame.
    void Tap(engine::GameObject* o) {
        ASSERT_TRUE(test::QueueTap(*e, o));
        Steps(1);
    }
    void Tap(const std::string& name) { Tap(Object(name)); }
};
