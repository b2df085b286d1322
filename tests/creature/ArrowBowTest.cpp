// The bow: its places (1 first, 2 never drawn, no place twice until the arrows are cleared),
// an arrow's draw, release, flight and contact with the egg, and when the bow refuses to shoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "creature/ArrowBow.h"
#include "creature/ToolsWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct Place {
    float x, y, angle, targetX;
};
// By position 1 ... 8.
const Place kPlaces[8] = {
    {1.4f, 3.85f, -163, -0.63f},  {1.4f, 3.85f, -163, -0.63f},  {-1.66f, 3.85f, -118, -0.5f},
    {-1.66f, 3.85f, -103, 0.66f}, {-1.66f, -3.45f, 28, -0.59f}, {-1.66f, -3.45f, 12, 0.53f},
    {1.66f, -3.45f, 78, -0.51f},  {1.66f, -3.45f, 62, 0.59f},
};

void ExpectAt(ToolsWorld& w, int position) {
    SCOPED_TRACE("bow position " + std::to_string(position));
    ASSERT_GE(position, 1);
    ASSERT_LE(position, 8);
    const Place& p = kPlaces[position - 1];
    Vector3 at = w.tool->transform().position();
    EXPECT_EQ(Vector2(at.x, at.y), Vector2(p.x, p.y));
    EXPECT_NEAR(w.tool->transform().eulerAngles().z, Mathf::Repeat360(p.angle), 1e-3f);
    EXPECT_EQ(w.tool->targetArrow->transform().position().x, p.targetX);
    EXPECT_EQ(w.tool->targetArrow->transform().position().y, 0.34f);  // the target keeps its height
}

TEST(ArrowBow, TheBowStartsAtOneNeverDrawsTwoAndTakesNoPlaceTwiceUntilCleared) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ToolsWorld w;
        ASSERT_NO_FATAL_FAILURE(w.Open(2));
        Random::InitState(seed);
        w.tool->SetWeapon("arrow");
        EXPECT_EQ(w.tool->oldPosition, 1);
        ExpectAt(w, 1);
        std::set<int> taken;
        for (int hit = 0; hit < 6; ++hit) {
            w.tool->UpdateBowPosition();
            taken.insert(w.tool->oldPosition);
            ExpectAt(w, w.tool->oldPosition);
        }
        EXPECT_EQ(taken, (std::set<int>{3, 4, 5, 6, 7, 8}));
        // Every place used: a new round begins, elsewhere than the bow stands.
        int last = w.tool->oldPosition;
        w.tool->UpdateBowPosition();
        EXPECT_NE(w.tool->oldPosition, 2);
        EXPECT_NE(w.tool->oldPosition, last);
        ExpectAt(w, w.tool->oldPosition);

        w.tool->ClearArrows();
        EXPECT_EQ(w.tool->oldPosition, 1);
        ExpectAt(w, 1);
    }
}

TEST(ArrowBow, AnArrowIsDrawnReleasedAndSticksInTheEggWithTheHit) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    w.tool->SetWeapon("arrow");
    ASSERT_EQ(w.tool->arrows.size(), 10u);
    GameObject* arrow = w.tool->arrow;
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow, w.tool->arrows.front());
    ArrowBow* a = arrow->GetComponent<ArrowBow>();
    EXPECT_TRUE(a->Choosed());
    w.Steps(1);
    EXPECT_FALSE(arrow->activeSelf());  // each arrow hides before its first frame

    w.egg->numMovimento = 1;
    w.Tap("BigEgg");
    w.Steps(1);
    EXPECT_EQ(w.tool->spRenderer->sprite, w.tool->arrow2Image);  // drawn
    EXPECT_EQ(w.tool->QtdeArrows(), 4);
    EXPECT_TRUE(w.tool->ShootingArrow());
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(arrow->transform().position(), w.tool->transform().position());

    // Released in the first step more than half a second after the draw.
    const float drawn = a->hourImage;
    ASSERT_GT(w.StepsUntil([&] { return arrow->activeSelf(); }), 0);
    EXPECT_GT(Time::time() - drawn, 0.5f);
    EXPECT_LE(Time::time() - drawn, 0.5f + Time::fixedDeltaTime() + 1e-4f);
    EXPECT_EQ(w.tool->spRenderer->sprite, w.tool->arrow3Image);
    EXPECT_TRUE(w.tool->sounds[6]->isPlaying());
    EXPECT_EQ(w.egg->qtdeClicks, 0);

    ASSERT_GT(w.StepsUntil([&] { return w.egg->qtdeClicks != 0; }), 0) << "the arrow never reached the egg";
    EXPECT_EQ(w.egg->qtdeClicks, 3);  // the bow's power from stage 2 on
    EXPECT_TRUE(w.tool->sounds[7]->isPlaying());
    EXPECT_EQ(arrow->transform().parent(), &w.egg->transform());
    EXPECT_EQ(a->spRenderer->SpriteName(), "Sprites/ItemBreaker/ArrowStuck");
    EXPECT_EQ(arrow->transform().localScale().x, 0.3f);
    EXPECT_TRUE(w.tool->WaitArrow());
    EXPECT_FALSE(w.tool->Move());
    // The swing counted the hit at once, so the bow may shoot again; loaded, elsewhere.
    EXPECT_FALSE(w.tool->ShootingArrow());
    EXPECT_EQ(w.tool->spRenderer->sprite, w.tool->arrow1Image);
    EXPECT_NE(w.tool->arrow, arrow);
    EXPECT_NE(w.tool->oldPosition, 1);
    ExpectAt(w, w.tool->oldPosition);

    // Stuck, it moves with the egg and does not hit again when the egg's area comes back.
    GameObject* area = w.Object("CircleClickEgg");
    area->transform().SetPosition({-500, 0.34f, 0});
    w.Steps(1);
    area->transform().SetPosition({0, 0.34f, 0});
    w.egg->moveEgg = false;
    w.Steps(1);
    EXPECT_EQ(w.egg->qtdeClicks, 3);
}

