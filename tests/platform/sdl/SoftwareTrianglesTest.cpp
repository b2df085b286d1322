// The software renderer's turned sprites drawn by the game's own triangle code must be
// SDL's pixels exactly: the same quads through SDL_RenderGeometry and through
// DrawTrianglesLikeSdl, onto the same background, compared byte for byte.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/sdl/SoftwareTriangles.h"

using namespace engine;

namespace {

SDL_Surface* Picture(int w, int h, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            const unsigned v = random();
            row[4 * x] = static_cast<Uint8>(x * 5 + (v & 15));
            row[4 * x + 1] = static_cast<Uint8>(y * 7);
            row[4 * x + 2] = static_cast<Uint8>(v >> 8);
            // Opaque, clear and everything between, as the game's soft-edged pictures are.
            const int kind = (x / 5 + y / 7) % 4;
            row[4 * x + 3] = kind == 0 ? 255 : kind == 1 ? 0 : static_cast<Uint8>(v >> 16);
        }
    }
    return s;
}

struct Quad {
    float cx, cy, w, h, degrees;
    SDL_Color tint;
    bool mirrored;
};

// A turned rectangle as the game sends it: corners bottom-left, bottom-right, top-right,
// top-left (y down the surface), the whole picture, two triangles from the top-left corner.
void Corners(const Quad& q, SDL_Vertex (&v)[4]) {
    const float a = q.degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    const float dx[4] = {-q.w / 2, q.w / 2, q.w / 2, -q.w / 2}, dy[4] = {q.h / 2, q.h / 2, -q.h / 2, -q.h / 2};
    const float u[4] = {0, 1, 1, 0}, t[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {q.cx + dx[i] * c - dy[i] * s, q.cy + dx[i] * s + dy[i] * c};
        v[i].color = q.tint;
        v[i].tex_coord = {q.mirrored ? 1 - u[i] : u[i], t[i]};
    }
}

class SoftwareTrianglesTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture_ = Picture(64, 48, 7);
        theirs_ = Picture(300, 200, 11);
        ours_ = SDL_ConvertSurfaceFormat(theirs_, SDL_PIXELFORMAT_RGBA32, 0);
        renderer_ = SDL_CreateSoftwareRenderer(theirs_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        texture_ = SDL_CreateTextureFromSurface(renderer_, picture_);
        ASSERT_NE(texture_, nullptr) << SDL_GetError();
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(theirs_);
        SDL_FreeSurface(ours_);
        SDL_FreeSurface(picture_);
    }

    // Draws the quad both ways; false (drawn by neither) when SDL would copy it as a rectangle.
    bool Draw(const Quad& q) {
        SDL_Vertex v[4];
        Corners(q, v);
        const int indices[6] = {3, 2, 1, 3, 1, 0};
        if (SdlSeesRectangle(v, {3, 2, 1}, {3, 1, 0})) return false;
        EXPECT_TRUE(CanDrawTrianglesLikeSdl(picture_, ours_, v, indices, 6));
        SDL_RenderGeometry(renderer_, texture_, v, 4, indices, 6);
        SDL_RenderFlush(renderer_);
        DrawTrianglesLikeSdl(picture_, ours_, v, indices, 6);
        return true;
    }

    // The first differing pixel, or -1.
    long FirstDifference() const {
        for (int y = 0; y < ours_->h; ++y)
            if (std::memcmp(static_cast<Uint8*>(ours_->pixels) + y * ours_->pitch,
                            static_cast<Uint8*>(theirs_->pixels) + y * theirs_->pitch, ours_->w * 4) != 0)
                for (int x = 0; x < ours_->w; ++x)
                    if (std::memcmp(static_cast<Uint8*>(ours_->pixels) + y * ours_->pitch + 4 * x,
                                    static_cast<Uint8*>(theirs_->pixels) + y * theirs_->pitch + 4 * x, 4) != 0)
                        return static_cast<long>(y) * ours_->w + x;
        return -1;
    }

    SDL_Surface* picture_ = nullptr;
    SDL_Surface* theirs_ = nullptr;
    SDL_Surface* ours_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

