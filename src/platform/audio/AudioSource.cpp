/*
 * Keeps playback as arithmetic on the engine clock: startedAt_ is moved on play, resume and seek,
 * and the position is the time passed since then. Nothing ticks here, so a clip that runs out is
 * noticed only when someone asks.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"

namespace engine {
namespace {
double Now() { return Engine::Current().Now(); }
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Bind(Fields& f) {
    f.Field("clip", clip);
    f.Field("volume", volume);
    f.Field("loop", loop);
    f.Field("playOnAwake", playOnAwake);
    f.Field("mute", mute);
}

void AudioSource::Play() {
    // A position set while stopped serves one Play, then is forgotten.
    float from = pendingStart_;
    pendingStart_ = 0;
    PlayFrom(from);
}

void AudioSource::PlayFrom(float seconds) {
    ++serial_;
    paused_ = false;
    playing_ = clip && clip->length > 0;
    // Playing from 3 s at engine time 10 stores 7, so at time 12 the position is 5.
    startedAt_ = Now() - std::max(0.0f, seconds);
}

void AudioSource::Stop() {
    ++serial_;
    pendingStart_ = 0;
    playing_ = paused_ = false;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Must be read before paused_ is set, since Elapsed then returns pausedAt_ itself.
    pausedAt_ = Elapsed();
    paused_ = true;
    ++serial_;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    startedAt_ = Now() - pausedAt_;
    ++serial_;
}

double AudioSource::Elapsed() const {
    if (!playing_) return 0;
    if (paused_) return pausedAt_;
    return std::max(0.0, Now() - startedAt_);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip) return false;
    // playing_ stays true after a one-shot clip ends; the comparison with its length makes it
    // count as stopped.
    return loop || Elapsed() < clip->length;
}

float AudioSource::time() const {
    if (!playing_ || !clip || clip->length <= 0) return 0;
    double e = Elapsed();
    // A 2.5 s loop after 6 s is at 1 s.
    if (loop) return static_cast<float>(std::fmod(e, static_cast<double>(clip->length)));
    return e < clip->length ? static_cast<float>(e) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!isPlaying() && !paused_) {
        // Setting the position of a stopped source makes the next Play start there.
        pendingStart_ = std::max(0.0f, seconds);
        return;
    }
    if (paused_) pausedAt_ = seconds;
    else startedAt_ = Now() - seconds;
    ++serial_;
}

float AudioSource::ClipLength() const { return clip ? clip->length : 0; }

void AudioSource::OnAttach() { gameObject()->engine().Registry<AudioSource>().push_back(this); }

// The registry holds bare pointers, so this one must leave before the component is freed.
void AudioSource::OnDetach() {
    auto& r = gameObject()->engine().Registry<AudioSource>();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// An index past the end is ignored, so lists may be shorter than callers expect.
void PlayAt(const std::vector<AudioSource*>& sources, std::size_t i) {
    if (i < sources.size() && sources[i]->clip) sources[i]->Play();
}

void StopAt(const std::vector<AudioSource*>& sources, std::size_t i) {
    if (i < sources.size()) sources[i]->Stop();
}

}  // namespace engine
