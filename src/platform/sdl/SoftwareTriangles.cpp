#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// SDL keeps triangle corners in fixed point with one bit of fraction: pixel centres fall
// on whole numbers.
constexpr int kFixedBits = 1;

struct Point {
    int x, y;
};

int Cross(Point a, Point b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// The top-left fill rule: pixels exactly on a top or left edge belong to the triangle.
bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

int ColourBits(const SDL_Color& c) {
    int v;
    std::memcpy(&v, &c, sizeof v);
    return v;
}

// floor(n / d) and its remainder in [0, d), for d > 0.
struct Quotient {
    std::int64_t q, r;
};
Quotient Divide(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d, r = n % d;
    if (r < 0) r += d, --q;
    return {q, r};
}

// SDL's blending of one texel onto one pixel with the vertex colour as its colour and alpha
// modulation: the arithmetic of its general blit loops, step for step.
struct Tint {
    explicit Tint(const SDL_Color& c)
        : modulateColour(c.r != 255 || c.g != 255 || c.b != 255), modulateAlpha(c.a != 255),
          mr(c.r), mg(c.g), mb(c.b), ma(c.a) {
#ifdef __SSE2__
        mods = _mm_setr_epi16(static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb),
                              static_cast<short>(ma), 0, 0, 0, 0);
#endif
    }
    void Blend(const Uint8* t, Uint8* p) const {
        // What the arithmetic below gives for a clear or an opaque texel, untinted.
        if (!modulateColour && !modulateAlpha && (t[3] == 0 || t[3] == 255)) {
            if (t[3] == 255) std::memcpy(p, t, 4);
            return;
        }
#ifdef __SSE2__
        // The same arithmetic on the four channels at once: each product is below 2^16, and
        // x * 0x8081 >> 23 is x / 255 rounded down for every such x.
        auto over255 = [](__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(-32639)), 7); };
        const __m128i zero = _mm_setzero_si128();
        Uint32 texel, pixel;
        std::memcpy(&texel, t, 4);
        std::memcpy(&pixel, p, 4);
        __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel)), zero);
        if (modulateColour || modulateAlpha) s = over255(_mm_mullo_epi16(s, mods));
        const int sa = _mm_extract_epi16(s, 3);
        if (sa < 255) s = over255(_mm_mullo_epi16(s, _mm_setr_epi16(static_cast<short>(sa), static_cast<short>(sa), static_cast<short>(sa), 255, 0, 0, 0, 0)));
        const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero);
        const __m128i kept = over255(_mm_mullo_epi16(d, _mm_set1_epi16(static_cast<short>(255 - sa))));
        pixel = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(s, kept), zero)));
        std::memcpy(p, &pixel, 4);
#else
        Uint32 sr = t[0], sg = t[1], sb = t[2], sa = t[3];
        const Uint32 dr = p[0], dg = p[1], db = p[2], da = p[3];
        if (modulateColour) {
            sr = sr * mr / 255;
            sg = sg * mg / 255;
            sb = sb * mb / 255;
        }
        if (modulateAlpha) sa = sa * ma / 255;
        if (sa < 255) {
            sr = sr * sa / 255;
            sg = sg * sa / 255;
            sb = sb * sa / 255;
        }
        p[0] = static_cast<Uint8>(sr + ((255 - sa) * dr) / 255);
        p[1] = static_cast<Uint8>(sg + ((255 - sa) * dg) / 255);
        p[2] = static_cast<Uint8>(sb + ((255 - sa) * db) / 255);
        p[3] = static_cast<Uint8>(sa + ((255 - sa) * da) / 255);
#endif
    }
    bool modulateColour, modulateAlpha;
    Uint32 mr, mg, mb, ma;
#ifdef __SSE2__
    __m128i mods;  // the tint, one channel a lane
#endif
};

// SDL's per-pixel alpha blit (BlitRGBtoRGBPixelAlphaMMX), which it takes for an untinted copy
// of a picture at its own size: each channel s * a / 256 + d * (255 - a) / 256, both rounded
// down, the alpha channel's own source term at 255 / 256.
void BlendPixelAlpha(const Uint8* t, Uint8* p) {
    const Uint32 a = t[3];
    if (a == 0) return;
    if (a == 255) {
        std::memcpy(p, t, 4);
        return;
    }
    for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>(((t[c] * a) >> 8) + ((p[c] * (255 - a)) >> 8));
    p[3] = static_cast<Uint8>(((a * 255) >> 8) + ((p[3] * (255 - a)) >> 8));
}

