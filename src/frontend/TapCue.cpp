/*
 * Start finds the target and hides the cue. Each LateUpdate asks TargetLevel how much a tap is
 * wanted, drops that to 0 below minLevel or while a target without a CueSource moves, and keeps in
 * wantedSince when the wish began. The cue shows once delay has passed, or sooner after Nudge.
 * Position and scale are worked out afresh from the resting values and engine time, so the swaying
 * does not add up.
 */
#include "frontend/TapCue.h"

#include <cmath>

#include "frontend/CueSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {
constexpr const char* kHiddenLayer = "Default";

// Drawn, at full tint and not shrunk away (under 0.05 units wide).
bool Shown(const GameObject& o) {
    const auto* r = o.GetComponent<SpriteRenderer>();
    // Width in units is scale times pixels over pixelsPerUnit: 100 pixels at 100 per unit and
    // scale 0.04 give 0.04, which counts as gone. A mirrored sprite has a negative scale, hence
    // fabs.
    return r && r->sprite && r->color.r >= 1 && r->color.a >= 1 && r->sortingLayerName != kHiddenLayer &&
           std::fabs(o.transform().localScale().x) * float(r->sprite->width) / r->sprite->pixelsPerUnit > 0.05f;
}

bool OnScreen(Vector3 p) {
    Vector3 c{0, 0, 0};
    float halfW = 3.6f, halfH = 6.4f;
    if (Camera* cam = Camera::main()) {
        c = cam->transform().position();
        halfW = cam->HalfWidth();
        halfH = cam->orthographicSize;
    }
    // Only the object's position is tested, so one whose centre lies past the edge is off screen
    // even if part of it shows.
    return std::fabs(p.x - c.x) < halfW && std::fabs(p.y - c.y) < halfH;
}
}  // namespace

void TapCue::Bind(Fields& f) {
    f.Field("target", target);
    f.Field("when", when);
    f.Field("follow", follow);
    f.Field("offset", offset);
    f.Field("minLevel", minLevel);
    f.Field("delay", delay);
    f.Field("bob", bob);
    f.Field("pulse", pulse);
    f.Field("nudgeTime", nudgeTime);
    f.Field("shownLayer", shownLayer);
}

void TapCue::Start() {
    targetObject = GameObject::Find(target);
    spRenderer = GetComponent<SpriteRenderer>();
    basePosition = transform().position();
    baseScale = transform().localScale().x;
    // Otherwise the first frame would compare with the origin and take a resting target for a
    // moving one.
    if (targetObject) lastTargetPosition = targetObject->transform().position();
    if (spRenderer) spRenderer->sortingLayerName = kHiddenLayer;
}

int TapCue::TargetLevel() const {
    if (!targetObject || !targetObject->activeInHierarchy()) return 0;
    // The CueSource's word is final: tint, layer and screen position are not looked at.
    if (const auto* source = targetObject->GetComponent<CueSource>()) return source->CueLevel(when);
    return Shown(*targetObject) && OnScreen(targetObject->transform().position()) ? 1 : 0;
}

void TapCue::Nudge() { nudgedAt = Time::time(); }

bool TapCue::Showing() const { return spRenderer && spRenderer->sortingLayerName == shownLayer; }

void TapCue::LateUpdate() {
    if (!spRenderer) return;
    const float now = Time::time();
    // A target hidden at the start (found only among active objects) is looked for until it shows.
    if (!targetObject && (targetObject = GameObject::Find(target))) lastTargetPosition = targetObject->transform().position();
    int level = TargetLevel();
    if (level < minLevel) level = 0;
    Vector3 at = targetObject ? targetObject->transform().position() : basePosition;
    // An object on its way in or out is not waiting for a tap yet.
    if (!targetObject || !targetObject->GetComponent<CueSource>()) {
        // The smallest shift since the last frame counts as moving, and through level 0 it
        // restarts the delay.
        if (at.x != lastTargetPosition.x || at.y != lastTargetPosition.y) level = 0;
    }
    lastTargetPosition = at;
    if (level == 0) {
        wantedSince = -1;
        // A nudge is forgotten too, so one given while no tap is wanted does not show the cue
        // later.
        nudgedAt = -1;
    } else if (wantedSince < 0) {
        wantedSince = now;
    }
    const bool nudged = nudgedAt >= 0 && now - nudgedAt < nudgeTime;
    const bool show = level > 0 && (now - wantedSince >= delay || nudged);
    spRenderer->sortingLayerName = show ? shownLayer : kHiddenLayer;
    if (!show) return;
    const float strength = static_cast<float>(level) * (nudged ? 1.5f : 1.0f);
    const float wave = std::sin(now * 7.0f);
    Vector3 p = follow ? Vector3{at.x + offset.x, at.y + offset.y, basePosition.z} : basePosition;
    if (bob != 0) {
        // Towards the target along the hand's own up axis, which the scene points at it.
        const float rad = transform().eulerAngles().z * 3.14159265f / 180.0f;
        // 1 + wave runs from 0 to 2, so d runs from 0 to bob times strength: a bob of 0.2 at level
        // 2 gives 0 to 0.4 units, or 0.6 when nudged.
        const float d = bob * strength * 0.5f * (1 + wave);
        p.x += -std::sin(rad) * d;
        p.y += std::cos(rad) * d;
    }
    transform().SetPosition(p);
    if (pulse != 0) {
        // Both axes take the scale from x: a pulse of 0.05 at level 2 swings between 0.9 and 1.1
        // times baseScale.
        const float s = baseScale * (1.0f + pulse * strength * wave);
        transform().SetLocalScale({s, s, 1});
    }
}
