/*
 * Plays the engine's audio sources through SDL_mixer by comparing, once a frame, what each source
 * reports with the voice kept for it. Sync drives this: it frees finished voices, updates or
 * restarts those of playing sources and drops the rest. Start picks the samples and the channel,
 * and Halt gives both back. Open has to succeed first, as it sets the device format that turns a
 * time into a byte offset.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 32;

// Volumes are clamped, then scaled to the mixer's 0 to 128: 0.5 gives 64. A muted source keeps its
// channel and runs on at 0, so unmuting picks it up in step.
int MixVolume(const AudioSource& s) {
    return s.mute ? 0 : static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // The voices' chunks can be views into the decoded buffers, so they go first, after the halt
    // has stopped the channels reading them.
    for (auto& [source, voice] : voices_)
        if (voice.chunk) Mix_FreeChunk(voice.chunk);
    for (auto& [file, chunk] : decoded_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (tried_) return open_;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Str("no audio (", SDL_GetError(), "): the game plays silently"));
        return false;
    }
    // Small buffers: a tap's sound must follow the tap closely.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(Str("no audio device (", Mix_GetError(), "): the game plays silently"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format, &channels);
    // Bytes of one sample across the channels: 16-bit stereo gives 2 * 16 / 8 = 4.
    frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    Mix_AllocateChannels(kChannels);
    channelBusy_.assign(kChannels, false);
    open_ = true;
    Log::Info(Str("audio: ", frequency_, " Hz, ", channels, " channels"));
    return true;
}

Mix_Chunk* SdlAudio::Decoded(const std::string& file) {
    auto it = decoded_.find(file);
    if (it != decoded_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) Log::Warning(Str("cannot decode the sound ", file, ": ", Mix_GetError()));
    decoded_.emplace(file, chunk);
    return chunk;
}

int SdlAudio::FreeChannel() const {
    for (int i = 0; i < kChannels; ++i)
        if (!channelBusy_[static_cast<std::size_t>(i)]) return i;
    return -1;
}

int SdlAudio::ActiveChannels() const {
    return open_ ? Mix_Playing(-1) : 0;
}

// Leaves objectId and serial alone: by them Sync tells a finished voice from one still to be
// started. The chunk is freed before the buffer it may point into is cleared.
void SdlAudio::Halt(Voice& voice) {
    if (voice.channel >= 0) {
        // Halting locks the mixer, so the chunk is no longer read once it returns.
        Mix_HaltChannel(voice.channel);
        channelBusy_[static_cast<std::size_t>(voice.channel)] = false;
        voice.channel = -1;
    }
    if (voice.chunk) Mix_FreeChunk(voice.chunk);
    voice.chunk = nullptr;
    voice.rotated.clear();
}

void SdlAudio::Start(const AudioSource& source, Voice& voice) {
    Mix_Chunk* full = source.clip ? Decoded(source.clip->file) : nullptr;
    if (!full || full->alen == 0 || frameBytes_ <= 0) return;
    // Cut to whole frames, so that a rotated loop keeps left and right in place: with 4-byte
    // frames, 1003 bytes become 1000.
    const Uint32 total = full->alen - full->alen % static_cast<Uint32>(frameBytes_);
    const double frames = std::floor(static_cast<double>(source.time()) * frequency_);
    // 0.5 s at 44100 Hz is frame 22050, so byte 88200 with 4-byte frames; an offset past the end
    // is held at total.
    const Uint32 offset = std::min<Uint32>(total, static_cast<Uint32>(frames) * static_cast<Uint32>(frameBytes_));
    if (source.loop && offset > 0 && offset < total) {
        voice.rotated.assign(full->abuf + offset, full->abuf + total);
        voice.rotated.insert(voice.rotated.end(), full->abuf, full->abuf + offset);
        voice.chunk = Mix_QuickLoad_RAW(voice.rotated.data(), total);
    } else if (source.loop || offset < total) {
        // A loop gets here with offset 0 or total, and both mean its beginning. A one-shot already
        // at its end gets no chunk and stays silent.
        const Uint32 start = source.loop ? 0 : offset;
        voice.chunk = Mix_QuickLoad_RAW(full->abuf + start, total - start);
    }
    if (!voice.chunk) return;
    const int channel = FreeChannel();
    if (channel < 0) {
        Halt(voice);  // more sounds at once than channels: this one stays silent
        return;
    }
    // Set before playing, as a channel keeps the volume of its last sound.
    Mix_Volume(channel, MixVolume(source));
    if (Mix_PlayChannelTimed(channel, voice.chunk, source.loop ? -1 : 0, -1) < 0) {
        Halt(voice);
        return;
    }
    voice.channel = channel;
    channelBusy_[static_cast<std::size_t>(channel)] = true;
}

void SdlAudio::Sync(Engine& engine) {
    if (!open_) return;
    if (engine.Paused()) {
        if (!pausedAll_) Mix_Pause(-1);
        pausedAll_ = true;
        return;
    }
    if (pausedAll_) Mix_Resume(-1);
    pausedAll_ = false;

    // Channels that ran to their end give their channel back but keep their serial, so a
    // source that the clock still calls playing for a moment is not started again.
    for (auto& [source, voice] : voices_)
        if (voice.channel >= 0 && !Mix_Playing(voice.channel)) Halt(voice);

    // Voices not stamped with this number by the end of the loop belong to sources gone from the
    // registry.
    ++pass_;
    for (const AudioSource* source : engine.Registry<AudioSource>()) {
        const std::uint64_t id = source->gameObject()->id();
        auto it = voices_.find(source);
        if (it != voices_.end() && it->second.objectId != id) {  // a new source at an old address
            Halt(it->second);
            voices_.erase(it);
            it = voices_.end();
        }
        if (!source->isPlaying()) {
            if (it != voices_.end()) {
                Halt(it->second);
                voices_.erase(it);
            }
            continue;
        }
        Voice& voice = voices_[source];
        voice.seen = pass_;
        if (it != voices_.end() && voice.serial == source->Serial()) {
            if (voice.channel >= 0) Mix_Volume(voice.channel, MixVolume(*source));
            continue;
        }
        Halt(voice);
        voice.objectId = id;
        // Recorded before Start, so a start that fails is not tried again until the serial
        // changes.
        voice.serial = source->Serial();
        Start(*source, voice);
    }
    // The key may point to a destroyed source here, so only the voice is touched.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen != pass_) {
            Halt(it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
