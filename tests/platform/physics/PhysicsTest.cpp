// Trigger contacts and taps: one enter per overlap start, exact shapes for rotated boxes and
// circles, the topmost collider taking a tap and a radius of 0 taking none.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "support/AllocationCount.h"
#include "support/Recorder.h"

using namespace engine;

namespace {

// Counts exact matches of an entry such as "Bar:Enter:Ball": who was called, the event, then the
// other one. The journal is shared between tests, so each clears it first.
int Count(const std::string& entry) {
    auto& j = Recorder::Journal();
    return static_cast<int>(std::count(j.begin(), j.end(), entry));
}

// Makes a box turned by angle degrees about z, with a Recorder that notes the events it receives.
// It has no body, so it stays put unless the caller adds one.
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
    // Without gravity the ball keeps its speed of 2 and goes from y = 2 to about -3 in the 2.5 s.
    // It touches the bar while |y| is below about 0.28, since (0.1 + 0.1) / cos 45 is 0.283. That
    // lasts many steps, of which only the first may give an Enter.
    GameObject* ball = Circle(e, "Ball", {0, 2, 0}, 0.1f, false);
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    body->velocity = {0, -2};
    for (int i = 0; i < 150; ++i) e.Frame(1.0 / 60);  // 2.5 s: well past the bar
    EXPECT_EQ(Count("Bar:Enter:Ball"), 1);
    EXPECT_EQ(Count("Ball:Enter:Bar"), 1);
    EXPECT_EQ(Count("Bar:Exit:Ball"), 1);
}

TEST(Physics, RotatedShapesOverlapExactly) {
    // Each case: two shapes placed so that their bounds overlap; only the exact test decides.
    struct Case {
        const char* what;
        // A stands at the origin, either a circle of radius 0.3 or an unturned unit box; B is a
        // unit box in every case.
        bool circleA;
        // For the circles, the diamond's side lies 0.5 from its centre along the diagonal. At
        // (0.6, 0.6) the centres are 0.849 apart, which leaves 0.349, more than the radius of 0.3.
        // At (0.5, 0.5) they are 0.707 apart, which leaves 0.207, so they touch.
        Vector3 posB;
        float angleB;
        // For the boxes, A's corner reaches 0.707 along the diagonal, while B's side at (0.9, 0.9)
        // begins at 1.273 - 0.5 = 0.773: a gap. In the last case B's point reaches left to 1.15 -
        // 0.707 = 0.443, inside A's edge at 0.5.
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
        // Two frames rather than one, so that an Enter repeated while the shapes stay together
        // would make the count 2 and fail.
        e.Frame(0.02);
        e.Frame(0.02);
        EXPECT_EQ(Count("A:Enter:B"), c.expected ? 1 : 0) << c.what;
    }
}

TEST(Physics, NoContactBetweenTwoSolidColliders) {
    Engine e;
    Recorder::Journal().clear();
    // The two overlap by 0.8 of their width; contacts are noted only where at least one of the
    // pair is a trigger.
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
    // After step k the speed is 3 - 4.905 * 0.02 * k. The y travelled adds these up times 0.02,
    // and 0.02 * 0.02 * (1 + ... + 50) is 0.51, where the exact integral has 0.5. That is the
    // factor 1.02 below; moving before changing the speed would give 0.49.
    for (int i = 0; i < 50; ++i) e.Frame(0.02);  // one second of 50 steps
    EXPECT_NEAR(body->velocity.y, 3 - 9.81f * 0.5f, 1e-4);
    EXPECT_NEAR(o->transform().position().x, 1, 1e-4);
    // Semi-implicit steps: y = sum of v after each step times dt.
    EXPECT_NEAR(o->transform().position().y, 3 - 0.5 * 9.81 * 0.5 * 1.02, 1e-3);
}

class TapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of this list ranks the layers, a later one lying above an earlier one. The
        // layer is compared first, so order 0 in Front beats order 50 in Back.
        SortingLayers::Set({"Default", "Back", "Front"});
        Recorder::Journal().clear();
    }
    // Every circle is placed at the origin, so position cannot decide between them; only layer,
    // order and radius can.
    GameObject* Tappable(const std::string& name, const std::string& layer, int order, float radius) {
        GameObject* o = Circle(e, name, {0, 0, 0}, radius, false);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return o;
    }
    // Press and release are both queued before the one frame that handles them, so a single call
    // is a whole tap. The point goes through WorldToScreen because input arrives in screen
    // coordinates.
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
    TapWorld({0.2f, 0.1f});
    EXPECT_EQ(Count("FrontHigh:OnMouseDown"), 1);
    EXPECT_EQ(Count("FrontLow:OnMouseDown") + Count("BackHigh:OnMouseDown"), 0);
    // With the top one switched off the tap falls to the next in order, which is FrontLow and not
    // BackHigh despite its higher number.
    GameObject::Find("FrontHigh")->SetActive(false);
    TapWorld({0.2f, 0.1f});
    EXPECT_EQ(Count("FrontLow:OnMouseDown"), 1);
    TapWorld({3, 3});  // nothing there
    EXPECT_EQ(Count("FrontLow:OnMouseDown"), 1);
}

