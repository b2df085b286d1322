#pragma once
// Plays a clip. Playback state follows the engine clock, so isPlaying and time read the same
// headless as with a window (and stand still while the game is paused); the SDL back end
// only renders the sound of the sources that are playing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

struct AudioClip;

class AudioSource : public Component {
    ZT_COMPONENT(AudioSource)
public:
    void Awake() override;
    // A source whose object is deactivated (or which is disabled) falls silent.
    void OnDisable() override { Stop(); }
    void Bind(Fields& f) override;

    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void PlayFrom(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the clip; 0 when stopped.
    float time() const;
    void SetTime(float seconds);
    float ClipLength() const;
    // Changes whenever playback jumps (play, stop, seek), so the mixer can follow.
    std::uint64_t Serial() const { return serial_; }

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    double Elapsed() const;
    bool playing_ = false, paused_ = false;
    double startedAt_ = 0;  // engine time at which the clip's position 0 would have played
    double pausedAt_ = 0;
    float pendingStart_ = 0;
    std::uint64_t serial_ = 0;
};

// Entry i of an object's list of sources: played when it exists and has a clip, or stopped.
void PlayAt(const std::vector<AudioSource*>& sources, std::size_t i);
void StopAt(const std::vector<AudioSource*>& sources, std::size_t i);

}  // namespace engine