// One triangle: SDL_SW_BlitTriangle and its general blending loop, for RGBA32 onto RGBA32
// with one colour, step for step. Within the triangle every barycentric weight is at least 0
// and they sum to the area, so the texel numerators are never negative and SDL's truncating
// division is the floor division carried along here.
void Blit(const SDL_Surface* src, Point s0, Point s1, Point s2, SDL_Surface* dst, Point d0, Point d1, Point d2,
          SDL_Color c) {
    int area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;

    // Bounding box (back from fixed point), clipped to the surface and its clip rectangle.
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{minX >> kFixedBits, minY >> kFixedBits, (maxX - minX) >> kFixedBits, (maxY - minY) >> kFixedBits};
    const SDL_Rect whole{0, 0, dst->w, dst->h};
    SDL_IntersectRect(&box, &whole, &box);
    SDL_IntersectRect(&box, &dst->clip_rect, &box);
    if (box.w <= 0 || box.h <= 0) return;

    // The texel coordinates reach their maximum included: the largest is one less.
    {
        const int sMinX = std::min({s0.x, s1.x, s2.x}), sMaxX = std::max({s0.x, s1.x, s2.x});
        const int sMinY = std::min({s0.y, s1.y, s2.y}), sMaxY = std::max({s0.y, s1.y, s2.y});
        if (sMaxX - sMinX > 0) {
            for (Point* p : {&s0, &s1, &s2})
                if (p->x == sMaxX) --p->x;
        }
        if (sMaxY - sMinY > 0) {
            for (Point* p : {&s0, &s1, &s2})
                if (p->y == sMaxY) --p->y;
        }
    }

    const bool clockwise = area > 0;
    area = std::abs(area);
    int d2d1y = (d1.y - d2.y) << kFixedBits, d0d2y = (d2.y - d0.y) << kFixedBits, d1d0y = (d0.y - d1.y) << kFixedBits;
    int d1d2x = (d2.x - d1.x) << kFixedBits, d2d0x = (d0.x - d2.x) << kFixedBits, d0d1x = (d1.x - d0.x) << kFixedBits;
    const int s2s0x = s0.x - s2.x, s2s1x = s1.x - s2.x, s2s0y = s0.y - s2.y, s2s1y = s1.y - s2.y;
    int w0Row, w1Row, w2Row;
    {
        // From the middle of the first pixel.
        const int px = (box.x << kFixedBits) + (1 << kFixedBits) / 2, py = (box.y << kFixedBits) + (1 << kFixedBits) / 2;
        w0Row = Cross(d1, d2, px, py);
        w1Row = Cross(d2, d0, px, py);
        w2Row = Cross(d0, d1, px, py);
    }
    if (!clockwise) {
        d2d1y = -d2d1y, d0d2y = -d0d2y, d1d0y = -d1d0y;
        d1d2x = -d1d2x, d2d0x = -d2d0x, d0d1x = -d0d1x;
        w0Row = -w0Row, w1Row = -w1Row, w2Row = -w2Row;
    }
    const int bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1;
    const int bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1;
    const int bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
    // SDL keeps these two in ints (wrapping as its build does, should a triangle be that large).
    auto wrapped = [](int a, int b) { return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b)); };
    const std::int64_t s2AreaX = wrapped(s2.x, area), s2AreaY = wrapped(s2.y, area);

    const Tint tint(c);

    // The texel numerators change by a constant from pixel to pixel.
    const std::int64_t stepX = std::int64_t(d2d1y) * s2s0x + std::int64_t(d0d2y) * s2s1x;
    const std::int64_t stepY = std::int64_t(d2d1y) * s2s0y + std::int64_t(d0d2y) * s2s1y;
    const Quotient perX = Divide(stepX, area), perY = Divide(stepY, area);

    const auto* texels = static_cast<const Uint8*>(src->pixels);
    const int texPitch = src->pitch;
    auto* row = static_cast<Uint8*>(dst->pixels) + box.y * dst->pitch + box.x * 4;
    for (int y = 0; y < box.h; ++y, row += dst->pitch) {
        int w0 = w0Row, w1 = w1Row, w2 = w2Row;
        Quotient u = Divide(std::int64_t(w0) * s2s0x + std::int64_t(w1) * s2s1x + s2AreaX, area);
        Quotient v = Divide(std::int64_t(w0) * s2s0y + std::int64_t(w1) * s2s1y + s2AreaY, area);
        for (int x = 0; x < box.w; ++x) {
            if (w0 + bias0 >= 0 && w1 + bias1 >= 0 && w2 + bias2 >= 0) {
                const Uint8* t = texels + v.q * texPitch + u.q * 4;
                tint.Blend(t, row + x * 4);
            }
            w0 += d2d1y;
            w1 += d0d2y;
            w2 += d1d0y;
            u.q += perX.q, u.r += perX.r;
            if (u.r >= area) u.r -= area, ++u.q;
            v.q += perY.q, v.r += perY.r;
            if (v.r >= area) v.r -= area, ++v.q;
        }
        w0Row += d1d2x;
        w1Row += d2d0x;
        w2Row += d0d1x;
    }
}

}  // namespace

