#include "platform/render/DrawList.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// One thing to draw before it is expanded into quads: a sprite renderer or a whole particle
// system, which keeps its particles together at its own place in the order.
struct Item {
    int layer, order;
    std::uint64_t object;
    const SpriteRenderer* renderer;
    const ParticleSystem* particles;
};

bool Visible(const Component& c) { return c.isActiveAndEnabled(); }

// UVs of the corners bottom-left, bottom-right, top-right, top-left; v runs down the picture.
void SetUvs(DrawQuad& q, bool flipX, bool flipY) {
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float vBottom = flipY ? 0.0f : 1.0f, vTop = 1.0f - vBottom;
    q.uvs[0] = {u0, vBottom};
    q.uvs[1] = {u1, vBottom};
    q.uvs[2] = {u1, vTop};
    q.uvs[3] = {u0, vTop};
}

// Quads wholly outside the view are dropped; a back end would clip them anyway.
bool OnScreen(const DrawQuad& q) {
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (const Vector2& c : q.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return maxX >= 0 && minX <= kScreenWidth && maxY >= 0 && minY <= kScreenHeight;
}

// Every quad passes here on its way to a back end. SDL draws in ints (its triangle filler,
// its copies of rotated rectangles), so a corner that is not finite or lies far off the screen
// (an object scaled by 1e9, or moved by a stored number gone wild) would overflow its
// arithmetic or make it allocate a picture the size of the quad. Such a quad is dropped or cut
// down to the screen, and its object is named once.
constexpr float kFarOut = 2048;  // pixels beyond the screen's edge that SDL still draws exactly

bool Finite(const DrawQuad& q) {
    for (const Vector2& c : q.corners)
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
    return std::isfinite(q.tint.r) && std::isfinite(q.tint.g) && std::isfinite(q.tint.b) && std::isfinite(q.tint.a);
}

bool FarOut(const DrawQuad& q) {
    for (const Vector2& c : q.corners)
        if (c.x < -kFarOut || c.x > kScreenWidth + kFarOut || c.y < -kFarOut || c.y > kScreenHeight + kFarOut)
            return true;
    return false;
}

std::string PathOf(const GameObject* o) {
    std::string path;
    for (const Transform* t = &o->transform(); t; t = t->parent()) path = "/" + t->gameObject()->name + path;
    return path;
}

void WarnOnce(const GameObject* o, const std::string& what) {
    // Object ids are never reused in a run, so one set serves every engine.
    static std::unordered_set<std::uint64_t> warned;
    if (o && !warned.insert(o->id()).second) return;
    Log::Warning(Str("drawing: ", o ? "object \"" + PathOf(o) + "\"" : std::string("an overlay"), what));
}

// A corner with its place in the picture, in doubles: the corners may be 1e30 apart.
struct ClipPoint {
    double x, y, u, v;
};

// Cuts the convex polygon by one edge of the screen (Sutherland-Hodgman), keeping the side
// where inside(p) >= 0; inside is linear, so the cut point's UV is exact.
template <class Inside>
void ClipEdge(std::vector<ClipPoint>& poly, Inside inside) {
    std::vector<ClipPoint> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ClipPoint& a = poly[i];
        const ClipPoint& b = poly[(i + 1) % poly.size()];
        const double da = inside(a), db = inside(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            const double t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t});
        }
    }
    poly.swap(out);
}

// The part of q on the screen, as triangles (each a quad whose last two corners are one):
// a triangle maps its picture exactly whichever way a back end splits or fills it.
void ClipToScreen(const DrawQuad& q, std::vector<DrawQuad>& out) {
    std::vector<ClipPoint> poly;
    for (int i = 0; i < 4; ++i) poly.push_back({q.corners[i].x, q.corners[i].y, q.uvs[i].x, q.uvs[i].y});
    const double w = kScreenWidth, h = kScreenHeight;
    ClipEdge(poly, [](const ClipPoint& p) { return p.x; });
    ClipEdge(poly, [w](const ClipPoint& p) { return w - p.x; });
    ClipEdge(poly, [](const ClipPoint& p) { return p.y; });
    ClipEdge(poly, [h](const ClipPoint& p) { return h - p.y; });
    auto corner = [&](const ClipPoint& p, Vector2& at, Vector2& uv) {
        at = {static_cast<float>(std::clamp(p.x, 0.0, w)), static_cast<float>(std::clamp(p.y, 0.0, h))};
        uv = {static_cast<float>(std::clamp(p.u, 0.0, 1.0)), static_cast<float>(std::clamp(p.v, 0.0, 1.0))};
    };
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
        DrawQuad t = q;
        corner(poly[0], t.corners[0], t.uvs[0]);
        corner(poly[i], t.corners[1], t.uvs[1]);
        corner(poly[i + 1], t.corners[2], t.uvs[2]);
        t.corners[3] = t.corners[2];
        t.uvs[3] = t.uvs[2];
        out.push_back(t);
    }
}

