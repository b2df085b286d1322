#pragma once
// Renders the sound of the engine's audio sources. The sources own the playback state (it
// follows the engine clock); this only follows them once a frame: a playing source whose
// Serial changed, or that has no channel yet, is (re)started at its time(); a source that
// stopped or vanished has its channel halted; everything pauses while the engine is paused.
// Each clip is decoded once, to the device's format; a start part-way through plays a view
// into the decoded buffer (or, for a loop, a copy rotated to begin there, so that it loops
// seamlessly). Without an audio device it logs once and stays silent.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Engine;
class AudioSource;

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device. False (logged once) when there is none: Sync then does nothing.
    bool Open();
    bool IsOpen() const { return open_; }
    // Call once a frame, after the engine's frame.
    void Sync(Engine& engine);
    // Channels sounding (or paused) now, for tests.
    int ActiveChannels() const;
    bool PausedAll() const { return pausedAll_; }

private:
    struct Voice {
        std::uint64_t objectId = 0;
        std::uint64_t serial = 0;
        std::uint64_t seen = 0;
        int channel = -1;             // -1: not sounding (finished, or could not start)
        Mix_Chunk* chunk = nullptr;   // a view on the decoded clip or on `rotated`; owned
        std::vector<std::uint8_t> rotated;
    };
    Mix_Chunk* Decoded(const std::string& file);
    void Start(const AudioSource& source, Voice& voice);
    void Halt(Voice& voice);
    int FreeChannel() const;

    bool open_ = false, tried_ = false, pausedAll_ = false;
    int frequency_ = 0, frameBytes_ = 0;
    std::uint64_t pass_ = 0;
    std::vector<bool> channelBusy_;
    std::unordered_map<std::string, Mix_Chunk*> decoded_;  // by file; null when undecodable
    std::unordered_map<const AudioSource*, Voice> voices_;
};

}  // namespace engine
