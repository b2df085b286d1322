// Trigger contacts and taps: one enter per overlap start, exact shapes for rotated boxes and
// circles, the topmost collider taking a tap and a radius of 0 taking none.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Recorder.h"

using namespace engine;

namespace {

// Counts exact matches of a whole entry, written as receiver:event or receiver:event:other. The
// journal is shared by all recorders and outlives an engine, so a test clears it before building
// its scene.
int Count(const std::string& entry) {
    auto& j = Recorder::Journal();
    return static_cast<int>(std::count(j.begin(), j.end(), entry));
}

// The angle is in degrees about z. The Recorder on the same object is what turns contacts and taps
// into journal entries; without it Count would find nothing for this object.
GameObject* Box(Engine& e, const std::string& name, Vector3 pos, float angle, Vector2 size, bool trigger) {
    GameObject* o = e.CreateObject(name);
    o->transform().SetPosition(pos);
    o->transform().SetEulerAngles({0, 0, angle});
    auto* b = o->AddComponent<BoxCollider2D>();
    b->size = size;
    b->isTrigger = trigger;
    o->AddComponent<Recorder>();
    return o;
}

// Takes no angle, as turning a circle about its centre changes nothing. The returned object
// belongs to the engine.
GameObject* Circle(Engine& e, const std::string& name, Vector3 pos, float radius, bool trigger) {
    GameObject* o = e.CreateObject(name);
    o->transform().SetPosition(pos);
    auto* c = o->AddComponent<CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = trigger;
    o->AddComponent<Recorder>();
    return o;
}

TEST(Physics, OneEnterPerOverlapStartForAFallingCircleThroughARotatedBox) {
    Engine e;
    Recorder::Journal().clear();
    // A 2 x 0.2 bar turned 45 degrees; a circle falls straight through its middle.
    Box(e, "Bar", {0, 0, 0}, 45, {2, 0.2f}, true);
    GameObject* ball = Circle(e, "Ball", {0, 2, 0}, 0.1f, false);
    auto* body = ball->AddComponent<Rigidbody2D>();
    // Without gravity the speed stays at 2, so the ball travels 5 units in the 2.5 s, from y = 2
    // to about -3. It touches the bar while its centre is within (0.1 + 0.1) * sqrt(2) = 0.28 of y
    // = 0, which lasts about 0.28 s. That spans many steps, so a contact reported per step would
    // push the counts above 1.
    body->gravityScale = 0;
    body->velocity = {0, -2};
    for (int i = 0; i < 150; ++i) e.Frame(1.0 / 60);  // 2.5 s: well past the bar
    EXPECT_EQ(Count("Bar:Enter:Ball"), 1);
    EXPECT_EQ(Count("Ball:Enter:Bar"), 1);
    EXPECT_EQ(Count("Bar:Exit:Ball"), 1);
}

// Along the diagonal a box turned by 45 degrees shows a flat side 0.5 from its centre. At (0.6,
// 0.6) the centre is 0.85 away, leaving a gap of 0.35 to a circle of radius 0.3; at (0.5, 0.5) the
// gap is 0.21 and they overlap. Against the unturned box, (0.9, 0.9) leaves 0.77 where its corner
// reaches just 0.71, while at x = 1.15 the turned box's point reaches in to 0.44, past the side at
// 0.5.
TEST(Physics, RotatedShapesOverlapExactly) {
    // Each case: two shapes placed so that their bounds overlap; only the exact test decides.
    struct Case {
        const char* what;
        bool circleA;
        Vector3 posB;
        float angleB;
        bool expected;
    } cases[] = {
        {"circle near a diamond's corner gap", true, {0.6f, 0.6f, 0}, 45, false},
        {"circle touching a diamond's side", true, {0.5f, 0.5f, 0}, 45, true},
        {"box beside a turned box, bounds only", false, {0.9f, 0.9f, 0}, 45, false},
        {"box into a turned box's point", false, {1.15f, 0, 0}, 45, true},
    };
    for (const Case& c : cases) {
        Engine e;
        Recorder::Journal().clear();
        if (c.circleA) Circle(e, "A", {0, 0, 0}, 0.3f, true);
        else Box(e, "A", {0, 0, 0}, 0, {1, 1}, true);
        Box(e, "B", c.posB, c.angleB, {1, 1}, false);
        e.Frame(0.02);
        // The shapes do not move, so the second frame must not report the same overlap again; the
        // expected count stays 1.
        e.Frame(0.02);
        EXPECT_EQ(Count("A:Enter:B"), c.expected ? 1 : 0) << c.what;
    }
}

// The boxes overlap by 0.8 units, but an Enter needs a trigger on at least one side. Neither count
// can be negative, so a sum of 0 means that both are 0.
TEST(Physics, NoContactBetweenTwoSolidColliders) {
    Engine e;
    Recorder::Journal().clear();
    Box(e, "A", {0, 0, 0}, 0, {1, 1}, false);
    Box(e, "B", {0.2f, 0, 0}, 0, {1, 1}, false);
    e.Frame(0.05);
    EXPECT_EQ(Count("A:Enter:B") + Count("B:Enter:A"), 0);
}

TEST(Physics, DynamicBodiesFallWithGravityTimesTheirScale) {
    Engine e;
    GameObject* o = e.CreateObject("Leaf");
    auto* body = o->AddComponent<Rigidbody2D>();
    body->gravityScale = 0.5f;
    body->velocity = {1, 3};
    // The speed ends at 3 - 9.81 * 0.5 = -1.905. As speed is updated before position, the fall is
    // 4.905 * 0.02 * 0.02 * (1 + 2 + ... + 50) = 2.50, giving y = 0.498. Updating in another
    // order, or the exact parabola's 0.548, would miss the tolerance.
    for (int i = 0; i < 50; ++i) e.Frame(0.02);  // one second of 50 steps
    EXPECT_NEAR(body->velocity.y, 3 - 9.81f * 0.5f, 1e-4);
    EXPECT_NEAR(o->transform().position().x, 1, 1e-4);
    // Semi-implicit steps: y = sum of v after each step times dt.
    EXPECT_NEAR(o->transform().position().y, 3 - 0.5 * 9.81 * 0.5 * 1.02, 1e-3);
}

class TapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Later names lie in front of earlier ones, so Front beats Back. The list is global and
        // must be set before the renderers below name their layers.
        SortingLayers::Set({"Default", "Back", "Front"});
        Recorder::Journal().clear();
    }
    // All of these circles share the origin, so layer and order alone decide which one a tap
    // reaches.
    GameObject* Tappable(const std::string& name, const std::string& layer, int order, float radius) {
        GameObject* o = Circle(e, name, {0, 0, 0}, radius, false);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return o;
    }
    // Press and release are queued before a single frame, so one call is a complete tap. The point
    // goes through the camera's mapping because the input queue takes screen positions.
    void TapWorld(Vector2 p) {
        e.Input().QueuePress(WorldToScreen(p));
        e.Input().QueueRelease(WorldToScreen(p));
        e.Frame(1.0 / 60);
    }
    Engine e;
};

