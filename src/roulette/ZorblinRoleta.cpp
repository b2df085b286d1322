/*
 * Keeps one slot at its place around the turning wheel and runs its growing and shrinking.
 * PanelRoleta::ChooseZorblins sets makeZoomMais and Roleta sets makeZoomMenos after the win;
 * Update works each off at 0.05 a frame and clears it. sizeX carries the full scale from one to
 * the other, and PanelRoleta::ClearZorblinsRoleta zeroes it between games.
 */
#include "roulette/ZorblinRoleta.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "roulette/Roleta.h"

using namespace engine;

void ZorblinRoleta::Bind(Fields& f) {
    f.Field("slot", slot);
    f.Field("radius", radius);
}

void ZorblinRoleta::Start() {
    roleta = GameObject::Find("Roleta");
    if (roleta) {
        roletaClass = roleta->GetComponent<Roleta>();
        sons = roleta->GetComponents<AudioSource>();
    }
}

void ZorblinRoleta::SetLayer(const char* layer) {
    if (auto* r = GetComponent<SpriteRenderer>()) r->sortingLayerName = layer;
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* r = transform().GetChild(i)->gameObject()->GetComponent<SpriteRenderer>()) r->sortingLayerName = layer;
}

void ZorblinRoleta::FollowWheel() {
    if (!roleta) return;
    // Clockwise from the pointer (straight up) by (k - 1) x 45 degrees, turned with the wheel.
    float theta = roleta->transform().eulerAngles().z;
    // Measured clockwise from straight up, hence sine for x and cosine for y below. Slot 3 at
    // theta 0 gives 90, right of the centre; at theta 90 it gives 0, under the pointer, where
    // Roleta::SlotAt also returns 3.
    float a = static_cast<float>(slot - 1) * 45.0f - theta;
    float r = a * 3.14159265f / 180.0f;
    Vector3 c = roleta->transform().position();
    Vector3 p = transform().position();
    transform().SetPosition({c.x + radius * std::sin(r), c.y + radius * std::cos(r), p.z});
}

void ZorblinRoleta::Update() {
    FollowWheel();
    Vector3 s = transform().localScale();
    if (makeZoomMais) {
        if (sizeX == 0) {
            sizeX = s.x;
            s.x = s.y = 0;
            SetLayer("ZorblinRoleta");
        }
        s.x += 0.05f;
        s.y += 0.05f;
        if (s.x >= sizeX) {
            transform().SetLocalScale({sizeX, sizeX, s.z});
            if (!sons.empty() && sons[0]->clip) sons[0]->Play();
            makeZoomMais = false;
        } else {
            transform().SetLocalScale(s);
        }
    }
    if (makeZoomMenos) {
        // Read again because the growing step above may have just changed it.
        s = transform().localScale();
        s.x -= 0.05f;
        s.y -= 0.05f;
        if (s.x <= 0) {
            makeZoomMenos = false;
            SetLayer("Default");
            // The scale must not stay near 0: the next pop-up measures its target size from it.
            transform().SetLocalScale({sizeX, sizeX, s.z});
        } else {
            transform().SetLocalScale(s);
        }
    }
}
