// Pixels of frames drawn by the real renderer code, off screen with the software renderer.
// The default camera puts the world origin at screen (360, 640), 100 pixels a unit; every
// test sprite is 100 x 100 pixels (one unit) and is scaled up to 200 x 200 to leave room.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "SdlTestAssets.h"

namespace {

using namespace engine;

const SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255}, kYellow{255, 255, 0, 255};

// Alpha is left out of the text because Near does not compare it either.
std::string Name(SDL_Color c) {
    std::ostringstream s;
    s << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
    return s.str();
}

// The colour at engine screen point (x, y up) of an RGBA32 surface.
SDL_Color At(SDL_Surface* s, int x, int y) {
    // SDL stores the top row first while y counts upwards, so y = 0 is the last row, and y = 640
    // in a 1280-pixel frame is row 639. There is no bounds check: callers must keep x and y inside
    // the surface.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance = 0) {
    // The channels are promoted to int before the subtraction, so a negative difference does not
    // wrap. Alpha is ignored, and the default tolerance of 0 asks for an exact match.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Name(actual) << " where " << Name(expected) << " was expected";
}

// Add puts a sprite in the scene, Render draws a frame and At reads a pixel of it. The renderer is
// declared after the world, so it is destroyed first, while the engine it drew still exists.
class RenderPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without
        // its pictures.
        ASSERT_TRUE(world_.assets.SolidPng("Sprites/Red.png", kRed));
        ASSERT_TRUE(world_.assets.SolidPng("Sprites/Green.png", kGreen));
        ASSERT_TRUE(world_.assets.SolidPng("Sprites/White.png", kWhite));
        // Green on the left, blue on the right: shows a mirror.
        ASSERT_TRUE(world_.assets.Png("Sprites/Halves.png", 100, 100, [](int x, int) { return x < 50 ? kGreen : kBlue; }));
        world_.Start();
    }
    // The engine is looked up on each call and not kept, so a test that calls world_.Start() again
    // goes on with the engine the world then holds.
    Engine& E() { return *world_.engine; }
    // The sprite name serves both as the object's name and as the file name under Sprites/,
    // without its extension. At scale 2 the sprite covers 260 to 460 across and 540 to 740 up when
    // it stands at the origin.
    SpriteRenderer* Add(const std::string& sprite, const std::string& layer = "Back", int order = 0) {
        GameObject* o = E().CreateObject(sprite);
        o->transform().SetLocalScale({2, 2, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = world_.resources->LoadSprite("Sprites/" + sprite);
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
    // The surface stays with offscreen_: tests read it and do not free it, and they call Render
    // again after each change to the scene.
    SDL_Surface* Render() {
        offscreen_.Render(E());
        return offscreen_.Surface();
    }

    SdlTestWorld world_;
    OffscreenRenderer offscreen_;
};

TEST_F(RenderPixelsTest, RotationAboutZTurnsTheSquareIntoADiamond) {
    ASSERT_TRUE(offscreen_.Ok()) << offscreen_.Error();
    Add("Red")->transform().SetEulerAngles({0, 0, 45});
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(At(s, 360, 640), kRed));
    // On the x axis past the square's side (100) but inside the diamond's tip (141).
    EXPECT_TRUE(Near(At(s, 480, 640), kRed));
    // The tip below the centre, 120 pixels down: the turn must lengthen both axes alike.
    EXPECT_TRUE(Near(At(s, 360, 520), kRed));
    // Near a corner of the unturned square: outside the diamond.
    EXPECT_TRUE(Near(At(s, 450, 730), kBlack));
    // The opposite corner. The diamond holds the points with |dx| + |dy| up to about 141, and here
    // that sum is 90 + 90 = 180.
    EXPECT_TRUE(Near(At(s, 270, 550), kBlack));
}

// The sample points lie 50 pixels either side of the centre, in the middle of each half. A half
// turn about y and flipX each swap the halves, so together they cancel out. A half turn about x
// swaps top and bottom, which this picture cannot show, so the sides must stay as they were.
TEST_F(RenderPixelsTest, HalfTurnsAndFlipsMirror) {
    struct Case {
        const char* name;
        Vector3 euler;
        bool flipX;
        SDL_Color left, right;
    };
    const Case cases[] = {
        {"unturned", {0, 0, 0}, false, kGreen, kBlue},
        {"half turn about y", {0, 180, 0}, false, kBlue, kGreen},
        {"half turn about x (upside down only)", {180, 0, 0}, false, kGreen, kBlue},
        {"flipX", {0, 0, 0}, true, kBlue, kGreen},
        {"flipX and half turn about y", {0, 180, 0}, true, kGreen, kBlue},
    };
    // One sprite serves all the cases, so the loop sets both the angles and flipX each time and
    // nothing carries over from the case before.
    SpriteRenderer* r = Add("Halves");
    for (const Case& c : cases) {
        r->transform().SetEulerAngles(c.euler);
        r->flipX = c.flipX;
        SDL_Surface* s = Render();
        EXPECT_TRUE(Near(At(s, 310, 640), c.left)) << c.name << ", left half";
        EXPECT_TRUE(Near(At(s, 410, 640), c.right)) << c.name << ", right half";
    }
}

TEST_F(RenderPixelsTest, TurnAboutYNarrowsByTheCosine) {
    // 60 degrees: half the width, so 100 pixels each side become 50.
    Add("Red")->transform().SetEulerAngles({0, 60, 0});
    SDL_Surface* s = Render();
    for (int side : {-1, 1}) {
        // The narrowed edge lies 50 pixels from the centre, so 40 is inside and 60 outside, each
        // with 10 pixels to spare. Both sides are checked because the sprite must shrink about its
        // centre.
        EXPECT_TRUE(Near(At(s, 360 + side * 40, 640), kRed)) << "side " << side;
        EXPECT_TRUE(Near(At(s, 360 + side * 60, 640), kBlack)) << "side " << side;
    }
    // The height is untouched.
    EXPECT_TRUE(Near(At(s, 360, 735), kRed));
}

// At its own pixel size a picture covers exactly that many whole pixels wherever it stands,
// even when its transform rounds its size to a hair under or over (99.99998 px): each column
// and row of the picture once, none stretched, none lost.
TEST_F(RenderPixelsTest, AnUnscaledPictureCoversExactlyItsPixelsWhereverItStands) {
    // Red, with a green last column and a blue top row.
    ASSERT_TRUE(world_.assets.Png("Sprites/Edged.png", 100, 100,
                                  [](int x, int y) { return y == 0 ? kBlue : x == 99 ? kGreen : kRed; }));
    SpriteRenderer* r = Add("Edged");
    r->sprite = world_.resources->LoadSprite("Sprites/Edged");
    for (float scale : {1.0f, 0.9999998f, 1.0000002f})
        for (Vector2 at : {Vector2{0, 0}, Vector2{0.004f, 0.0071f}, Vector2{0.1234567f, -0.3333333f},
                           Vector2{-1.3020001f, 2.0000004f}}) {
            // This replaces the scale of 2 set by Add, so one picture pixel meets one screen
            // pixel.
            r->transform().SetLocalScale({scale, scale, 1});
            r->transform().SetPosition({at.x, at.y, 0});
            SDL_Surface* s = Render();
            // The left edge is the centre, 360 + 100 * x, less half the width, rounded to a whole
            // pixel. At x = 0.1234567 it is 322.35, so 322; at y = -0.3333333 the bottom edge is
            // 556.67, so 557.
            const int left = static_cast<int>(std::lround(360 + 100 * at.x - 50));
            const int bottom = static_cast<int>(std::lround(640 + 100 * at.y - 50));
            int red = 0, green = 0, first = -1, tall = 0, blue = 0, low = -1;
            // The whole screen row is scanned, not just the expected span, so that a column drawn
            // twice or out of place is counted too. Row bottom + 50 runs below the blue top row,
            // so it should meet 99 red pixels and one green.
            for (int px = 0; px < 720; ++px) {
                const SDL_Color c = At(s, px, bottom + 50);
                // The comma ties both updates to the condition. first keeps the lowest red
                // position, with -1 meaning that none has been seen.
                if (Near(c, kRed)) red++, first = first < 0 ? px : first;
                if (Near(c, kGreen)) ++green;
            }
            // The same scan upwards. Column left + 50 misses the green last column, so it should
            // meet 99 red pixels and then one blue.
            for (int py = 0; py < 1280; ++py) {
                const SDL_Color c = At(s, left + 50, py);
                if (Near(c, kRed)) tall++, low = low < 0 ? py : low;
                if (Near(c, kBlue)) ++blue;
            }
            const std::string where = "scale " + std::to_string(scale) + " at " + std::to_string(at.x) + ", " +
                                      std::to_string(at.y);
            // The edge colours tell the faults apart: a stretched picture gives too many red or
            // two green pixels, and one that loses its last column gives no green.
            EXPECT_EQ(red, 99) << where;
            EXPECT_EQ(green, 1) << where;
            // The counts alone would accept a picture moved by a pixel; the first red position
            // pins down where it starts.
            EXPECT_EQ(first, left) << where;
            EXPECT_EQ(tall, 99) << where;
            EXPECT_EQ(blue, 1) << where;
            EXPECT_EQ(low, bottom) << where;
        }
}

TEST_F(RenderPixelsTest, TintMultipliesAndBlendsOverTheBackground) {
    GameObject* cam = E().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    // White times this tint is pure red at half opacity. Over the blue background that leaves
    // about 127.5 of red and 127.5 of blue, hence the expected 128 with a tolerance of 3 for
    // rounding.
    Add("White")->color = {1, 0, 0, 0.5f};
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(At(s, 360, 640), {128, 0, 128, 255}, 3));
    // This point is far outside the sprite's square, so nothing is blended over the background
    // there.
    EXPECT_TRUE(Near(At(s, 600, 1000), kBlue)) << "the camera's background";
}

