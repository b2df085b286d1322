/*
 * Checks the arithmetic of places, rotations, steps towards a target and seeded random numbers.
 * The transform tests create their objects in an Engine of their own, while the MoveTowards and
 * Rng tests are plain calculations without one. Tolerances are used where rotation brings rounding
 * in; MoveTowards has to return its target exactly.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using namespace engine;

namespace {

TEST(Transform, ChildrenFollowTheirParentAndKeepTheirWorldPlaceWhenReparented) {
    Engine e;
    GameObject* parent = e.CreateObject("Parent");
    GameObject* child = e.CreateObject("Child", &parent->transform());
    parent->transform().SetPosition({1, 2, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 0});
    // The parent's scale doubles (1, 0) to (2, 0), and its position (1, 2) moves that to (3, 2).
    EXPECT_EQ(child->transform().position(), Vector3(3, 2, 0));
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn points the scaled offset (2, 0) along y, so the child lands at (1, 2) + (0,
    // 2) = (1, 4).
    Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(child->transform().position().y, 4, 1e-5);
    // Without a parent the child has to carry the factor 2 itself to keep its size.
    EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-5);
}

TEST(Transform, AZRotationReadsBackExactlyInZeroTo360) {
    Engine e;
    Transform& t = e.CreateObject("T")->transform();
    struct Case { float set, read; } cases[] = {{0, 0}, {-5, 355}, {360, 0}, {725, 5}, {179.5f, 179.5f}, {-0.0f, 0}};
    for (auto c : cases) {
        t.SetEulerAngles({0, 0, c.set});
        EXPECT_FLOAT_EQ(t.eulerAngles().z, c.read) << c.set;
    }
    t.SetEulerAngles({0, 0, 10});
    for (int i = 0; i < 100; ++i) t.Rotate({0, 0, 0.1f});
    EXPECT_NEAR(t.eulerAngles().z, 20, 1e-3);
}

TEST(MoveTowards, ReturnsTheTargetItselfOnceWithinReach) {
    float x = 0;
    // Twelve steps of 0.1 come to about 1.2, and the thirteenth has to return 1.3 itself, since
    // the loop ends on exact equality. The limit of 1000 turns a near miss into a failed check
    // instead of an endless loop.
    int steps = 0;
    while (x != 1.3f && steps < 1000) x = Mathf::MoveTowards(x, 1.3f, 0.1f), ++steps;
    EXPECT_EQ(x, 1.3f);
    EXPECT_EQ(steps, 13);
    Vector3 p{0, 0, 0}, target{0.7f, -0.3f, 0};
    for (int i = 0; i < 100 && p != target; ++i) p = Vector3::MoveTowards(p, target, 0.05f);
    EXPECT_EQ(p, target);
    EXPECT_EQ(Mathf::MoveTowards(5, 5, 0), 5.0f);
}

TEST(Random, RangesIncludeBothEndsAndASeedRepeatsTheRun) {
    Rng rng(42);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.Int(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        // Over 2000 draws from six values both ends are practically certain to come up, and the
        // fixed seed makes each run draw the same ones.
        low = low || v == 1;
        high = high || v == 6;
        float f = rng.Float(2.0f, 5.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 5.5f);
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(rng.Int(3, 3), 3);
    Rng a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        std::uint32_t va = a.Next();
        EXPECT_EQ(va, b.Next());
        differs = differs || va != c.Next();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
