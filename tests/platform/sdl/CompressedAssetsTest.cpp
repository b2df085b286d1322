// The browser's smaller files: WebP pictures and Ogg Vorbis sounds in place of PNG and WAV are
// found by the same resource paths, keep their sizes and lengths, draw and play. The files are
// encoded here with libwebp and libvorbisenc, as the packaging's tools do.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <vorbis/vorbisenc.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SdlTestAssets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using namespace engine;

// Lossy and LossyWithAlpha go through the same encoder call; they differ in the alpha of the top
// row. Lossless keeps opaque colours exactly, which the drawing test relies on.
enum class WebpKind { Lossy, LossyWithAlpha, Lossless };

// A w x h WebP: green on the left half, blue on the right; the lossy one with alpha has a
// transparent top row.
bool WriteWebp(const std::string& file, int w, int h, WebpKind kind) {
    // Widened before multiplying, so the product is computed in size_t and not in int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = 0, p[1] = x < w / 2 ? 255 : 0, p[2] = x < w / 2 ? 0 : 255;
            p[3] = kind == WebpKind::LossyWithAlpha && y == 0 ? 0 : 255;
        }
    std::uint8_t* out = nullptr;
    // The encoder allocates the result and returns its size, with 0 for failure. The fourth
    // argument is the stride, the bytes in one row: four for each pixel.
    const std::size_t size = kind == WebpKind::Lossless ? WebPEncodeLosslessRGBA(rgba.data(), w, h, w * 4, &out)
                                                        : WebPEncodeRGBA(rgba.data(), w, h, w * 4, 90, &out);
    if (size == 0) return false;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // function returns.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out), static_cast<std::streamsize>(size));
    // The buffer came from libwebp and has to go back through its own free function.
    WebPFree(out);
    return true;
}

// An Ogg Vorbis file of a quiet tone, `samples` long, with libvorbisenc's usual loop.
bool WriteOgg(const std::string& file, long samples, int rate, int channels) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Chooses variable bitrate at quality 0.3. An unsupported mix of rate and channels fails here,
    // with just the info to clear.
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    ogg_page og;
    // An Ogg page comes as a header and a body in separate buffers; they must be written one after
    // the other.
    auto write = [&] { out.write(reinterpret_cast<const char*>(og.header), og.header_len).write(reinterpret_cast<const char*>(og.body), og.body_len); };

    ogg_packet header, comments, codebooks;
    // A Vorbis stream must begin with these three packets in this order. The flush then forces
    // them out even though the page is not full, so the audio starts on a fresh page, as the
    // format demands.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    while (ogg_stream_flush(&os, &og) != 0) write();

    long done = 0;
    bool ended = false, flushed = false;
    while (!ended) {
        if (flushed) return false;  // every block is out and no end page came
        // Feeds at most 1024 samples at a time. A file of 300 samples takes one round of 300, then
        // a round with n = 0 that closes the stream.
        const long n = std::min<long>(1024, samples - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            // The phase comes from done + i and not from i alone, so the tone runs on without a
            // jump between chunks. The channels all get the same tone.
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = 0.1f * std::sin(static_cast<float>(done + i) * 0.05f);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        } else {
            // Submitting zero samples tells the encoder that the input is over; it then marks the
            // last packet, which sets the end flag on the last page that ended waits for.
            vorbis_analysis_wrote(&vd, 0);  // the end of the stream
            flushed = true;
        }
        // One submission may complete no block or several, so the blocks are drained until none is
        // ready.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // With a null packet the result stays in the block and is fetched through the bitrate
            // calls that follow.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                // A page comes out once enough packets have gathered or the stream ends, so often
                // there is none yet.
                while (ogg_stream_pageout(&os, &og) != 0) {
                    write();
                    if (ogg_page_eos(&og)) ended = true;
                }
            }
        }
    }
    // Released in reverse order of setup: the block and the encoder state refer to vi, which is
    // therefore cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return static_cast<bool>(out);
}