TEST_F(RenderPixelsTest, UpperLayerWinsWhateverTheSceneOrder) {
    struct Case {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        SDL_Color expected;  // the first is red, the second green
    };
    // The layer is compared first, then the order within it, then the scene order. That is why
    // order 9 on "Default" still loses to order 0 on "Back".
    const Case cases[] = {
        {"Front", 0, "Back", 0, kRed},      // created first, drawn last
        {"Back", 0, "Front", 0, kGreen},
        {"Back", 5, "Back", 1, kRed},       // same layer: the order decides
        {"Back", 0, "Back", 0, kGreen},     // all equal: scene order
        {"Default", 9, "Back", 0, kGreen},  // "Default" is below everything
    };
    for (const Case& c : cases) {
        // Each case begins with a new Start(), and the two Adds after it fix the scene order: red
        // first, green second.
        world_.Start();
        Add("Red", c.firstLayer, c.firstOrder);
        Add("Green", c.secondLayer, c.secondOrder);
        // Both sprites are opaque and cover the same square, so the centre shows whichever was
        // drawn last.
        EXPECT_TRUE(Near(At(Render(), 360, 640), c.expected))
            << c.firstLayer << " " << c.firstOrder << " over " << c.secondLayer << " " << c.secondOrder;
    }
}

TEST_F(RenderPixelsTest, ParticlesWithoutASpriteAreSoftDots) {
    GameObject* o = E().CreateObject("Sparks");
    // Two units left and three up of the origin is screen point (360 - 200, 640 + 300) = (160,
    // 940), the centre of the dot below.
    o->transform().SetPosition({-2, 3, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->sortingLayerName = "Front";
    // Without speed the particle stays where it was emitted, so the pixels can be checked at fixed
    // points.
    ps->startSpeed = 0;
    ps->startSize = 1;  // 100 pixels across
    ps->startColor = {1, 1, 0, 1};
    ps->Emit(1);
    SDL_Surface* s = Render();
    EXPECT_TRUE(Near(At(s, 160, 940), kYellow, 2));
    // The dot's radius is 50, so 42 is still inside it but close to the rim, where the yellow is
    // only partly opaque over black. At 60 pixels the background must be untouched.
    SDL_Color rim = At(s, 160 + 42, 940);
    EXPECT_GT(rim.r, 0) << "the dot fades towards its rim";
    EXPECT_LT(rim.r, 200) << "the dot fades towards its rim";
    EXPECT_TRUE(Near(At(s, 160 + 60, 940), kBlack));
}

TEST_F(RenderPixelsTest, LargeSpritesMapTheirWholePicture) {
    // A background-sized picture in four quarters: red, green above; blue, white below.
    ASSERT_TRUE(world_.assets.Png("Sprites/Quarters.png", 1024, 1536, [](int x, int y) {
        // In this callback y counts down from the top of the picture, so y < 768 is the upper
        // half.
        return y < 768 ? (x < 512 ? kRed : kGreen) : (x < 512 ? kBlue : kWhite);
    }));
    // Add is not used because it would double the scale. At its own size the picture is 1024 x
    // 1536 pixels, larger than the 720 x 1280 frame.
    GameObject* o = E().CreateObject("Quarters");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = world_.resources->LoadSprite("Sprites/Quarters");
    r->sortingLayerName = "Back";
    for (float angle : {0.0f, 10.0f, 185.0f}) {
        o->transform().SetEulerAngles({0, 0, angle});
        SDL_Surface* s = Render();
        const float c = std::cos(angle * Mathf::Deg2Rad), sn = std::sin(angle * Mathf::Deg2Rad);
        // Points of the picture (from its centre, y up), near the quarters' borders and far out.
        for (Vector2 p : {Vector2{-20, 20}, Vector2{20, 20}, Vector2{-20, -20}, Vector2{20, -20}, Vector2{-300, 500},
                          Vector2{300, 500}, Vector2{-300, -500}, Vector2{300, -500}}) {
            // The picture point is turned by the angle about the centre and then moved to (360,
            // 640). At 10 degrees, (300, 500) becomes x = 360 + 295.4 - 86.8, so 569, and y = 640
            // + 52.1 + 492.4, so 1184.
            const int x = static_cast<int>(std::lround(360 + p.x * c - p.y * sn));
            const int y = static_cast<int>(std::lround(640 + p.x * sn + p.y * c));
            // A turn can carry a far point out of the frame, where At must not read: at 10
            // degrees, (-300, 500) lands at x = -22.
            if (x < 0 || x >= 720 || y < 0 || y >= 1280) continue;
            // The colour depends on the point's place in the picture, not on the screen, so the
            // same rule holds for every angle.
            const SDL_Color expected = p.y > 0 ? (p.x < 0 ? kRed : kGreen) : (p.x < 0 ? kBlue : kWhite);
            EXPECT_TRUE(Near(At(s, x, y), expected)) << "turned " << angle << ", picture point " << p.x << ", " << p.y;
        }
    }
}

class ScreenshotFileTest : public RenderPixelsTest {
protected:
    // Loads a PNG and checks that it is a full frame showing the red sprite at the centre.
    ::testing::AssertionResult IsFrame(const std::string& file) {
        // The file is read with SDL_image and not with the game's own decoder, so a mistake shared
        // by its PNG writer and reader cannot hide.
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return ::testing::AssertionFailure() << file << " does not load: " << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the conversion is checked, so that neither way out leaks it.
        SDL_FreeSurface(loaded);
        if (!rgba) return ::testing::AssertionFailure() << "cannot convert " << file;
        ::testing::AssertionResult r = ::testing::AssertionSuccess();
        // The size is tested first because At does not check its bounds; the pixels are read only
        // from a full-sized frame. (100, 100) lies outside the red square and must be background.
        if (rgba->w != 720 || rgba->h != 1280)
            r = ::testing::AssertionFailure() << file << " is " << rgba->w << " x " << rgba->h;
        else if (!Near(At(rgba, 360, 640), kRed) || !Near(At(rgba, 100, 100), kBlack))
            r = ::testing::AssertionFailure() << file << " does not show the frame";
        SDL_FreeSurface(rgba);
        return r;
    }
};

TEST_F(ScreenshotFileTest, SaveScreenshotWritesTheFrameAsAPng) {
    Add("Red");
    const std::string file = world_.assets.Path("shot.png");
    std::string error;
    // Render is not called in these tests: the save functions take the engine and produce the
    // frame themselves.
    ASSERT_TRUE(SaveScreenshot(E(), file, error)) << error;
    EXPECT_TRUE(IsFrame(file));
    // A missing folder makes the save fail, and the message must name the path so that the user
    // can tell what went wrong.
    EXPECT_FALSE(SaveScreenshot(E(), world_.assets.Path("no/such/folder/shot.png"), error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}

TEST_F(ScreenshotFileTest, TimestampedScreenshotsGetFreshNames) {
    Add("Red");
    const std::string folder = world_.assets.Path("shots");
    std::filesystem::create_directories(folder);
    std::string error;
    // The function returns the path it wrote; an empty string means failure, with the reason in
    // error.
    const std::string first = SaveTimestampedScreenshot(E(), folder, error);
    ASSERT_FALSE(first.empty()) << error;
    // Two shots in a row can fall within the same second and so share a timestamp. The optional
    // number at the end of the name pattern below is what keeps them apart.
    const std::string second = SaveTimestampedScreenshot(E(), folder, error);
    ASSERT_FALSE(second.empty()) << error;
    EXPECT_NE(first, second) << "a second shot must not overwrite the first";
    const std::regex name(R"(screenshot-\d{8}-\d{6}(-\d+)?\.png)");
    // Both files are checked after the second save, so a first shot damaged by the second would be
    // noticed.
    for (const std::string& f : {first, second}) {
        EXPECT_EQ(std::filesystem::path(f).parent_path(), std::filesystem::path(folder));
        EXPECT_TRUE(std::regex_match(std::filesystem::path(f).filename().string(), name)) << f;
        EXPECT_TRUE(IsFrame(f));
    }
}

TEST_F(ScreenshotFileTest, PlaytestCommandWritesTheCurrentFrame) {
    Add("Red");
    struct Case {
        std::string file;
        int exitCode;
    };
    // /dev/full stands for a full disk: every write fails with "no space left".
    const Case cases[] = {{world_.assets.Path("script-shot.png"), 0},
                          {world_.assets.Path("missing/dir/shot.png"), 1},
                          {"/dev/full", 1}};
    for (const Case& c : cases) {
        std::ostringstream out;
        PlaytestScript script(E(), 60, out);
        AddScreenshotCommand(script);
        // The path is put in quotes, and the line ends with a newline as it would in a script
        // file.
        std::istringstream in("screenshot \"" + c.file + "\"\n");
        // Parsing must succeed for the bad paths too: they are well-formed commands, and their
        // failure shows only in the exit code of Run.
        ASSERT_TRUE(script.Parse(in, "test")) << script.Error();
        EXPECT_EQ(script.Run(), c.exitCode) << c.file << ": " << script.Error();
        if (c.exitCode == 0) {
            EXPECT_TRUE(IsFrame(c.file));
        }
    }
}

// A hyphen becomes a space and each word gets a capital, so g2 after the hyphen turns into G2.
TEST(WindowTitleTest, NamesTheProduct) {
    EXPECT_EQ(WindowTitle("quorvia"), "Quorvia");
    EXPECT_EQ(WindowTitle("quorvia-g2"), "Quorvia G2");
    EXPECT_EQ(WindowTitle("drumlet"), "Drumlet");
}

}  // namespace
