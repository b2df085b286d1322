#include "platform/render/DrawList.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Engine.h"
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
    if (OnScreen(q)) out.push_back(q);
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
        if (OnScreen(q)) out.push_back(q);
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
    for (Overlay* overlay : Overlays::All()) overlay->AppendQuads(out.quads);
}

}  // namespace engine