bool CanDrawTrianglesLikeSdl(const SDL_Surface* texture, const SDL_Surface* target, const SDL_Vertex* vertices,
                             const int* indices, int count) {
    if (!texture || !target || count <= 0 || count % 3 != 0) return false;
    if (texture->format->format != SDL_PIXELFORMAT_RGBA32 || target->format->format != SDL_PIXELFORMAT_RGBA32)
        return false;
    if (SDL_MUSTLOCK(texture) || SDL_MUSTLOCK(target)) return false;
    for (int i = 0; i < count; ++i)
        if (!SameColour(vertices[indices[i]].color, vertices[indices[0]].color)) return false;
    return true;
}

void DrawTrianglesLikeSdl(const SDL_Surface* texture, SDL_Surface* target, const SDL_Vertex* vertices,
                          const int* indices, int count) {
    // As SDL queues them: texel = (int)(u * width); corner = (int)(x * scale), scale 1.
    auto texel = [&](const SDL_Vertex& v) {
        return Point{static_cast<int>(v.tex_coord.x * static_cast<float>(texture->w)),
                     static_cast<int>(v.tex_coord.y * static_cast<float>(texture->h))};
    };
    auto corner = [](const SDL_Vertex& v) {
        return Point{static_cast<int>(v.position.x * 1.0f) << kFixedBits, static_cast<int>(v.position.y * 1.0f) << kFixedBits};
    };
    for (int i = 0; i + 2 < count; i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        Blit(texture, texel(a), texel(b), texel(c), target, corner(a), corner(b), corner(c), a.color);
    }
}

namespace {

// The corners SDL takes for the top-left (a) and bottom-right (b) of the rectangle two
// triangles make; false when they make none to SDL.
bool RectangleCorners(const SDL_Vertex* vertices, const int (&first)[3], const int (&second)[3], int& topLeft,
                      int& bottomRight) {
    const int k0 = second[0], k1 = second[1], k2 = second[2];
    int shared = 0;
    for (int p : first)
        if (p == k0 || p == k1 || p == k2) ++shared;
    if (shared != 2) return false;
    auto x = [&](int k) { return vertices[k].position.x; };
    auto y = [&](int k) { return vertices[k].position.y; };
    int a, b;  // top-left and bottom-right, found as SDL finds them
    if (x(k0) <= x(k1) && y(k0) <= y(k1)) a = x(k0) <= x(k2) && y(k0) <= y(k2) ? k0 : k2;
    else a = x(k1) <= x(k2) && y(k1) <= y(k2) ? k1 : k2;
    if (x(k0) >= x(k1) && y(k0) >= y(k1)) b = x(k0) >= x(k2) && y(k0) >= y(k2) ? k0 : k2;
    else b = x(k1) >= x(k2) && y(k1) >= y(k2) ? k1 : k2;
    const int c = k0 != a && k0 != b ? k0 : k1 != a && k1 != b ? k1 : k2;
    const int c2 = first[0] != a && first[0] != b ? first[0] : first[1] != a && first[1] != b ? first[1] : first[2];
    auto rectangle = [&](int third) {
        return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third));
    };
    if (!rectangle(c) || !rectangle(c2)) return false;
    const int colour = ColourBits(vertices[a].color);
    topLeft = a;
    bottomRight = b;
    return colour == ColourBits(vertices[b].color) && colour == ColourBits(vertices[c].color) &&
           colour == ColourBits(vertices[c2].color);
}