TEST_F(SoftwareTrianglesTest, TurnedPicturesComeOutAsSdlDrawsThem) {
    const SDL_Color white{255, 255, 255, 255}, tinted{255, 200, 120, 255}, faded{255, 255, 255, 90},
        both{40, 180, 255, 170};
    const Quad cases[] = {
        {150, 100, 64, 48, 30, white, false},         // a picture at its own size, turned
        {150, 100, 200, 150, 7.5f, white, false},     // scaled up, a little turned
        {150, 100, 20, 15, 123, white, false},        // scaled down
        {150.3f, 99.6f, 90, 70, -41, tinted, false},  // off the pixel grid, tinted
        {150, 100, 90, 70, 200, faded, true},         // half see-through, mirrored
        {10, 190, 160, 120, 63, both, false},         // partly off the surface
        {150, 100, 400, 300, 0.4f, both, false},      // larger than the surface, barely turned
        {150, 100, 2, 3, 45, white, false},           // a few pixels
    };
    for (const Quad& q : cases) {
        ASSERT_TRUE(Draw(q)) << "the case at " << q.degrees << " degrees is an upright rectangle to SDL";
        ASSERT_EQ(FirstDifference(), -1) << "turned " << q.degrees << " degrees";
    }
}

TEST_F(SoftwareTrianglesTest, ManyRandomQuadsStayExact) {
    std::mt19937 random(2026);
    std::uniform_real_distribution<float> place(-40, 340), size(1, 260), angle(-180, 180), unit(0, 1);
    int drawn = 0;
    for (int i = 0; i < 300; ++i) {
        const Quad q{place(random), place(random) * 0.7f, size(random), size(random), angle(random),
                     SDL_Color{static_cast<Uint8>(unit(random) * 255), static_cast<Uint8>(unit(random) * 255),
                               static_cast<Uint8>(unit(random) * 255), static_cast<Uint8>(unit(random) * 255)},
                     unit(random) < 0.5f};
        if (Draw(q)) ++drawn;
        ASSERT_EQ(FirstDifference(), -1) << "quad " << i;
    }
    EXPECT_GT(drawn, 250);
}

// Upright rectangles as SDL copies them (the background, buttons at their own size, drawn
// smaller or larger, reaching past the edge): the game's copy gives its pixels, through
// either of SDL's blends, whatever the texture was drawn at before.
TEST_F(SoftwareTrianglesTest, UprightPicturesComeOutAsSdlCopiesThem) {
    std::mt19937 random(19);
    std::uniform_real_distribution<float> unit(0, 1);
    int unscaled = 0, past = 0;
    for (int i = 0; i < 400; ++i) {
        const bool own = unit(random) < 0.4f;
        // Part of the picture now and then, as an atlas frame would be.
        const float u0 = unit(random) < 0.5f ? 0 : std::round(unit(random) * 20) / 64, u1 = 1 - u0 / 2;
        const float v0 = unit(random) < 0.7f ? 0 : std::round(unit(random) * 12) / 48;
        // The texels SDL takes the frame to cover, as it rounds them.
        const int across = static_cast<int>(u1 * 64.0f - static_cast<float>(static_cast<int>(u0 * 64.0f)));
        const int up = static_cast<int>(48.0f - static_cast<float>(static_cast<int>(v0 * 48.0f)));
        // Whole-pixel corners, as the renderer lays upright pictures.
        const float w = own ? static_cast<float>(across) : std::round(1 + unit(random) * 150);
        const float h = own ? static_cast<float>(up) : std::round(1 + unit(random) * 120);
        const float x = std::round(unit(random) * (380 - w)) - 40, y = std::round(unit(random) * (280 - h)) - 40;
        const bool plain = unit(random) < 0.4f;
        const SDL_Color tint{static_cast<Uint8>(plain || unit(random) < 0.3f ? 255 : unit(random) * 255),
                             static_cast<Uint8>(plain ? 255 : unit(random) * 255),
                             static_cast<Uint8>(plain ? 255 : unit(random) * 255),
                             static_cast<Uint8>(plain || unit(random) < 0.3f ? 255 : unit(random) * 255)};
        SDL_Vertex v[4];
        const float xs[4] = {x, x + w, x + w, x}, ys[4] = {y + h, y + h, y, y};
        const float us[4] = {u0, u1, u1, u0}, ts[4] = {1, 1, v0, v0};
        for (int k = 0; k < 4; ++k) v[k] = SDL_Vertex{{xs[k], ys[k]}, tint, {us[k], ts[k]}};
        const int indices[6] = {3, 2, 1, 3, 1, 0};
        ASSERT_TRUE(SdlSeesRectangle(v, {3, 2, 1}, {3, 1, 0}));
        SDL_RenderGeometry(renderer_, texture_, v, 4, indices, 6);
        SDL_RenderFlush(renderer_);
        ASSERT_TRUE(CanCopyRectangleLikeSdl(picture_, ours_, v, {3, 2, 1}, {3, 1, 0})) << "rectangle " << i;
        CopyRectangleLikeSdl(picture_, ours_, v, {3, 2, 1}, {3, 1, 0});
        if (w == static_cast<float>(across) && h == static_cast<float>(up)) ++unscaled;
        if (x < 0 || y < 0 || x + w > 300 || y + h > 200) ++past;
        ASSERT_EQ(FirstDifference(), -1) << "rectangle " << i << ": " << w << " x " << h << " at " << x << ", " << y;
    }
    EXPECT_GT(unscaled, 120);
    EXPECT_GT(past, 60);
    // Scaled linearly, SDL's copies are its own.
    SDL_Vertex v[4];
    const float xs[4] = {10, 110, 110, 10}, ys[4] = {90, 90, 10, 10}, us[4] = {0, 1, 1, 0}, ts[4] = {1, 1, 0, 0};
    for (int k = 0; k < 4; ++k) v[k] = SDL_Vertex{{xs[k], ys[k]}, SDL_Color{255, 255, 255, 255}, {us[k], ts[k]}};
    EXPECT_TRUE(CanCopyRectangleLikeSdl(picture_, ours_, v, {3, 2, 1}, {3, 1, 0}));
    EXPECT_FALSE(CanCopyRectangleLikeSdl(picture_, ours_, v, {3, 2, 1}, {3, 1, 0}, false));
}

