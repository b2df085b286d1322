// Drawing cost of a busy frame: a background and 299 sprites (128 x 128 pixel pictures in four
// kinds on three layers) at 720 x 1280, upright and plain or all turned and tinted. The software renderer draws off
// screen; the accelerated one needs a display (run under xvfb-run -a) and is skipped without.
// The EngineVsPlainSdl pairs time the engine and a plain SDL program on the same list in one run.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using namespace engine;

constexpr int kSprites = 300;

bool WritePng(const std::string& file, int w, int h, SDL_Color c, bool round) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const float d = std::hypot(x - w / 2.0f, y - h / 2.0f) / (w / 2.0f);
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
            p[3] = round ? static_cast<Uint8>(d < 0.9f ? 255 : d < 1 ? 128 : 0) : 255;
        }
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The scene, made once for every benchmark of the run.
struct Scene {
    std::string root;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Engine> engine;

    Scene() {
        char pattern[] = "/tmp/zt-render-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        root = made ? made : "/tmp";
        std::filesystem::create_directories(root + "/Sprites");
        const SDL_Color colours[] = {{230, 90, 80, 255}, {90, 200, 120, 255}, {80, 140, 230, 255}, {240, 210, 90, 255}};
        for (int i = 0; i < 4; ++i) WritePng(root + "/Sprites/Thing" + std::to_string(i) + ".png", 128, 128, colours[i], true);
        WritePng(root + "/Sprites/Background.png", 1024, 1536, {120, 190, 240, 255}, false);
        resources = std::make_unique<Resources>(std::vector<std::string>{root});
        SortingLayers::Set({"Default", "Background", "Egg", "Effect", "Panel"});
        engine = std::make_unique<Engine>(EngineOptions{1, nullptr, resources.get()});

        auto* bg = engine->CreateObject("Background")->AddComponent<SpriteRenderer>();
        bg->sprite = resources->LoadSprite("Sprites/Background");
        bg->sortingLayerName = "Background";
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-3.6f, 3.6f), y(-6.4f, 6.4f);
        const char* layers[] = {"Egg", "Effect", "Panel"};
        for (int i = 1; i < kSprites; ++i) {
            GameObject* o = engine->CreateObject("Thing");
            o->transform().SetPosition({x(rng), y(rng), 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->sprite = resources->LoadSprite("Sprites/Thing" + std::to_string(i % 4));
            r->sortingLayerName = layers[i % 3];
            r->sortingOrder = i % 7;
            things.push_back(r);
        }
    }
    // Upright and untinted, the common case; or every sprite turned and tinted, the worst one.
    void Style(bool turnedAndTinted) {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> turn(0, 360), unit(0, 1);
        for (std::size_t i = 0; i < things.size(); ++i) {
            SpriteRenderer* r = things[i];
            r->transform().SetEulerAngles(turnedAndTinted ? Vector3{0, i % 5 == 0 ? 45.0f : 0.0f, turn(rng)} : Vector3{});
            r->color = turnedAndTinted ? Color{1, 0.6f + 0.4f * unit(rng), 1, 0.5f + 0.5f * unit(rng)} : Color{};
        }
    }
    std::vector<SpriteRenderer*> things;
    ~Scene() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_BuildDrawList(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.Style(state.range(0) != 0);
    DrawFrame frame;
    for (auto _ : state) {
        BuildDrawFrame(*scene.engine, frame);
        benchmark::DoNotOptimize(frame.quads.data());
    }
    state.counters["quads"] = static_cast<double>(frame.quads.size());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(frame.quads.size()));
}
BENCHMARK(BM_BuildDrawList)->ArgName("turned_tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SoftwareFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.Style(state.range(0) != 0);
    OffscreenRenderer offscreen;
    if (!offscreen.Ok()) {
        state.SkipWithError(offscreen.Error().c_str());
        return;
    }
    offscreen.Render(*scene.engine);  // loads the textures outside the timing
    for (auto _ : state) {
        offscreen.Render(*scene.engine);
        benchmark::DoNotOptimize(offscreen.Surface()->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SoftwareFrame)->ArgName("turned_tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Runs `body` on an accelerated renderer in a hidden 720 x 1280 window, labelled with the
// renderer's name; skips the benchmark where there is no display or no such renderer.
template <class Body>
void WithAcceleratedRenderer(benchmark::State& state, Body body) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
        return;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (driver == "offscreen" || driver == "dummy") {
        state.SkipWithError(("no display: SDL has only its \"" + driver + "\" video driver").c_str());
    } else {
        window = SDL_CreateWindow("RenderBench", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) {
            state.SkipWithError((std::string("no accelerated renderer: ") + SDL_GetError()).c_str());
        } else {
            SDL_RendererInfo info;
            SDL_GetRendererInfo(renderer, &info);
            state.SetLabel(info.name);
            SDL_RenderSetLogicalSize(renderer, 720, 1280);
            body(renderer);
            SDL_DestroyRenderer(renderer);
        }
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_AcceleratedFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.Style(state.range(0) != 0);
    WithAcceleratedRenderer(state, [&](SDL_Renderer* renderer) {
        {
            SdlRenderer drawer(renderer);
            DrawFrame frame;
            Uint32 pixel = 0;
            const SDL_Rect one{360, 640, 1, 1};
            for (auto _ : state) {
                BuildDrawFrame(*scene.engine, frame);
                drawer.Draw(frame);
                // Reading a pixel back waits for the GPU to finish the frame.
                SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
                SDL_RenderPresent(renderer);
                benchmark::DoNotOptimize(pixel);
            }
        }
        state.SetItemsProcessed(state.iterations() * kSprites);
    });
}
BENCHMARK(BM_AcceleratedFrame)->ArgName("turned_tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The engine against a plain SDL program drawing the same sprites with SDL_RenderCopyEx, one
// after the other in each iteration, on the same renderer: the ratio of their times holds on
// a busy machine, where either time alone does not. The plain program gets the engine's list
// (sorted, projected) ready made, and each sprite as one rectangle, angle and colour.
struct PlainSprite {
    SDL_Texture* texture;
    SDL_FRect dst;
    double angle;
    SDL_Color tint;
};

void CompareWithPlainSdl(benchmark::State& state, SDL_Renderer* renderer) {
    Scene& scene = TheScene();
    scene.Style(state.range(0) != 0);
    SdlRenderer drawer(renderer);
    DrawFrame frame;
    BuildDrawFrame(*scene.engine, frame);
    std::vector<std::pair<std::string, SDL_Texture*>> loaded;
    std::vector<PlainSprite> plain;
    for (const DrawQuad& q : frame.quads) {
        if (!q.sprite) continue;
        SDL_Texture* texture = nullptr;
        for (auto& [file, t] : loaded)
            if (file == q.sprite->file) texture = t;
        if (!texture) {
            texture = IMG_LoadTexture(renderer, q.sprite->file.c_str());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            loaded.emplace_back(q.sprite->file, texture);
        }
        const Vector2 across = q.corners[1] - q.corners[0], up = q.corners[3] - q.corners[0];
        const Vector2 centre = (q.corners[0] + q.corners[2]) * 0.5f;
        const float w = across.Length(), h = up.Length();
        const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        plain.push_back({texture, {centre.x - w / 2, kScreenHeight - centre.y - h / 2, w, h},
                         across.y == 0 && across.x > 0 ? 0.0 : -std::atan2(across.y, across.x) * 57.29577951308232,
                         {byte(q.tint.r), byte(q.tint.g), byte(q.tint.b), byte(q.tint.a)}});
    }
    Uint32 pixel = 0;
    const SDL_Rect one{360, 640, 1, 1};
    const auto finish = [&] {
        // Reading a pixel back makes the renderer finish the frame (the GPU, or SDL's queue).
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    };
    const auto drawPlain = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const PlainSprite& p : plain) {
            SDL_SetTextureColorMod(p.texture, p.tint.r, p.tint.g, p.tint.b);
            SDL_SetTextureAlphaMod(p.texture, p.tint.a);
            if (p.angle == 0) {
                // Upright: what a plain program writes, whole pixels and no rotation.
                const SDL_Rect d{static_cast<int>(std::lround(p.dst.x)), static_cast<int>(std::lround(p.dst.y)),
                                 static_cast<int>(std::lround(p.dst.w)), static_cast<int>(std::lround(p.dst.h))};
                SDL_RenderCopy(renderer, p.texture, nullptr, &d);
            } else {
                SDL_RenderCopyExF(renderer, p.texture, nullptr, &p.dst, p.angle, nullptr, SDL_FLIP_NONE);
            }
        }
        finish();
    };
    const auto drawEngine = [&] {
        BuildDrawFrame(*scene.engine, frame);
        drawer.Draw(frame);
        finish();
    };
    drawEngine();  // textures loaded outside the timing
    drawPlain();
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        drawEngine();
        auto t1 = Clock::now();
        drawPlain();
        auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["plain_sdl_ms"] = plainSeconds / n * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
    for (auto& [file, t] : loaded)
        if (t) SDL_DestroyTexture(t);
}

void BM_SoftwareEngineVsPlainSdl(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kScreenWidth),
                                                          static_cast<int>(kScreenHeight), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) state.SkipWithError(SDL_GetError());
    else CompareWithPlainSdl(state, renderer);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareEngineVsPlainSdl)->ArgName("turned_tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AcceleratedEngineVsPlainSdl(benchmark::State& state) {
    WithAcceleratedRenderer(state, [&](SDL_Renderer* renderer) { CompareWithPlainSdl(state, renderer); });
}
BENCHMARK(BM_AcceleratedEngineVsPlainSdl)->ArgName("turned_tinted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