TEST_F(TapTest, TheTopmostColliderTakesTheTap) {
    Tappable("FrontLow", "Front", 0, 1);
    Tappable("BackHigh", "Back", 50, 1);
    Tappable("FrontHigh", "Front", 2, 1);
    e.Frame(1.0 / 60);
    // The point is 0.22 from the centre, inside all three circles. BackHigh has the highest order,
    // 50, and still loses, since the layer is compared first; within Front, order 2 beats order 0.
    TapWorld({0.2f, 0.1f});
    EXPECT_EQ(Count("FrontHigh:OnMouseDown"), 1);
    EXPECT_EQ(Count("FrontLow:OnMouseDown") + Count("BackHigh:OnMouseDown"), 0);
    GameObject::Find("FrontHigh")->SetActive(false);
    // The same tap now falls through to FrontLow, as an inactive object no longer takes taps.
    TapWorld({0.2f, 0.1f});
    EXPECT_EQ(Count("FrontLow:OnMouseDown"), 1);
    TapWorld({3, 3});  // nothing there
    EXPECT_EQ(Count("FrontLow:OnMouseDown"), 1);
}

TEST_F(TapTest, ARadiusOfZeroTakesNoTap) {
    Tappable("Under", "Back", 0, 1);
    GameObject* egg = Tappable("Egg", "Front", 0, 1);
    e.Frame(1.0 / 60);
    // The radius changes after the object has been through a frame, so the tap must see the
    // current value. Tapping the exact centre is the hard case: the distance is 0, and a bare
    // "distance <= radius" would still accept it.
    egg->GetComponent<CircleCollider2D>()->radius = 0;
    TapWorld({0, 0});
    EXPECT_EQ(Count("Egg:OnMouseDown"), 0);
    EXPECT_EQ(Count("Under:OnMouseDown"), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // during the frame of the press
    // A frame without new input ends the "down" state, which lasts for one frame per press.
    e.Frame(1.0 / 60);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

}  // namespace