TEST(CompressedAssets, WebpPicturesAreSpritesOfTheirOwnSize) {
    SdlTestWorld world;
    struct Case {
        const char* name;
        int w, h;
        WebpKind kind;
    } cases[] = {
        {"Lossy", 120, 40, WebpKind::Lossy},
        {"Alpha", 33, 300, WebpKind::LossyWithAlpha},
        {"Lossless", 1024, 7, WebpKind::Lossless},
    };
    // The three kinds store their dimensions in differently laid out WebP chunks, so each is
    // tried, with uneven sizes that would expose swapped width and height. All files are written
    // before Start.
    for (const Case& c : cases) ASSERT_TRUE(WriteWebp(world.assets.Path(std::string("Sprites/") + c.name + ".webp"), c.w, c.h, c.kind));
    // Where both are there, the PNG is the picture.
    ASSERT_TRUE(world.assets.SolidPng("Sprites/Both.png", {255, 0, 0, 255}, 10));
    // Twice the width of the PNG beside it, so the loaded width of 10 tells which file was chosen.
    ASSERT_TRUE(WriteWebp(world.assets.Path("Sprites/Both.webp"), 20, 20, WebpKind::Lossless));
    world.Start();
    for (const Case& c : cases) {
        const Sprite* s = world.resources->LoadSprite(std::string("Sprites/") + c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->width, c.w) << c.name;
        EXPECT_EQ(s->height, c.h) << c.name;
    }
    const Sprite* both = world.resources->LoadSprite("Sprites/Both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->width, 10);
}

TEST(CompressedAssets, DamagedWebpAndOggAreReportedAndSurvived) {
    SdlTestWorld world;
    // The length of 16 must be given, because the literal contains zero bytes and would otherwise
    // end at the first of them.
    world.assets.Write("Sprites/Riff.webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16) + std::string(14, '\x7f'));
    world.assets.Write("Sprites/Short.webp", "RIFF");
    world.assets.Write("Sounds/Short.ogg", "OggS");
    ASSERT_TRUE(WriteOgg(world.assets.Path("Sounds/Cut.ogg"), 22050, 22050, 1));
    // The end of the stream cut off: its last page is no longer whole.
    std::filesystem::resize_file(world.assets.Path("Sounds/Cut.ogg"), std::filesystem::file_size(world.assets.Path("Sounds/Cut.ogg")) - 5);
    world.Start();
    // Capturing starts before the first load, since the messages are written while an asset is
    // being loaded.
    Log::SetCapture(true);
    // The messages are taken after each load, so that each check looks at the log of its own file.
    for (const char* name : {"Riff", "Short"}) {
        EXPECT_EQ(world.resources->LoadSprite(std::string("Sprites/") + name), nullptr) << name;
        EXPECT_NE(Log::TakeCaptured().find(std::string(name) + ".webp is not a PNG or WebP"), std::string::npos) << name;
    }
    for (const char* name : {"Short", "Cut"}) {
        // Sounds differ from pictures here: a damaged picture gives no sprite, while a damaged
        // sound still gives a clip, with length 0.
        const AudioClip* clip = world.resources->LoadClip(std::string("Sounds/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->length, 0) << name;
        EXPECT_NE(Log::TakeCaptured().find("cannot read its length"), std::string::npos) << name;
    }
    Log::SetCapture(false);
}

TEST(CompressedAssets, OggSoundsHaveTheLengthOfTheirSamples) {
    SdlTestWorld world;
    struct Case {
        const char* name;
        long samples;
        int rate, channels;
    } cases[] = {
        {"Blip", 300, 22050, 1},          // shorter than one block
        {"Voice", 22050 * 3 / 2, 22050, 1},
        {"Tune", 22050 * 40, 22050, 1},   // longer than the tail read for the last page
        {"Stereo", 44100 * 2, 44100, 2},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(WriteOgg(world.assets.Path(std::string("Sounds/") + c.name + ".ogg"), c.samples, c.rate, c.channels));
    world.Start();
    for (const Case& c : cases) {
        const AudioClip* clip = world.resources->LoadClip(std::string("Sounds/") + c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->sampleRate, c.rate) << c.name;
        EXPECT_EQ(clip->channels, c.channels) << c.name;
        // The tolerance is half a sample, so the length has to match the exact sample count. Voice
        // has 33075 samples at 22050 a second, which is 1.5 s. For Stereo the 88200 samples are
        // per channel, so the length is 2 s and not 4.
        EXPECT_NEAR(clip->length, static_cast<double>(c.samples) / c.rate, 0.5 / c.rate) << c.name;
    }
}

TEST(CompressedAssets, WebpSpritesDrawTheirColours) {
    SdlTestWorld world;
    ASSERT_TRUE(WriteWebp(world.assets.Path("Sprites/Exact.webp"), 100, 100, WebpKind::Lossless));
    ASSERT_TRUE(WriteWebp(world.assets.Path("Sprites/Near.webp"), 100, 100, WebpKind::LossyWithAlpha));
    world.Start();
    OffscreenRenderer offscreen;
    ASSERT_TRUE(offscreen.Ok()) << offscreen.Error();
    // Side by side, two units wide each, about the origin at screen (360, 640).
    for (auto [name, x] : {std::pair<const char*, float>{"Exact", -1.5f}, {"Near", 1.5f}}) {
        GameObject* o = world.engine->CreateObject(name);
        o->transform().SetLocalPosition({x, 0, 0});
        o->transform().SetLocalScale({2, 2, 1});
        o->AddComponent<SpriteRenderer>()->sprite = world.resources->LoadSprite(std::string("Sprites/") + name);
    }
    offscreen.Render(*world.engine);
    SDL_Surface* s = offscreen.Surface();
    ASSERT_NE(s, nullptr);
    // Surface rows run from the top, so y is turned over: in a frame 1280 high, y = 640 is row
    // 639. The pitch is used for the row step because rows may be padded.
    auto at = [s](int x, int y) {  // y up from the bottom of the frame
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // Samples are taken 50 pixels from the colour change, in the middle of each half, where
    // blending at the edge does not reach. The lossless picture must match exactly.
    EXPECT_EQ(at(360 - 150 - 50, 640), (std::vector<int>{0, 255, 0})) << "the lossless picture's green half";
    EXPECT_EQ(at(360 - 150 + 50, 640), (std::vector<int>{0, 0, 255})) << "the lossless picture's blue half";
    const std::vector<int> green = at(360 + 150 - 50, 640), blue = at(360 + 150 + 50, 640);
    // Lossy coding shifts colours a little, so the errors of the three channels are added up and
    // limited. For example (10, 245, 10) gives 10 + 10 + 10 = 30 and passes. The transparent top
    // row is far from these points.
    EXPECT_LT(green[0] + green[2] + (255 - green[1]), 40) << green[0] << " " << green[1] << " " << green[2];
    EXPECT_LT(blue[0] + blue[1] + (255 - blue[2]), 40) << blue[0] << " " << blue[1] << " " << blue[2];
}

TEST(CompressedAssets, OggSoundsPlayOnTheMixer) {
    // Has to be set before the audio device is opened. SDL's dummy driver needs no sound hardware,
    // so the test also runs on machines without any.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlTestWorld world;
    ASSERT_TRUE(WriteOgg(world.assets.Path("Sounds/Tone.ogg"), 22050, 22050, 1));
    world.Start();
    SdlAudio audio;
    ASSERT_TRUE(audio.Open());
    auto* source = world.engine->CreateObject("Speaker")->AddComponent<AudioSource>();
    source->clip = world.resources->LoadClip("Sounds/Tone");
    ASSERT_NE(source->clip, nullptr);
    Log::SetCapture(true);
    source->Play();
    // Play acts on the source; Sync is what carries it over to the mixer, so the channel count is
    // read after it. The tone lasts a full second and is still sounding then.
    audio.Sync(*world.engine);
    const std::string log = Log::TakeCaptured();
    Log::SetCapture(false);
    // A file that cannot be decoded would show up in the log, so the captured text is checked
    // along with the channel count.
    EXPECT_EQ(log.find("cannot decode"), std::string::npos) << log;
    EXPECT_EQ(audio.ActiveChannels(), 1);
}

}  // namespace