// SDL's source and target rectangles for such a pair (SDL_SW_RenderGeometryRaw, then the
// software renderer's copy command); false when it takes them for none or for a mirrored one.
bool PairRectangles(const SDL_Surface* texture, const SDL_Vertex* vertices, const int (&first)[3],
                    const int (&second)[3], SDL_Rect& from, SDL_Rect& to) {
    int a, b;
    if (!RectangleCorners(vertices, first, second, a, b)) return false;
    const float tw = static_cast<float>(texture->w), th = static_cast<float>(texture->h);
    from.x = static_cast<int>(vertices[a].tex_coord.x * tw);
    from.y = static_cast<int>(vertices[a].tex_coord.y * th);
    from.w = static_cast<int>(vertices[b].tex_coord.x * tw - static_cast<float>(from.x));
    from.h = static_cast<int>(vertices[b].tex_coord.y * th - static_cast<float>(from.y));
    if (from.w <= 0 || from.h <= 0 || from.x < 0 || from.y < 0 || from.x + from.w > texture->w ||
        from.y + from.h > texture->h)
        return false;
    const float x = vertices[a].position.x, y = vertices[a].position.y;
    to.x = static_cast<int>(x);
    to.y = static_cast<int>(y);
    to.w = static_cast<int>(vertices[b].position.x - x);
    to.h = static_cast<int>(vertices[b].position.y - y);
    return to.w > 0 && to.h > 0;
}

bool Inside(const SDL_Rect& r, const SDL_Rect& in) {
    return r.x >= in.x && r.y >= in.y && r.x + r.w <= in.x + in.w && r.y + r.h <= in.y + in.h;
}

// Whether SDL copies `to` by one of the ways drawn here: at its own size (any placement), or
// scaled either wholly inside the target and its clip rectangle or, with no clip rectangle
// set, reaching past the target's edge (through a spare surface).
bool Copyable(const SDL_Surface* target, const SDL_Rect& from, const SDL_Rect& to, bool nearest = true) {
    if (to.w == from.w && to.h == from.h) return true;
    if (!nearest) return false;
    const SDL_Rect whole{0, 0, target->w, target->h};
    if (Inside(to, whole)) return Inside(to, target->clip_rect);
    const SDL_Rect& clip = target->clip_rect;
    return clip.x == 0 && clip.y == 0 && clip.w == target->w && clip.h == target->h;
}

// SDL_BlitSurface of `from` to (x, y): its clipping to the target's clip rectangle, then its
// per-pixel alpha blit or, tinted, its general one.
void BlitUnscaled(const SDL_Surface* texture, SDL_Rect from, SDL_Surface* target, int x, int y, SDL_Color c) {
    const SDL_Rect& clip = target->clip_rect;
    int dx = clip.x - x;
    if (dx > 0) from.w -= dx, x += dx, from.x += dx;
    dx = x + from.w - clip.x - clip.w;
    if (dx > 0) from.w -= dx;
    int dy = clip.y - y;
    if (dy > 0) from.h -= dy, y += dy, from.y += dy;
    dy = y + from.h - clip.y - clip.h;
    if (dy > 0) from.h -= dy;
    if (from.w <= 0 || from.h <= 0) return;
    const Tint tint(c);
    const bool general = tint.modulateColour || tint.modulateAlpha;
    const auto* source = static_cast<const Uint8*>(texture->pixels) + from.y * texture->pitch + from.x * 4;
    auto* row = static_cast<Uint8*>(target->pixels) + y * target->pitch + x * 4;
    for (int j = 0; j < from.h; ++j, source += texture->pitch, row += target->pitch) {
        if (general) {
            for (int i = 0; i < from.w; ++i) tint.Blend(source + i * 4, row + i * 4);
            continue;
        }
        // Opaque runs (a background, the inside of a panel) are copied whole, clear ones skipped.
        for (int i = 0; i < from.w;) {
            const Uint8 a = source[i * 4 + 3];
            int end = i + 1;
            if (a == 255) {
                while (end < from.w && source[end * 4 + 3] == 255) ++end;
                std::memcpy(row + i * 4, source + i * 4, static_cast<std::size_t>(end - i) * 4);
            } else if (a == 0) {
                while (end < from.w && source[end * 4 + 3] == 0) ++end;
            } else {
                BlendPixelAlpha(source + i * 4, row + i * 4);
            }
            i = end;
        }
    }
}