TEST_F(TapTest, ARadiusOfZeroTakesNoTap) {
    Tappable("Under", "Back", 0, 1);
    GameObject* egg = Tappable("Egg", "Front", 0, 1);
    e.Frame(1.0 / 60);
    // Set after a frame has already run with radius 1, so a shape kept from then would wrongly
    // take the tap. The tap hits the exact centre, where a test of distance <= radius would hold
    // even at 0.
    egg->GetComponent<CircleCollider2D>()->radius = 0;
    TapWorld({0, 0});
    EXPECT_EQ(Count("Egg:OnMouseDown"), 0);
    EXPECT_EQ(Count("Under:OnMouseDown"), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // during the frame of the press
    e.Frame(1.0 / 60);
    // The button counts as down for the frame of the press only; the next frame clears it.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

}  // namespace

namespace {

// A crowd of colliders, some of them triggers, moving about; every step its contacts must be
// the pairs that an exhaustive test of every pair finds.
struct Crowd {
    // Also seeds the random numbers, so each crowd is the same on every run, and names it in
    // failure messages.
    int count;
    float area;          // side of the square they start in
    float triggerShare;  // of the colliders
    float bigTrigger;    // side of one trigger over much of the area (0: none)
};

// The contact events of the journal, which they leave.
std::vector<std::string> TakeContacts() {
    // Copies the Enter and Exit entries in order, then empties the whole journal, so each call
    // returns just what happened since the last.
    std::vector<std::string> out;
    for (const std::string& entry : Recorder::Journal())
        if (entry.find(":Enter:") != std::string::npos || entry.find(":Exit:") != std::string::npos) out.push_back(entry);
    Recorder::Journal().clear();
    return out;
}

TEST(Physics, ContactsInACrowdAreThoseOfEveryPairTested) {
    // Different densities and shares of triggers: 60 in a 4 x 4 square are crowded, 400 in 30 x 30
    // are sparse, 300 are meant to be triggers throughout, and 250 have few triggers but one of 12
    // x 4 turned 30 degrees, which overlaps many others at once.
    const Crowd crowds[] = {
        {60, 4, 0.3f, 0},
        {400, 30, 0.2f, 0},
        {300, 10, 1.0f, 0},
        {250, 20, 0.05f, 12},
    };
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.count);
        Engine e;
        Recorder::Journal().clear();
        std::mt19937 random(static_cast<unsigned>(crowd.count));
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        std::vector<GameObject*> objects;
        for (int i = 0; i < crowd.count; ++i) {
            const std::string name = "C" + std::to_string(i);
            const Vector3 p{uniform(0, crowd.area), uniform(0, crowd.area), 0};
            const bool trigger = uniform(0, 1) < crowd.triggerShare;
            GameObject* o = i % 3 == 0 ? Circle(e, name, p, uniform(0.05f, 0.6f), trigger)
                                       : Box(e, name, p, uniform(0, 90), {uniform(0.1f, 1), uniform(0.1f, 1)}, trigger);
            auto* body = o->AddComponent<Rigidbody2D>();
            body->gravityScale = 0;
            body->velocity = {uniform(-3, 3), uniform(-3, 3)};
            objects.push_back(o);
        }
        if (crowd.bigTrigger > 0)
            objects.push_back(Box(e, "Big", {crowd.area / 2, crowd.area / 2, 0}, 30, {crowd.bigTrigger, crowd.bigTrigger / 3}, true));

        // The pairs in contact after the previous step, as indexes with the smaller first, so that
        // a pair has one form and can be looked up in the next step's set.
        std::set<std::pair<std::size_t, std::size_t>> touching;
        for (int step = 0; step < 40; ++step) {
            // Halfway through, every seventh object is switched off for good, to test contacts
            // that end by deactivation and not by moving apart.
            if (step == 20)
                for (std::size_t i = 0; i < objects.size(); i += 7) objects[i]->SetActive(false);
            e.RunFixedStep();
            // Every pair with a trigger among the live colliders, tested exactly.
            std::set<std::pair<std::size_t, std::size_t>> now;
            for (std::size_t i = 0; i < objects.size(); ++i) {
                for (std::size_t j = i + 1; j < objects.size(); ++j) {
                    auto* a = objects[i]->GetComponent<Collider2D>();
                    auto* b = objects[j]->GetComponent<Collider2D>();
                    // A pair counts only if both colliders are live and at least one is a trigger.
                    if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled() || !(a->isTrigger || b->isTrigger)) continue;
                    const WorldShape sa = a->Shape(), sb = b->Shape();
                    // Bounds that merely share an edge are no contact, hence <= and not <. This
                    // comes before the exact test, so such pairs never reach it.
                    if (sa.max.x <= sb.min.x || sb.max.x <= sa.min.x || sa.max.y <= sb.min.y || sb.max.y <= sa.min.y) continue;
                    if (ShapesOverlap(sa, sb)) now.insert({i, j});
                }
            }
            // A multiset ignores the order of the events but counts them, so an Enter sent twice
            // in a step fails. Their order is checked by a test of its own further down.
            std::multiset<std::string> expected;
            // Both sides of a pair are told, so each contact makes two entries with the names
            // exchanged.
            auto note = [&](std::size_t a, std::size_t b, const char* what) {
                expected.insert(objects[a]->name + ":" + what + ":" + objects[b]->name);
                expected.insert(objects[b]->name + ":" + what + ":" + objects[a]->name);
            };
            for (const auto& p : now)
                if (!touching.count(p)) note(p.first, p.second, "Enter");
            // A pair that parts by moving gives an Exit; one that ends because an object was
            // switched off gives none, yet it still leaves the set.
            for (const auto& p : touching)
                if (!now.count(p) && objects[p.first]->activeInHierarchy() && objects[p.second]->activeInHierarchy())
                    note(p.first, p.second, "Exit");
            touching = now;
            const std::vector<std::string> contacts = TakeContacts();
            // Stops at the first step that differs, as the events after it would mostly repeat the
            // same disagreement.
            ASSERT_EQ(std::multiset<std::string>(contacts.begin(), contacts.end()), expected) << "step " << step;
        }
    }
}

