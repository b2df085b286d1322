// The breaking tools on the egg: each tool's power, pose and turning speed, its strike
// reaching the egg stage through a real contact with "CircleClickEgg", one hit per strike,
// and the way back to the exact rest pose.
#include <gtest/gtest.h>

#include <iterator>

#include "creature/ToolsWorld.h"
#include "creature/Weapons.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct ToolCase {
    Weapons weapon;
    int powerStage1, powerStage2;
    float turn;      // degrees per fixed step of the strike, signed; 0: the tool does not turn
    int hitSound;    // the tool's source played by the hit; -1: none
    bool swishes;    // a sword or an axe: the swing sound starts the strike
    Vector2 rest;
};

const ToolCase kTools[] = {
    {Weapons::hand, 1, 1, 0, -1, false, {2.27f, -1.62f}},
    {Weapons::rubberHammer, 2, 2, 14, 0, false, {1.87f, 2.95f}},
    {Weapons::fistWood, 2, 2, 0, 1, false, {2.17f, -1.72f}},
    {Weapons::fistMetal, 2, 2, 0, 2, false, {2.17f, -1.72f}},
    {Weapons::fistGold, 2, 2, 0, 3, false, {2.17f, -1.72f}},
    {Weapons::pickaxeWood, 2, 2, 14, 1, false, {1.392f, 2.95f}},
    {Weapons::pickaxeMetal, 2, 2, 14, 2, false, {1.392f, 2.95f}},
    {Weapons::pickaxeGold, 2, 2, 14, 2, false, {1.392f, 2.95f}},
    {Weapons::shortSwordWood, 2, 2, -25.2f, 1, true, {-1.97f, 3.84f}},
    {Weapons::shortSwordMetal, 2, 2, -25.2f, 4, true, {-1.97f, 3.84f}},
    {Weapons::shortSwordGold, 2, 2, -25.2f, 4, true, {-1.97f, 3.84f}},
    {Weapons::axeWood, 2, 2, 21, 1, true, {1.87f, 3.224f}},
    {Weapons::axeMetal, 2, 2, 21, 4, true, {1.87f, 3.224f}},
    {Weapons::axeGold, 2, 2, 21, 4, true, {1.87f, 3.224f}},
    {Weapons::arrow, 2, 3, 0, 7, false, {1.4f, 3.85f}},
};

// The change of a z angle read back in [0, 360), as a turn of less than half a circle.
float TurnBetween(float from, float to) {
    float d = to - from;
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

TEST(ItemBreaker, TheTableCoversEveryTool) {
    ASSERT_EQ(std::size(kTools), WeaponsNames().size());
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(kTools[i].weapon), i);
        Weapons back = Weapons::hand;
        EXPECT_TRUE(WeaponFromName(WeaponName(kTools[i].weapon), back));
        EXPECT_EQ(back, kTools[i].weapon);
    }
}

TEST(ItemBreaker, EveryToolGivesItsPowerRestsInItsPoseAndTurnsAtItsSpeed) {
    for (int stage : {1, 2}) {
        ToolsWorld w;
        ASSERT_NO_FATAL_FAILURE(w.Open(stage));
        for (const ToolCase& c : kTools) {
            const std::string name = WeaponName(c.weapon);
            SCOPED_TRACE(name + " at stage " + std::to_string(stage));
            w.tool->SetWeapon(name);
            EXPECT_EQ(w.egg->power, stage == 1 ? c.powerStage1 : c.powerStage2);
            Vector3 p = w.tool->transform().position();
            EXPECT_EQ(Vector2(p.x, p.y), c.rest);
            const std::string sprite = "Sprites/ItemBreaker/" + name + (c.weapon == Weapons::arrow ? "_1" : "");
            EXPECT_EQ(w.tool->spRenderer->SpriteName(), sprite);
            if (c.weapon == Weapons::arrow) continue;  // the bow shoots instead of striking

            float before = w.tool->transform().eulerAngles().z;
            w.tool->Move(true);
            w.Steps(1);
            Vector3 q = w.tool->transform().position();
            EXPECT_NEAR(TurnBetween(before, w.tool->transform().eulerAngles().z), c.turn, 1e-3f);
            if (c.turn == 0) {  // a push: towards the egg, up and to the left
                EXPECT_NEAR(q.x - p.x, -0.2f, 1e-5f);
                EXPECT_NEAR(q.y - p.y, 0.08f, 1e-5f);
            }
            w.tool->Move(false);
        }
    }
}

TEST(ItemBreaker, AnEmptyNameIsTheRubberHammerAndAnUnknownOneChangesNothing) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    EXPECT_EQ(w.tool->weaponName, "hand");  // the tool a stage starts with
    w.tool->SetWeapon();
    EXPECT_EQ(w.tool->weaponName, "rubberHammer");
    EXPECT_EQ(w.tool->Weapon(), Weapons::rubberHammer);
    Vector3 rot = w.tool->transform().eulerAngles();
    w.tool->SetWeapon("spoon");
    EXPECT_EQ(w.tool->weaponName, "rubberHammer");
    EXPECT_EQ(w.tool->transform().eulerAngles(), rot);
    EXPECT_EQ(w.egg->power, 2);
}

