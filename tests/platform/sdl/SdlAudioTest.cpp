// The mixer follows the audio sources, on SDL's dummy audio device (no sound card needed).
#include "platform/sdl/SdlAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "SdlTestAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace {

using namespace engine;

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when audio is opened, so it has to be set before a test calls
        // Open. The final 1 replaces any value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        world_.assets.Wav("Sounds/Tone.wav", 1.0f);
        world_.Start();
    }
    AudioSource* AddSource(bool loop) {
        auto* s = world_.engine->CreateObject("Speaker")->AddComponent<AudioSource>();
        s->clip = world_.resources->LoadClip("Sounds/Tone");
        s->loop = loop;
        return s;
    }
    // Works in the format the mixer really opened, so it needs a successful Open first. At 44100
    // Hz with 2 channels of 16 bits it gives 44100 * 2 * 16 / 8 = 176400.
    static int BytesPerSecond() {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        return freq * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    }

    SdlTestWorld world_;
};

TEST_F(SdlAudioTest, ChannelsFollowPlayStopVolumeAndRemoval) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    AudioSource* a = AddSource(false);
    ASSERT_NE(a->clip, nullptr);
    // The mixer learns of changes to a source only in Sync, so each change in this test is
    // followed by one before anything is checked.
    audio.Sync(*world_.engine);
    EXPECT_EQ(audio.ActiveChannels(), 0) << "nothing plays before Play";

    a->Play();
    audio.Sync(*world_.engine);
    ASSERT_EQ(audio.ActiveChannels(), 1);
    // A volume of -1 only asks for the current value and changes nothing. Channel 0 is the one in
    // use, as a single source is playing.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    a->volume = 0.5f;
    audio.Sync(*world_.engine);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    a->mute = true;
    audio.Sync(*world_.engine);
    // Muting wins over the source's volume, which is still 0.5 here.
    EXPECT_EQ(Mix_Volume(0, -1), 0);

    a->Stop();
    audio.Sync(*world_.engine);
    EXPECT_EQ(audio.ActiveChannels(), 0);

    a->Play();
    audio.Sync(*world_.engine);
    EXPECT_EQ(audio.ActiveChannels(), 1);
    // From here on a must not be used: its object is being removed, and the test runs a frame
    // before the next Sync.
    world_.engine->Destroy(a->gameObject());
    world_.engine->Frame(1.0 / 60);
    audio.Sync(*world_.engine);
    EXPECT_EQ(audio.ActiveChannels(), 0) << "a removed source falls silent";
}

TEST_F(SdlAudioTest, ARestartPlaysFromTheSourcesTime) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    AudioSource* a = AddSource(false);
    a->Play();
    audio.Sync(*world_.engine);
    ASSERT_NE(Mix_GetChunk(0), nullptr);
    // The bytes are copied because a restart gives the channel another chunk, and this one may
    // then be gone.
    const std::vector<Uint8> full(Mix_GetChunk(0)->abuf, Mix_GetChunk(0)->abuf + Mix_GetChunk(0)->alen);
    // Half a second as a byte offset into the converted sound, matching PlayFrom(0.5f) below. The
    // check after it makes sure that 64 bytes can be compared from there.
    const std::size_t half = static_cast<std::size_t>(BytesPerSecond() / 2);
    ASSERT_GT(full.size(), half + 64);

    struct Case {
        bool loop;
        std::size_t length;  // bytes the channel plays before it ends or loops
    };
    // A loop starting half-way must still loop over the whole clip.
    const Case cases[] = {{false, full.size() - half}, {true, full.size()}};
    for (const Case& c : cases) {
        a->loop = c.loop;
        a->PlayFrom(0.5f);  // a new serial: the mixer must restart it there
        audio.Sync(*world_.engine);
        ASSERT_EQ(audio.ActiveChannels(), 1);
        const Mix_Chunk* chunk = Mix_GetChunk(0);
        ASSERT_NE(chunk, nullptr);
        // Played once, the chunk is just the rest of the clip. Looped, it keeps the full length,
        // with the second half first and the first half after it.
        EXPECT_EQ(chunk->alen, c.length) << (c.loop ? "loop" : "once");
        EXPECT_EQ(std::memcmp(chunk->abuf, full.data() + half, 64), 0) << "it starts half-way";
        if (c.loop) {
            // The clip's beginning follows where its tail ends, full.size() - half bytes in.
            EXPECT_EQ(std::memcmp(chunk->abuf + (full.size() - half), full.data(), 64), 0) << "then wraps";
        }
    }
}

TEST_F(SdlAudioTest, EverythingPausesWhileTheEngineIsPaused) {
    SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    AddSource(true)->Play();
    audio.Sync(*world_.engine);
    ASSERT_EQ(audio.ActiveChannels(), 1);
    world_.engine->SetPaused(true);
    audio.Sync(*world_.engine);
    // A paused channel still counts as active in SDL_mixer, so the pause itself has to be asked
    // for.
    EXPECT_EQ(Mix_Paused(0), 1);
    world_.engine->SetPaused(false);
    audio.Sync(*world_.engine);
    EXPECT_EQ(Mix_Paused(0), 0);
    EXPECT_EQ(audio.ActiveChannels(), 1) << "resumed, not restarted or dropped";
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::SetCapture(true);
    // Empties the log, so that messages from before this point are not counted.
    Log::TakeCaptured();
    {
        // The inner block destroys audio before the log is taken, so anything it logs on the way
        // out is counted too.
        SdlAudio audio;
        EXPECT_FALSE(audio.Open());
        // A second failed attempt must return false again without repeating the message.
        EXPECT_FALSE(audio.Open());
        AddSource(false)->Play();
        audio.Sync(*world_.engine);
        EXPECT_EQ(audio.ActiveChannels(), 0);
    }
    const std::string log = Log::TakeCaptured();
    Log::SetCapture(false);
    // The environment belongs to the whole process, so the working driver is put back for whatever
    // runs next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::size_t mentions = 0;
    // Counts each occurrence of the word; starting again at at + 1 keeps the search from finding
    // the same one forever.
    for (std::size_t at = log.find("silently"); at != std::string::npos; at = log.find("silently", at + 1)) ++mentions;
    EXPECT_EQ(mentions, 1u) << log;
}

}  // namespace
