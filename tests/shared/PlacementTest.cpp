// The shared placement helpers: a coordinate set in the world or in the parent, under a parent
// that is moved and scaled; layers on an object and on its children; nothing for null.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/Placement.h"

namespace {

using namespace engine;

TEST(PlacementTest, WorldAndLocalCoordinatesUnderAMovedScaledParent) {
    Engine e;
    GameObject* parent = e.CreateObject("Panel");
    parent->transform().SetPosition({1, 2, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = e.CreateObject("Egg", &parent->transform());
    child->transform().SetLocalPosition({0.5f, 0.5f, 0});
    struct Case {
        const char* name;
        void (*set)(GameObject*, float);
        float value;
        Vector3 world;  // where the child stands afterwards
    };
    const Case cases[] = {
        {"world y", game::SetWorldY, -3, {2, -3, 0}},
        {"local y", game::SetLocalY, -3, {2, -4, 0}},  // 2 + 2 * -3
        {"world x", game::SetWorldX, 5, {5, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        child->transform().SetLocalPosition({0.5f, 0.5f, 0});
        c.set(child, c.value);
        const Vector3 p = child->transform().position();
        EXPECT_NEAR(p.x, c.world.x, 1e-5f);
        EXPECT_NEAR(p.y, c.world.y, 1e-5f);
        c.set(nullptr, c.value);  // nothing to move, no crash
    }
}

TEST(PlacementTest, LayersOfAnObjectAndOfItsChildren) {
    Engine e;
    GameObject* figure = e.CreateObject("Figure");
    figure->AddComponent<SpriteRenderer>()->sortingLayerName = "Zorblin";
    GameObject* slice = e.CreateObject("01", &figure->transform());
    slice->AddComponent<SpriteRenderer>()->sortingLayerName = "Zorblin";
    GameObject* bare = e.CreateObject("NoSprite", &figure->transform());

    game::SetChildrenLayer(figure, "Default");
    EXPECT_EQ(game::LayerOf(figure), "Zorblin");
    EXPECT_EQ(game::LayerOf(slice), "Default");
    EXPECT_EQ(game::LayerOf(bare), "");
    game::SetLayer(figure, "Effect");
    EXPECT_EQ(game::LayerOf(figure), "Effect");
    game::SetLayer(bare, "Effect");  // no sprite: nothing to set
    EXPECT_EQ(game::LayerOf(bare), "");
    game::SetLayer(nullptr, "Effect");
    EXPECT_EQ(game::LayerOf(nullptr), "");
}

}  // namespace
