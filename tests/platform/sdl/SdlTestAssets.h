/*
 * Gives a test its own directory under /tmp, writes text, pictures and sounds into it by relative
 * path, and deletes it all when the object goes. SdlTestWorld puts an engine on top: Start builds
 * Resources over that root and hands the engine a raw pointer to them. The engine therefore has to
 * go before the resources, both on a second Start and at the end.
 */
#pragma once
// A throw-away asset root for the SDL back end's tests: solid-colour PNG sprites written with
// SDL_image, a sprites.json, short WAV sounds, and an engine that loads from there.
#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/SortingLayers.h"

class SdlTestAssets {
public:
    SdlTestAssets() {
        char pattern[] = "/tmp/zt-sdl-XXXXXX";
        const char* made = mkdtemp(pattern);
        root_ = made ? made : "";
        // Written at construction, so a test that adds only pictures still has a sprites.json; a
        // later Write to the same name replaces it.
        Write("sprites.json", R"({"prefixes": {"Sprites/": {"ppu": 100, "pivot": [0.5, 0.5]}}})");
    }
    ~SdlTestAssets() {
        // The error_code overload reports failure instead of throwing, which would end the program
        // from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would share root_, and whichever object died first would delete the directory under
    // the other.
    SdlTestAssets(const SdlTestAssets&) = delete;
    SdlTestAssets& operator=(const SdlTestAssets&) = delete;

    const std::string& Root() const { return root_; }
    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // A w x h PNG whose pixel (x, y from the top) is colour(x, y).
    bool Png(const std::string& relative, int w, int h, const std::function<SDL_Color(int, int)>& colour) const {
        std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                SDL_Color c = colour(x, y);
                // Rows are pitch bytes apart, which SDL may pad beyond w * 4. RGBA32 fixes the
                // byte order, so px[0] is red on any machine.
                Uint8* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
            }
        bool ok = IMG_SavePNG(s, p.string().c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }
    bool SolidPng(const std::string& relative, SDL_Color c, int size = 100) const {
        return Png(relative, size, size, [c](int, int) { return c; });
    }
    // A mono 16-bit PCM WAV of a quiet tone.
    void Wav(const std::string& relative, float seconds, int rate = 22050) const {
        std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        const std::uint32_t samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
        std::ofstream out(p, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
        auto u16 = [&](std::uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
        out.write("RIFF", 4);
        // The size counts what follows this field: 36 header bytes plus two per sample. One second
        // at 22050 gives 44100 data bytes and 44136 here.
        u32(36 + samples * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(static_cast<std::uint32_t>(rate));
        u32(static_cast<std::uint32_t>(rate) * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(samples * 2);
        for (std::uint32_t i = 0; i < samples; ++i)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(i * 0.05))));
    }

private:
    std::string root_;
};

// An engine over the temp root with the sorting layers Default < Back < Front; the previous
// sorting layers come back afterwards.
struct SdlTestWorld {
    SdlTestAssets assets;
    std::vector<std::string> previousLayers = engine::SortingLayers::Names();
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Engine> engine;

    void Start() {
        // On a second Start the old engine still points at the old resources, which the next line
        // destroys.
        engine.reset();
        resources = std::make_unique<engine::Resources>(std::vector<std::string>{assets.Root()});
        engine::SortingLayers::Set({"Default", "Back", "Front"});
        engine::EngineOptions o;
        o.resources = resources.get();
        engine = std::make_unique<engine::Engine>(o);
    }
    ~SdlTestWorld() {
        // The engine goes while its layers are still set; the members then die in reverse order,
        // so the directory is deleted last.
        engine.reset();
        engine::SortingLayers::Set(previousLayers);
    }
};
