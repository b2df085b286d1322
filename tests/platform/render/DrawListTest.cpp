/*
 * Checks what BuildDrawFrame makes of a scene: where quads land, which part of the picture they
 * show, in what order they come and what is left out. Each test puts objects into an engine that
 * has no assets, builds a frame and compares its quads with figures worked out by hand. Unless a
 * case adds a camera, the screen is 720 x 1280 pixels at 100 pixels a unit, y up, with the world's
 * origin at (360, 640). Tables whose cases would disturb one another call Restart between them,
 * which throws away the engine and all its objects.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace engine;

// A 2 x 1 unit picture (100 x 50 pixels at 50 a unit): the corners tell its orientation.
Sprite MakeSprite(Vector2 pivot = {0.5f, 0.5f}) {
    Sprite s;
    s.path = "Sprites/Test";
    s.file = "/nonexistent/Test.png";
    s.width = 100;
    s.height = 50;
    s.pixelsPerUnit = 50;
    s.pivot = pivot;
    return s;
}

// Renderers keep plain pointers to the sprites given to Add, and those sprites are locals of the
// tests, so a sprite must stay alive for as long as frames are built from it.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layer names are shared by the whole process, so the list found here is kept for
        // TearDown to put back; otherwise later tests in the same run would sort by these three.
        previousLayers_ = SortingLayers::Names();
        SortingLayers::Set({"Default", "Back", "Front"});
        resources_ = std::make_unique<Resources>(std::vector<std::string>{});
        Restart();
    }
    void TearDown() override {
        engine_.reset();
        SortingLayers::Set(previousLayers_);
    }
    // An empty scene again, for the next case of a table.
    void Restart() {
        // Assigning alone would build the new engine while the old one still lived; resetting
        // first keeps the two from overlapping. Pointers from earlier Add or CreateObject calls
        // are dead after this.
        engine_.reset();
        EngineOptions o;
        o.resources = resources_.get();
        engine_ = std::make_unique<Engine>(o);
    }
    SpriteRenderer* Add(const std::string& name, const Sprite* sprite, const std::string& layer = "Back",
                        int order = 0) {
        GameObject* o = engine_->CreateObject(name);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
    DrawFrame Build() {
        // A new frame each time, so no quad of an earlier build can be counted again.
        DrawFrame f;
        BuildDrawFrame(*engine_, f);
        return f;
    }

    std::vector<std::string> previousLayers_;
    // Declared before engine_, which holds a raw pointer to it: members are destroyed in reverse
    // order, so the engine goes first.
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Engine> engine_;
};

// One tolerance serves both uses: a hundredth of a pixel for corners, a hundredth of the picture
// for UVs.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// Corner 0 is the picture's bottom left and corner 2 its top right, however the object is turned.
// Centred, the sprite spans -1 to 1 by -0.5 to 0.5 units, which gives (260, 590) and (460, 690). A
// quarter turn takes (-1, -0.5) to (0.5, -1), hence (410, 540).
TEST_F(DrawListTest, CornersFollowPivotTransformAndCamera) {
    struct Case {
        const char* name;
        Vector2 pivot;
        Vector3 position, euler, scale;
        bool camera;
        Vector3 cameraAt;
        float cameraSize;
        Vector2 bottomLeft, topRight;  // screen pixels, y up
    };
    // In the last case half the screen's height, 640 pixels, shows 3.2 units, so a unit is 200
    // pixels. Pivot (1, 1) puts the bottom left at (-2, -1), which is (-3, -2) from the camera:
    // 360 - 600 = -240 and 640 - 400 = 240. A quad reaching this little past the edge keeps its
    // true corners.
    const Case cases[] = {
        {"centred, default camera", {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, {}, 0, {260, 590}, {460, 690}},
        {"pivot bottom left, moved", {0, 0}, {1, 2, 0}, {0, 0, 0}, {1, 1, 1}, false, {}, 0, {460, 840}, {660, 940}},
        {"scaled", {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, false, {}, 0, {160, 490}, {560, 790}},
        {"quarter turn about z", {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, false, {}, 0, {410, 540}, {310, 740}},
        {"half turn about y mirrors", {0, 0}, {0, 0, 0}, {0, 180, 0}, {1, 1, 1}, false, {}, 0, {360, 640}, {160, 740}},
        {"moved, zoomed camera", {1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true, {1, 1, -10}, 3.2f, {-240, 240}, {160, 440}},
    };
    const Sprite sprite = MakeSprite();
    for (const Case& c : cases) {
        Restart();
        Sprite s = sprite;
        s.pivot = c.pivot;
        if (c.camera) {
            GameObject* cam = engine_->CreateObject("Main Camera");
            cam->tag = "MainCamera";
            cam->transform().SetPosition(c.cameraAt);
            cam->AddComponent<Camera>()->orthographicSize = c.cameraSize;
        }
        SpriteRenderer* r = Add("Thing", &s);
        r->transform().SetPosition(c.position);
        r->transform().SetEulerAngles(c.euler);
        r->transform().SetLocalScale(c.scale);
        DrawFrame f = Build();
        ASSERT_EQ(f.quads.size(), 1u) << c.name;
        ExpectNear(f.quads[0].corners[0], c.bottomLeft, c.name);
        ExpectNear(f.quads[0].corners[2], c.topRight, c.name);
    }
}

TEST_F(DrawListTest, FlipsSwapTheUvs) {
    struct Case {
        bool flipX, flipY;
        Vector2 bottomLeftUv;
    };
    // UVs run from the picture's top left, so an unflipped bottom-left corner reads (0, 1).
    const Case cases[] = {{false, false, {0, 1}}, {true, false, {1, 1}}, {false, true, {0, 0}}, {true, true, {1, 0}}};
    const Sprite s = MakeSprite();
    SpriteRenderer* r = Add("Thing", &s);
    // Both flags are set anew in each case, so one renderer serves the whole table.
    for (const Case& c : cases) {
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        DrawFrame f = Build();
        ASSERT_EQ(f.quads.size(), 1u);
        const std::string what = std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " + (c.flipY ? "on" : "off");
        ExpectNear(f.quads[0].uvs[0], c.bottomLeftUv, what);
        // Corners 0 and 2 are opposite, so their UVs add up to (1, 1) under any flip.
        ExpectNear(f.quads[0].uvs[2], {1 - c.bottomLeftUv.x, 1 - c.bottomLeftUv.y}, what);
        // The geometry stays put: only the picture turns over.
        ExpectNear(f.quads[0].corners[0], {260, 590}, what);
    }
}

TEST_F(DrawListTest, OrderIsLayerThenOrderThenSceneOrderWithParticlesInterleaved) {
    const Sprite s = MakeSprite();
    // Created in this order; the tint's red channel names each one.
    Add("front", &s, "Front", -5)->color = {0.1f, 0, 0, 1};
    Add("back late order", &s, "Back", 3)->color = {0.2f, 0, 0, 1};
    Add("back first", &s, "Back", 0)->color = {0.3f, 0, 0, 1};
    Add("default high order", &s, "Default", 100)->color = {0.4f, 0, 0, 1};
    Add("back second", &s, "Back", 0)->color = {0.5f, 0, 0, 1};
    GameObject* sparks = engine_->CreateObject("sparks");
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->sortingLayerName = "Back";
    ps->sortingOrder = 1;
    ps->startSpeed = 0;
    ps->startColor = {0.6f, 0, 0, 1};
    // No time passes before the build, so both particles still have their start colour and the
    // exact comparison of reds holds.
    ps->Emit(2);

    DrawFrame f = Build();
    std::vector<float> order;
    for (const DrawQuad& q : f.quads) order.push_back(q.tint.r);
    // The layer outranks the order: 100 in "Default" still comes first and -5 in "Front" last.
    // Within "Back" the orders run 0, 0, 1, 1, 3, and the two sprites at 0 keep the order they
    // were created in.
    const std::vector<float> expected{0.4f, 0.3f, 0.5f, 0.6f, 0.6f, 0.2f, 0.1f};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(f.quads[3].sprite, nullptr) << "particles without a sprite are dots";
}

TEST_F(DrawListTest, HiddenThingsAreLeftOut) {
    const Sprite s = MakeSprite();
    struct Case {
        const char* name;
        void (*hide)(SpriteRenderer&, Engine&);
    };
    // No engine frame runs between Destroy and the next build, so a destroyed object must vanish
    // from drawing at once. Off screen, 5 units to the right puts the centre at 860 and the left
    // edge at 760, past the screen's 720.
    const Case cases[] = {
        {"disabled component", [](SpriteRenderer& r, Engine&) { r.SetEnabled(false); }},
        {"inactive object", [](SpriteRenderer& r, Engine&) { r.gameObject()->SetActive(false); }},
        {"inactive parent",
         [](SpriteRenderer& r, Engine& e) {
             GameObject* parent = e.CreateObject("parent");
             r.transform().SetParent(&parent->transform());
             parent->SetActive(false);
         }},
        {"destroyed this frame", [](SpriteRenderer& r, Engine& e) { e.Destroy(r.gameObject()); }},
        {"no sprite", [](SpriteRenderer& r, Engine&) { r.sprite = nullptr; }},
        {"fully transparent", [](SpriteRenderer& r, Engine&) { r.color.a = 0; }},
        {"off screen", [](SpriteRenderer& r, Engine&) { r.transform().SetPosition({5, 0, 0}); }},
    };
    for (const Case& c : cases) {
        Restart();
        SpriteRenderer* r = Add("Thing", &s);
        // Proves the object is drawn before it is hidden, so the empty frame below can only come
        // from the case's own change.
        ASSERT_EQ(Build().quads.size(), 1u) << c.name;
        c.hide(*r, *engine_);
        EXPECT_TRUE(Build().quads.empty()) << c.name;
    }
}

TEST_F(DrawListTest, ParticlesAreSquaresOfTheirSizeThatFade) {
    GameObject* o = engine_->CreateObject("sparks");
    o->transform().SetPosition({1, 1, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    // Speed 0 holds the particle at its emitter, and rate 0 lets no others join it while time
    // runs.
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->startLifetime = 1;
    ps->startColor = {1, 0.5f, 0, 0.8f};
    ps->emissionRate = 0;
    ps->Emit(1);
    // A quarter of the one-second lifetime passes, which leaves three quarters of the alpha: 0.8 *
    // 0.75 = 0.6.
    ps->Simulate(0.25f);

    DrawFrame f = Build();
    ASSERT_EQ(f.quads.size(), 1u);
    const DrawQuad& q = f.quads[0];
    // Whatever its rotation, a 50 pixel square centred on (460, 740).
    Vector2 centre = (q.corners[0] + q.corners[2]) * 0.5f;
    ExpectNear(centre, {460, 740}, "centre");
    // A side and a diagonal fix the square without knowing its rotation: 0.5 units is 50 pixels,
    // and the diagonal about 70.71.
    EXPECT_NEAR((q.corners[2] - q.corners[0]).Length(), 50 * std::sqrt(2.0f), 0.01f);
    EXPECT_NEAR((q.corners[1] - q.corners[0]).Length(), 50, 0.01f);
    EXPECT_NEAR(q.tint.a, 0.8f * 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(q.tint.g, 0.5f);
}

TEST_F(DrawListTest, BackgroundIsTheMainCamerasColour) {
    // With no camera in the scene the background is opaque black.
    EXPECT_EQ(Build().background, (Color{0, 0, 0, 1}));
    GameObject* cam = engine_->CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(Build().background, (Color{0.2f, 0.4f, 0.6f, 1}));
}

// The sprite's own picture coordinates (u across, v down from its top) at a screen point, by
// inverting its transform in doubles: what a clipped piece must show there.
Vector2 ExactUv(const Sprite& s, Vector3 position, float angleZ, Vector3 scale, Vector2 screen) {
    // The steps undo the drawing from the outside in: pixels to units, position, turn, scale, then
    // size and pivot. For an unscaled, centred sprite at the origin, (260, 590) gives wx = -1 and
    // wy = -0.5, so u = -1 / 2 + 0.5 = 0 and v = 1 - (-0.5 + 0.5) = 1.
    const double wx = (screen.x - 360.0) / 100.0 - position.x, wy = (screen.y - 640.0) / 100.0 - position.y;
    const double a = -static_cast<double>(angleZ) * M_PI / 180.0;
    const double lx = (wx * std::cos(a) - wy * std::sin(a)) / scale.x, ly = (wx * std::sin(a) + wy * std::cos(a)) / scale.y;
    const Vector2 size = s.WorldSize();
    return {static_cast<float>(lx / size.x + s.pivot.x), static_cast<float>(1 - (ly / size.y + s.pivot.y))};
}

double Area(const DrawQuad& q) {
    // A clipped piece is a triangle (its last two corners are one); a whole quad is two.
    auto tri = [](Vector2 a, Vector2 b, Vector2 c) {
        // The absolute value makes the winding irrelevant, so mirrored quads count as positive
        // area too.
        return std::fabs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y)) / 2;
    };
    return tri(q.corners[0], q.corners[1], q.corners[2]) + tri(q.corners[0], q.corners[2], q.corners[3]);
}

TEST_F(DrawListTest, FarReachingQuadsAreCutToTheScreenShowingTheSamePicture) {
    struct Case {
        const char* name;
        Vector3 position;
        float angleZ;
        Vector3 scale;
        double area;  // of the screen that the picture covers
    };
    // The bar is 0.9 units high with its centre at y = 1140, so it covers 1095 to 1185 and only
    // its width is cut: 720 x 90. The other three cover the whole screen.
    const Case cases[] = {
        {"scaled by 1e9 (a prefab's child)", {0, 0, 0}, 0, {1e9f, 1e9f, 1}, 720.0 * 1280},
        {"mirrored by -100000 (a card slice)", {0.3f, -0.2f, 0}, 0, {-100000, -100000, 1}, 720.0 * 1280},
        {"a bar stretched 6e7 wide", {0, 5, 0}, 0, {-6e7f, 0.9f, 1}, 720.0 * 90},
        {"turned and huge", {1, 1, 0}, 30, {1e6f, 1e6f, 1}, 720.0 * 1280},
    };
    const Sprite s = MakeSprite();
    for (const Case& c : cases) {
        Restart();
        SpriteRenderer* r = Add("Huge", &s);
        r->transform().SetPosition(c.position);
        r->transform().SetEulerAngles({0, 0, c.angleZ});
        r->transform().SetLocalScale(c.scale);
        const DrawFrame f = Build();
        ASSERT_FALSE(f.quads.empty()) << c.name;
        // Cutting may leave several pieces. Their areas are summed because a missing or doubled
        // piece would pass the corner checks below but change the total.
        double area = 0;
        for (const DrawQuad& q : f.quads) {
            area += Area(q);
            for (int i = 0; i < 4; ++i) {
                const Vector2 p = q.corners[i];
                EXPECT_TRUE(p.x >= 0 && p.x <= 720 && p.y >= 0 && p.y <= 1280) << c.name << ": " << p.x << ", " << p.y;
                const Vector2 uv = ExactUv(s, c.position, c.angleZ, c.scale, p);
                EXPECT_NEAR(q.uvs[i].x, uv.x, 1e-3) << c.name;
                EXPECT_NEAR(q.uvs[i].y, uv.y, 1e-3) << c.name;
            }
        }
        EXPECT_NEAR(area, c.area, c.area * 1e-3) << c.name;
    }
}

TEST_F(DrawListTest, QuadsThatAreNotNumbersAreDroppedAndTheirObjectNamedOnce) {
    struct Case {
        const char* name;
        Vector3 position, scale;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // 3.4e38 still fits in a float, whose limit is about 3.4028e38, so that case starts finite and
    // overflows only in later arithmetic.
    const Case cases[] = {
        {"scale 3.4e38 turns into infinity", {0.5f, 0, 0}, {3.4e38f, 3.4e38f, 1}},
        {"infinite position", {inf, 0, 0}, {1, 1, 1}},
        {"not a number", {std::nanf(""), 0, 0}, {1, 1, 1}},
    };
    const Sprite s = MakeSprite();
    Log::SetCapture(true);
    for (const Case& c : cases) {
        Restart();
        GameObject* parent = engine_->CreateObject("Titulo");
        SpriteRenderer* r = Add("Letters", &s);
        r->transform().SetParent(&parent->transform());
        Add("Other", &s);
        r->transform().SetPosition(c.position);
        r->transform().SetLocalScale(c.scale);
        // Throws away whatever the setup logged, so only the two builds are searched.
        Log::TakeCaptured();
        ASSERT_EQ(Build().quads.size(), 1u) << c.name;
        // The second build must drop the quad again without repeating the message. "Other" is the
        // one quad left both times: a bad object must not take its neighbours with it.
        ASSERT_EQ(Build().quads.size(), 1u) << c.name;
        const std::string log = Log::TakeCaptured();
        const std::string named = "object \"/Titulo/Letters\"";
        EXPECT_NE(log.find(named), std::string::npos) << c.name << ": " << log;
        // The first and last match are the same place only if the path occurs once. Each case
        // expects the same path again after Restart, so the record of named objects must not carry
        // over to a new engine.
        EXPECT_EQ(log.find(named), log.rfind(named)) << c.name << ": said more than once: " << log;
    }
    Log::SetCapture(false);
}

}  // namespace