// A real tap on the egg sets the tool moving; its box touching the egg's contact area is the
// hit that the egg stage counts, once, and the tool comes back to exactly its rest pose.
TEST(ItemBreaker, EveryStrikeReachesTheEggThroughItsContactAndReturnsToRest) {
    for (const ToolCase& c : kTools) {
        if (c.weapon == Weapons::arrow) continue;  // ArrowBowTest
        const std::string name = WeaponName(c.weapon);
        SCOPED_TRACE(name);
        ToolsWorld w;
        ASSERT_NO_FATAL_FAILURE(w.Open(2));
        w.tool->SetWeapon(name);
        const Vector3 restPos = w.tool->transform().position(), restRot = w.tool->transform().eulerAngles();
        const Vector2 restOffset = w.tool->colliderItem->offset, restSize = w.tool->colliderItem->size;
        w.egg->numMovimento = 1;  // the swing counts the hit at once
        w.Tap("BigEgg");
        EXPECT_TRUE(w.tool->Move());
        EXPECT_EQ(w.tool->sounds[5]->isPlaying(), c.swishes);
        w.tool->sounds[5]->Stop();
        int steps = w.StepsUntil([&] { return w.egg->qtdeClicks != 0; }, 60);
        ASSERT_GT(steps, 0) << "no hit";
        EXPECT_EQ(w.egg->qtdeClicks, c.powerStage2);
        EXPECT_TRUE(w.tool->backing);
        for (int i = 0; i < static_cast<int>(w.tool->sounds.size()); ++i)
            EXPECT_EQ(w.tool->sounds[static_cast<std::size_t>(i)]->isPlaying(), i == c.hitSound) << "sound " << i;

        ASSERT_GT(w.StepsUntil([&] { return !w.tool->Move(); }, 120), 0) << "never back at rest";
        EXPECT_EQ(w.egg->qtdeClicks, c.powerStage2) << "more than one hit in one strike";
        EXPECT_EQ(w.tool->transform().position(), restPos);
        EXPECT_EQ(w.tool->transform().eulerAngles(), restRot);
        EXPECT_EQ(w.tool->colliderItem->offset, restOffset);
        EXPECT_EQ(w.tool->colliderItem->size, restSize);
        EXPECT_FALSE(w.tool->backing);
    }
}

TEST(ItemBreaker, ATouchWithoutAStrikeOrOnTheWayBackCountsNothing) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    w.tool->SetWeapon("rubberHammer");
    w.egg->clickMouseButton = true;
    w.egg->numMovimento = 1;
    GameObject* area = w.Object("CircleClickEgg");
    // The egg's area brought onto the resting tool, away again, and onto it once more.
    for (int i = 0; i < 2; ++i) {
        area->transform().SetPosition(w.tool->transform().position());
        w.Steps(1);
        area->transform().SetPosition({-30, 0, 0});
        w.Steps(1);
    }
    EXPECT_EQ(w.egg->qtdeClicks, 0);
    EXPECT_FALSE(w.tool->Move());

    // After a hit, the returning tool touched again once the egg is ready for another.
    area->transform().SetPosition({0, 0.34f, 0});
    w.tool->Move(true);
    ASSERT_GT(w.StepsUntil([&] { return w.egg->qtdeClicks != 0; }, 60), 0);
    w.Steps(2);
    ASSERT_TRUE(w.tool->backing);
    area->transform().SetPosition({-30, 0, 0});
    w.Steps(1);
    w.egg->moveEgg = false;
    area->transform().SetPosition(w.tool->transform().position());
    w.Steps(1);
    EXPECT_EQ(w.egg->qtdeClicks, 2);
}

TEST(ItemBreaker, AStrikeThatMeetsNoEggTurnsBackAfterASecondAndIsReported) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    w.tool->SetWeapon("rubberHammer");
    const Vector3 rest = w.tool->transform().position();
    w.Object("CircleClickEgg")->transform().SetPosition({-500, 0, 0});  // as on the stage-end panel
    Log::SetCapture(true);
    Log::TakeCaptured();
    w.egg->numMovimento = 1;
    w.Tap("BigEgg");
    int steps = w.StepsUntil([&] { return !w.tool->Move(); });
    std::string log = Log::TakeCaptured();
    Log::SetCapture(false);
    EXPECT_EQ(steps, 50 + 51);  // out for 50 steps, back in as many and one more to arrive
    EXPECT_EQ(w.tool->transform().position(), rest);
    EXPECT_EQ(w.egg->qtdeClicks, 0);
    EXPECT_NE(log.find("rubberHammer's strike met no \"CircleClickEgg\""), std::string::npos) << log;
}

TEST(ItemBreaker, SettingMoveDuringAStrikeNeitherRestartsNorChangesIt) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    w.tool->SetWeapon("axeMetal");
    w.tool->Move(true);
    w.Steps(3);
    float z = w.tool->transform().eulerAngles().z;
    Vector3 p = w.tool->transform().position();
    w.tool->sounds[5]->Stop();
    w.tool->Move(true);
    EXPECT_TRUE(w.tool->sounds[5]->isPlaying());  // the swing is heard again
    w.Steps(1);
    EXPECT_NEAR(TurnBetween(z, w.tool->transform().eulerAngles().z), 21, 1e-3f);
    EXPECT_NEAR(w.tool->transform().position().y, p.y - 0.1f, 1e-5f);
}

TEST(ItemBreaker, TheToolOfTheStageEndIsStored) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    w.tool->UpdateLastItemBreaker();
    EXPECT_EQ(w.store.GetString(keys::LastItemBreaker), "hand");
    w.tool->SetWeapon("pickaxeGold");
    w.tool->UpdateLastItemBreaker();
    EXPECT_EQ(w.store.GetString(keys::LastItemBreaker), "pickaxeGold");
}

}  // namespace
