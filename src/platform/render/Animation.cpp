/*
 * Plays a clip on one object: a clock picks the sprite frame, samples the scale and alpha keys and
 * sends named messages as their times pass. Play rewinds and shows the first pose at once; Advance
 * then moves the clock, sends due events, wraps or ends the clip, and applies the pose last. Event
 * and key times must ascend, as both are walked in order.
 */
#include "platform/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void Animation::Awake() {
    if (playOnAwake) Play();
}

void Animation::Bind(Fields& f) {
    f.Field("frames", frames);
    f.Field("frameRate", frameRate);
    f.Field("length", length);
    f.Field("loop", loop);
    f.Field("playOnAwake", playOnAwake);
    f.Field("eventTimes", eventTimes);
    f.Field("eventMethods", eventMethods);
    f.Field("scaleKeys", scaleKeys);
    f.Field("alphaKeys", alphaKeys);
}

float Animation::Length() const {
    if (length > 0) return length;
    // With no length set, the latest end wins: 6 frames at 12 per second last 0.5 s, but an event
    // at 0.8 makes it 0.8.
    float l = frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0;
    for (float t : eventTimes) l = std::max(l, t);
    for (std::size_t i = 0; i + 2 < scaleKeys.size(); i += 3) l = std::max(l, scaleKeys[i]);
    for (std::size_t i = 0; i + 1 < alphaKeys.size(); i += 2) l = std::max(l, alphaKeys[i]);
    return l;
}

void Animation::Play() {
    playing_ = true;
    time_ = 0;
    nextEvent_ = 0;
    Apply();
}

void Animation::Stop() { playing_ = false; }

namespace {
// Linear interpolation through keys of `stride` floats (time first).
float Sample(const std::vector<float>& keys, std::size_t stride, std::size_t channel, float t) {
    std::size_t n = keys.size() / stride;
    if (n == 0) return 0;
    if (t <= keys[0]) return keys[channel];
    for (std::size_t i = 1; i < n; ++i) {
        float t0 = keys[(i - 1) * stride], t1 = keys[i * stride];
        if (t <= t1) {
            // Keys of 1 at 0 s and 3 at 0.5 s give u = 0.5 and the value 2 at 0.25 s.
            float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
            return keys[(i - 1) * stride + channel] + (keys[i * stride + channel] - keys[(i - 1) * stride + channel]) * u;
        }
    }
    return keys[(n - 1) * stride + channel];
}
}  // namespace

void Animation::Apply() {
    SpriteRenderer* r = gameObject()->GetComponent<SpriteRenderer>();
    if (r && !frames.empty() && frameRate > 0) {
        std::size_t i = static_cast<std::size_t>(time_ * frameRate);
        // The clamp holds the last frame when the clip outlasts its frames.
        r->sprite = frames[std::min(i, frames.size() - 1)];
    }
    if (scaleKeys.size() >= 3) {
        Vector3 s = transform().localScale();
        transform().SetLocalScale({Sample(scaleKeys, 3, 1, time_), Sample(scaleKeys, 3, 2, time_), s.z});
    }
    if (r && alphaKeys.size() >= 2) r->color.a = Sample(alphaKeys, 2, 1, time_);
}

void Animation::Advance(float dt) {
    if (!playing_) return;
    float len = Length();
    time_ += dt;
    // Events up to now, in time order as listed; the tolerance keeps an event at 0.1 s on the
    // frame that reaches 0.1 s despite the rounding of summed frame times.
    while (nextEvent_ < eventTimes.size() && eventTimes[nextEvent_] <= time_ + 1e-5f) {
        // Stepped before the call, so that a method calling Play keeps its reset to event 0.
        std::size_t i = nextEvent_++;
        if (i < eventMethods.size()) gameObject()->SendMessage(eventMethods[i]);
        if (!playing_ || gameObject()->IsDestroyed()) return;
    }
    if (time_ >= len) {
        // A zero length ends the clip even when looping, since fmod by zero gives NaN.
        if (loop && len > 0) {
            // Keeps the overshoot: 0.53 in a 0.5 s clip resumes at 0.03.
            time_ = std::fmod(time_, len);
            nextEvent_ = 0;
        } else {
            time_ = len;
            playing_ = false;
        }
    }
    Apply();
}

void Animation::OnAttach() { gameObject()->engine().Registry<Animation>().push_back(this); }

void Animation::OnDetach() {
    auto& r = gameObject()->engine().Registry<Animation>();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