TEST(ArrowBow, AJumpTakesTheArrowsHitOnlyWhenItLands) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    w.tool->SetWeapon("arrow");
    w.egg->numMovimento = 2;
    w.Tap("BigEgg");
    ASSERT_GT(w.StepsUntil([&] { return w.tool->WaitArrow(); }), 0);
    EXPECT_TRUE(w.egg->jump);
    EXPECT_TRUE(w.tool->ShootingArrow());
}

TEST(ArrowBow, WithoutAnArrowOrBehindAPanelTheBowDoesNotShoot) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    w.tool->SetWeapon("arrow");
    w.tool->ClearArrows();
    w.tool->Move(true);
    EXPECT_FALSE(w.tool->Move());  // the quiver was cleared and nothing is loaded yet

    // Shown again, the bow loads the first arrow.
    w.tool->gameObject()->SetActive(false);
    w.tool->gameObject()->SetActive(true);
    EXPECT_EQ(w.tool->arrow, w.tool->arrows.front());
    w.tool->spRenderer->sortingLayerName = "LevelNumbers";
    w.tool->Move(true);
    EXPECT_FALSE(w.tool->Move());
    w.tool->SetLayerDefault();
    EXPECT_EQ(w.tool->spRenderer->sortingLayerName, "Egg");
    w.tool->Move(true);
    EXPECT_TRUE(w.tool->Move());
}

TEST(ArrowBow, ClearingPutsEveryArrowBackUnusedAndTheBowStartsOver) {
    ToolsWorld w;
    ASSERT_NO_FATAL_FAILURE(w.Open(2));
    w.tool->SetWeapon("arrow");
    w.egg->numMovimento = 1;
    GameObject* first = w.tool->arrow;
    w.Tap("BigEgg");
    ASSERT_GT(w.StepsUntil([&] { return w.tool->WaitArrow(); }), 0);
    ASSERT_EQ(first->transform().parent(), &w.egg->transform());

    w.tool->ClearArrows();
    EXPECT_EQ(w.tool->QtdeArrows(), 5);
    EXPECT_EQ(w.tool->arrow, nullptr);
    ExpectAt(w, 1);
    for (GameObject* a : w.tool->arrows) {
        EXPECT_EQ(a->transform().parent(), &w.tool->arrowsGroup->transform());
        EXPECT_EQ(w.tool->arrowsGroup->name, "Arrows(Clone)");
        EXPECT_FALSE(a->activeSelf());
        EXPECT_FALSE(a->GetComponent<ArrowBow>()->Choosed());
        EXPECT_EQ(a->GetComponent<SpriteRenderer>()->SpriteName(), "Sprites/ItemBreaker/ArrowFlying");
    }
    // Choosing the bow again keeps the one quiver.
    w.tool->SetWeapon("hand");
    w.tool->SetWeapon("arrow");
    int quivers = 0;
    for (const auto& o : w.e->Objects()) quivers += o->name == "Arrows(Clone)";
    EXPECT_EQ(quivers, 1);
    EXPECT_EQ(w.tool->arrows.size(), 10u);
    EXPECT_EQ(w.tool->arrow, w.tool->arrows.front());
}

}  // namespace