TEST(Physics, EnterEventsGoInTheOrderOfTheCollidersAlongX) {
    Engine e;
    Recorder::Journal().clear();
    // Made out of order; they stand left to right A, B, C, all overlapping.
    Box(e, "C", {0.6f, 0, 0}, 0, {1, 1}, true);
    // By their left edges they stand at -0.5 for A, -0.2 for B and 0.1 for C.
    Box(e, "A", {0, 0, 0}, 0, {1, 1}, true);
    Box(e, "B", {0.3f, 0.1f, 0}, 0, {1, 1}, false);
    e.RunFixedStep();
    // Pairs go by their left member, then by the right one: A with B, A with C, B with C. Within a
    // pair the left one is told first. B is no trigger, but both its partners are.
    const std::vector<std::string> expected = {"A:Enter:B", "B:Enter:A", "A:Enter:C", "C:Enter:A", "B:Enter:C", "C:Enter:B"};
    EXPECT_EQ(TakeContacts(), expected);
}

// Colliders that pass through each other again and again: once the first passes have sized
// the step's lists, its steps make no allocation.
class Bouncer : public Component {
    ZT_COMPONENT(Bouncer)
public:
    // Past 3 or -3 the speed turns before the move, so the same step takes back the overshoot and
    // the object does not keep turning at the edge.
    void FixedUpdate() override {
        Vector3 p = transform().position();
        if (p.x > 3 || p.x < -3) speed = -speed;
        transform().SetPosition({p.x + speed, p.y, p.z});
    }
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
    float speed = 0.1f;
    int contacts = 0;
};

TEST(Physics, AStepOfARunningSceneAllocatesNothing) {
    Engine e;
    std::vector<Bouncer*> bouncers;
    for (int i = 0; i < 120; ++i) {
        GameObject* o = e.CreateObject("B" + std::to_string(i));
        // A grid of 12 columns and 10 rows, with x from -3 to 2.5 and y from 0 to 2.7, close
        // enough for neighbours to meet.
        o->transform().SetPosition({static_cast<float>(i % 12) * 0.5f - 3, static_cast<float>(i / 12) * 0.3f, 0});
        if (i % 2) {
            auto* c = o->AddComponent<CircleCollider2D>();
            c->radius = 0.2f;
            // Every second circle is made a trigger, 30 of the 120 objects; without triggers there
            // would be no contacts to count.
            c->isTrigger = i % 4 == 1;
        } else {
            o->AddComponent<BoxCollider2D>()->size = {0.3f, 0.2f};
        }
        auto* b = o->AddComponent<Bouncer>();
        // Two speeds in opposite directions make the objects pass through one another, so new
        // pairs keep forming throughout the measured steps.
        b->speed = i % 3 ? 0.07f : -0.11f;
        bouncers.push_back(b);
    }
    // The warm-up: lists that grow with the number of pairs reach their size here, before the
    // counting begins.
    for (int i = 0; i < 600; ++i) e.RunFixedStep();
    int contactsBefore = 0;
    for (Bouncer* b : bouncers) contactsBefore += b->contacts;
    const std::uint64_t before = testing_support::AllocationCount();
    for (int i = 0; i < 300; ++i) {
        // Moves the objects by hand and then calls the physics step directly, so the count covers
        // these two and not the rest of the engine's fixed step.
        for (Bouncer* b : bouncers) b->FixedUpdate();
        e.Physics().Step(0.02f);
    }
    // Taken at once after the loop, before the checks, which may allocate themselves.
    const std::uint64_t allocations = testing_support::AllocationCount() - before;
    int contacts = 0;
    for (Bouncer* b : bouncers) contacts += b->contacts;
    EXPECT_GT(contacts, contactsBefore);  // the steps measured did find new pairs
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