// A scaled copy: the texel of each pixel of `to` as SDL's nearest-pixel scaling picks it
// (SDL_Blit_Slow and SDL_SoftStretch step alike), blended by SDL_Blit_Slow when `to` lies
// inside the target; past its edge SDL first stretches the picture unblended into a spare
// surface of `to`'s size and then blits that like any picture at its own size.
void CopyScaled(const SDL_Surface* texture, const SDL_Rect& from, SDL_Surface* target, const SDL_Rect& to,
                SDL_Color c) {
    const Tint tint(c);
    const SDL_Rect whole{0, 0, target->w, target->h};
    const bool spare = !Inside(to, whole);
    const bool general = !spare || tint.modulateColour || tint.modulateAlpha;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&to, &target->clip_rect, &shown)) return;
    const int incY = (from.h << 16) / to.h, incX = (from.w << 16) / to.w;
    const auto* source = static_cast<const Uint8*>(texture->pixels) + from.y * texture->pitch + from.x * 4;
    auto* row = static_cast<Uint8*>(target->pixels) + shown.y * target->pitch + shown.x * 4;
    const int skipX = shown.x - to.x, skipY = shown.y - to.y;
    Uint32 posY = static_cast<Uint32>(incY / 2) + static_cast<Uint32>(skipY) * static_cast<Uint32>(incY);
    const Uint32 startX = static_cast<Uint32>(incX / 2) + static_cast<Uint32>(skipX) * static_cast<Uint32>(incX);
    for (int y = 0; y < shown.h; ++y, row += target->pitch, posY += static_cast<Uint32>(incY)) {
        const Uint8* line = source + static_cast<int>(posY >> 16) * texture->pitch;
        Uint32 posX = startX;
        for (int x = 0; x < shown.w; ++x, posX += static_cast<Uint32>(incX)) {
            const Uint8* t = line + static_cast<int>(posX >> 16) * 4;
            if (general) tint.Blend(t, row + x * 4);
            else BlendPixelAlpha(t, row + x * 4);
        }
    }
}

}  // namespace

bool SdlSeesRectangle(const SDL_Vertex* vertices, const int (&first)[3], const int (&second)[3]) {
    int a, b;
    return RectangleCorners(vertices, first, second, a, b);
}

bool CanCopyRectangleLikeSdl(const SDL_Surface* texture, const SDL_Surface* target, const SDL_Vertex* vertices,
                             const int (&first)[3], const int (&second)[3], bool nearestScaling) {
    SDL_Rect from, to;
    return PairRectangles(texture, vertices, first, second, from, to) && Copyable(target, from, to, nearestScaling);
}

void CopyRectangleLikeSdl(const SDL_Surface* texture, SDL_Surface* target, const SDL_Vertex* vertices,
                          const int (&first)[3], const int (&second)[3]) {
    SDL_Rect from, to;
    if (!PairRectangles(texture, vertices, first, second, from, to) || !Copyable(target, from, to)) return;
    const SDL_Color c = vertices[second[0]].color;
    if (to.w == from.w && to.h == from.h) BlitUnscaled(texture, from, target, to.x, to.y, c);
    else CopyScaled(texture, from, target, to, c);
}

void CopyLikeSdl(const SDL_Surface* texture, SDL_Surface* target, int x, int y, SDL_Color tint) {
    BlitUnscaled(texture, SDL_Rect{0, 0, texture->w, texture->h}, target, x, y, tint);
}

}  // namespace engine