// A whole picture at its own size, as SDL_RenderCopy draws it, tinted or not, anywhere.
TEST_F(SoftwareTrianglesTest, WholePicturesComeOutAsSdlRenderCopyDrawsThem) {
    std::mt19937 random(23);
    std::uniform_int_distribution<int> place(-70, 320), byte(0, 255), coin(0, 2);
    for (int i = 0; i < 200; ++i) {
        const int x = place(random), y = place(random) * 2 / 3;
        const bool plain = coin(random) == 0;
        const SDL_Color tint{static_cast<Uint8>(plain ? 255 : byte(random)), static_cast<Uint8>(plain ? 255 : byte(random)),
                             static_cast<Uint8>(plain ? 255 : byte(random)),
                             static_cast<Uint8>(plain || coin(random) == 0 ? 255 : byte(random))};
        SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture_, tint.a);
        const SDL_Rect to{x, y, picture_->w, picture_->h};
        SDL_RenderCopy(renderer_, texture_, nullptr, &to);
        SDL_RenderFlush(renderer_);
        CopyLikeSdl(picture_, ours_, x, y, tint);
        ASSERT_EQ(FirstDifference(), -1) << "copy " << i << " at " << x << ", " << y;
    }
}

TEST_F(SoftwareTrianglesTest, UprightPairsAreLeftToSdlsRectangleCopy) {
    SDL_Vertex v[4];
    Corners({150, 100, 64, 48, 0, SDL_Color{255, 255, 255, 255}, false}, v);
    EXPECT_TRUE(SdlSeesRectangle(v, {3, 2, 1}, {3, 1, 0}));
    Corners({150, 100, 64, 48, 30, SDL_Color{255, 255, 255, 255}, false}, v);
    EXPECT_FALSE(SdlSeesRectangle(v, {3, 2, 1}, {3, 1, 0}));
    // Two triangles that share one corner only are no rectangle, whatever their shape.
    Corners({150, 100, 64, 48, 0, SDL_Color{255, 255, 255, 255}, false}, v);
    EXPECT_FALSE(SdlSeesRectangle(v, {3, 2, 1}, {0, 1, 1}));
}

}  // namespace