// Adds q to the frame as it is, cut down to the screen, or not at all.
void Emit(const DrawQuad& q, const GameObject* owner, std::vector<DrawQuad>& out) {
    if (!Finite(q)) {
        WarnOnce(owner, " has a size, place or tint that is not a number: not drawn");
        return;
    }
    if (!OnScreen(q)) return;
    if (!FarOut(q)) {
        out.push_back(q);
        return;
    }
    WarnOnce(owner, Str(" reaches far beyond the screen (a corner at ", q.corners[0].x, ", ", q.corners[0].y,
                        "): drawn cut to the screen"));
    ClipToScreen(q, out);
}

void AddSprite(const SpriteRenderer& r, const View& view, std::vector<DrawQuad>& out) {
    const Sprite* s = r.sprite;
    if (!s || s->width <= 0 || s->height <= 0 || r.color.a <= 0) return;
    const Matrix& m = r.gameObject()->transform().localToWorld();
    const Vector2 size = s->WorldSize();
    const float x0 = -s->pivot.x * size.x, x1 = (1 - s->pivot.x) * size.x;
    const float y0 = -s->pivot.y * size.y, y1 = (1 - s->pivot.y) * size.y;
    DrawQuad q;
    q.sprite = s;
    q.tint = r.color;
    // The full 3D transform, projected by dropping z: a turn about y narrows the quad by its
    // cosine and a half turn mirrors it, with no special cases.
    const Vector3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    for (int i = 0; i < 4; ++i) q.corners[i] = view.ToScreen(m.MultiplyPoint(local[i]));
    SetUvs(q, r.flipX, r.flipY);
    Emit(q, r.gameObject(), out);
}

void AddParticles(const ParticleSystem& ps, const View& view, std::vector<DrawQuad>& out) {
    const Sprite* s = ps.sprite;
    // A sprite keeps its proportions, its longer side being the particle's size.
    float aspectX = 1, aspectY = 1;
    if (s && s->width > 0 && s->height > 0) {
        const float longer = static_cast<float>(std::max(s->width, s->height));
        aspectX = static_cast<float>(s->width) / longer;
        aspectY = static_cast<float>(s->height) / longer;
    }
    for (const Particle& p : ps.Particles()) {
        DrawQuad q;
        q.sprite = s;
        q.tint = p.color;
        // Particles fade out over their life.
        const float life = p.lifetime > 0 ? Mathf::Clamp01(1 - p.age / p.lifetime) : 0;
        q.tint.a *= life;
        if (q.tint.a <= 0 || p.size <= 0) continue;
        const float hx = 0.5f * p.size * aspectX, hy = 0.5f * p.size * aspectY;
        const float a = p.rotation * Mathf::Deg2Rad, c = std::cos(a), sn = std::sin(a);
        const Vector2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        for (int i = 0; i < 4; ++i) {
            const Vector2& l = local[i];
            q.corners[i] = view.ToScreen({p.position.x + l.x * c - l.y * sn, p.position.y + l.x * sn + l.y * c, 0});
        }
        SetUvs(q, false, false);
        Emit(q, ps.gameObject(), out);
    }
}

}  // namespace

View View::Main() {
    View v;
    if (const Camera* cam = Camera::main()) {
        v.center = cam->gameObject()->transform().position().xy();
        v.halfHeight = cam->orthographicSize;
    }
    return v;
}

Vector2 View::ToScreen(const Vector3& w) const {
    const float halfWidth = halfHeight * kScreenWidth / kScreenHeight;
    return {(w.x - center.x) / (2 * halfWidth) * kScreenWidth + kScreenWidth / 2,
            (w.y - center.y) / (2 * halfHeight) * kScreenHeight + kScreenHeight / 2};
}

void BuildDrawFrame(Engine& engine, DrawFrame& out) {
    assert(Engine::HasCurrent() && &Engine::Current() == &engine);
    out.quads.clear();
    out.background = Color{0, 0, 0, 1};
    if (const Camera* cam = Camera::main()) out.background = cam->backgroundColor;
    const View view = View::Main();

    std::vector<Item> items;
    for (const SpriteRenderer* r : engine.Registry<SpriteRenderer>())
        if (Visible(*r) && r->sprite)
            items.push_back({r->SortingLayerIndex(), r->sortingOrder, r->gameObject()->id(), r, nullptr});
    for (const ParticleSystem* ps : engine.Registry<ParticleSystem>())
        if (Visible(*ps) && ps->particleCount() > 0)
            items.push_back({SortingLayers::IndexOf(ps->sortingLayerName), ps->sortingOrder,
                             ps->gameObject()->id(), nullptr, ps});
    // Object ids grow in creation order, which is scene order. The sort is stable so that
    // several things on one object keep their registry order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.object < b.object;
    });
    for (const Item& it : items) {
        if (it.renderer) AddSprite(*it.renderer, view, out.quads);
        else AddParticles(*it.particles, view, out.quads);
    }
    // Overlays draw in screen pixels by code of their own; they pass the same guard.
    std::vector<DrawQuad> overlays;
    for (Overlay* overlay : Overlays::All()) overlay->AppendQuads(overlays);
    for (const DrawQuad& q : overlays) Emit(q, nullptr, out.quads);
}

}  // namespace engine
