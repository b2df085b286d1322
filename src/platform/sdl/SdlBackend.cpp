// The window's frame loop. Each frame, in order: the pending events (quit, pointer, F12),
// the engine's frame with the real time since the last one (at most 0.1 s, so a stall never
// makes the game leap), the screen saver setting, the sound, then drawing and presenting.
// The pointer arrives as mouse events only: SDL turns touches into mouse events mapped
// through the letterbox, so handling fingers as well would tap twice.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <ctime>
#include <exception>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>
#include <filesystem>
#include <iostream>

#include "platform/app/Application.h"
#include "platform/app/FramePacer.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/sdl/PictureCheck.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/WebPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

constexpr double kMaxFrameTime = 0.1;

// The largest 9:16 window that fits the desktop's usable area, leaving room for a title bar.
void FitWindow(const SDL_Rect& usable, int& w, int& h) {
    const float scale = std::min({1.0f, usable.w / kScreenWidth, (usable.h - 64) / kScreenHeight});
    h = std::max(320, static_cast<int>(kScreenHeight * scale));
    w = h * 9 / 16;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool& vsync) {
    vsync = true;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) return r;
    vsync = false;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// SDL falls back on drivers that show nothing when no window system answers; a window
// there would run unseen. They count only when asked for by name (SDL_VIDEODRIVER).
bool RealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

// Logical (letterboxed, y down) pixel to the engine's screen point (y up), at the pixel's centre.
Vector2 ToEngine(int x, int y) { return {x + 0.5f, kScreenHeight - (y + 0.5f)}; }

bool InView(Vector2 p) { return p.x >= 0 && p.x < kScreenWidth && p.y >= 0 && p.y < kScreenHeight; }

void ApplySleepTimeout(int& applied) {
    const int now = Application::SleepTimeout();
    if (now == applied) return;
    applied = now;
    if (now == Application::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void HandleEvent(const SDL_Event& e, Engine& engine, bool& running, bool& screenshot) {
    InputState& input = engine.Input();
    switch (e.type) {
    case SDL_QUIT:
        running = false;
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshot = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            const Vector2 p = ToEngine(e.button.x, e.button.y);
            input.Move(p);
            // Not on the black bars; an overlay (an ad) over the scene sees it first.
            if (InView(p)) Overlays::PlayerPress(engine, p);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
            const Vector2 p = ToEngine(e.button.x, e.button.y);
            input.Move(p);
            Overlays::PlayerRelease(engine, p);
        }
        break;
    case SDL_MOUSEMOTION:
        input.Move(ToEngine(e.motion.x, e.motion.y));
        break;
    default:
        break;
    }
}

// One frame of the window at a time: the desktop calls Step in a loop, the browser once per
// animation frame (and paces them itself).
class WindowLoop {
public:
    WindowLoop(Engine& engine, SDL_Renderer* renderer, const std::string& dataDir, double refreshRate)
        : engine_(engine), renderer_(renderer), drawer_(renderer), dataDir_(dataDir), pacer_(refreshRate) {
        audio_.Open();
    }
    ~WindowLoop() {
        const double seconds = Seconds(SDL_GetPerformanceCounter() - started_);
        Log::Info(Str("window: ", frames_, " frames in ", seconds, " s (", seconds > 0 ? frames_ / seconds : 0.0,
                      " a second), ", pacer_.Timed() ? "paced by a timer" : "paced by presenting", "; pictures kept ",
                      drawer_.PictureBytes() >> 20, " MB as textures and ", PictureCache::Shared().Bytes() >> 20,
                      " MB decoded, ", drawer_.PicturesLetGo(), " let go"));
    }

    // False once the window is closed.
    bool Step() {
        bool screenshot = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e, engine_, running_, screenshot);
        if (!running_) return false;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::min(kMaxFrameTime, Seconds(now - last_));
        last_ = now;
        try {
            engine_.Frame(dt);
            ApplySleepTimeout(sleepApplied_);
            audio_.Sync(engine_);
            BuildDrawFrame(engine_, frame_);
        } catch (const std::exception& ex) {
            // Survive the frame: the log says what went wrong.
            Log::Error(Str("frame ", engine_.FrameCount(), ": ", ex.what()));
        }
        drawer_.Draw(frame_);
        SDL_RenderPresent(renderer_);
#ifdef __EMSCRIPTEN__
        WebPage::FrameDone(Seconds(SDL_GetPerformanceCounter() - now));
#endif

        if (screenshot) {
            std::string error;
            std::string file = SaveTimestampedScreenshot(engine_, dataDir_, error);
            if (file.empty()) {
                Log::Error(Str("screenshot: ", error));
            } else {
                Log::Info(Str("screenshot saved to ", file));
                std::cout << "screenshot saved to " << file << std::endl;
            }
        }
        ++frames_;
        NoteSlowFrame(Seconds(SDL_GetPerformanceCounter() - now));
#ifndef __EMSCRIPTEN__
        const double wait = pacer_.AfterPresent(Seconds(SDL_GetPerformanceCounter() - started_));
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
#endif
        return true;
    }

private:
    // A frame that took longer than two refreshes is a hitch a player sees: the log names it,
    // with its scene and how many frames into the scene it came.
    void NoteSlowFrame(double seconds) {
        if (engine_.ActiveSceneName() != scene_) scene_ = engine_.ActiveSceneName(), sceneFrames_ = 0;
        ++sceneFrames_;
        if (seconds > kSlowFrame)
            Log::Info(Str("window: frame ", frames_, " took ", seconds * 1000, " ms (", scene_, ", its frame ", sceneFrames_, ")"));
    }
    static constexpr double kSlowFrame = 0.033;

    Engine& engine_;
    SDL_Renderer* renderer_;
    SdlRenderer drawer_;
    SdlAudio audio_;
    DrawFrame frame_;
    double Seconds(Uint64 ticks) const { return static_cast<double>(ticks) / ticksPerSecond_; }

    std::string dataDir_;
    FramePacer pacer_;
    int sleepApplied_ = -1000;  // no setting yet: the first frame applies the current one
    double ticksPerSecond_ = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last_ = SDL_GetPerformanceCounter();
    Uint64 started_ = last_;
    long frames_ = 0;
    std::string scene_;
    long sceneFrames_ = 0;
    bool running_ = true;
};

}  // namespace

std::string WindowTitle(const std::string& product) {
    std::string title;
    bool wordStart = true;
    for (char ch : product) {
        if (ch == '-' || ch == '_') {
            title += ' ';
            wordStart = true;
            continue;
        }
        title += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        wordStart = false;
    }
    return title;
}

int RunWindow(Engine& engine, const LaunchOptions& options, const std::string& dataDir) {
    // Touches must reach the game as mouse events (see the top of this file).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << options.product << ": no display: " << SDL_GetError() << "; run with --headless\n";
        return 1;
    }
    if (!RealDisplay()) {
        std::cerr << options.product << ": no display: no window system answered (SDL found only its \""
                  << SDL_GetCurrentVideoDriver() << "\" driver); run with --headless\n";
        SDL_Quit();
        return 1;
    }
    SDL_Rect usable{0, 0, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight) + 64};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    int w = 0, h = 0;
    FitWindow(usable, w, h);
    SDL_Window* window = SDL_CreateWindow(WindowTitle(options.product).c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    bool vsync = false;
    SDL_Renderer* renderer = window ? CreateRenderer(window, vsync) : nullptr;
    if (!renderer) {
        std::cerr << options.product << ": no display: cannot open a window (" << SDL_GetError()
                  << "); run with --headless\n";
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    // The window keeps its pictures as textures: decoded pixels wait in the cache only until
    // they become one, or for a picture decoded ahead.
    PictureCache::Shared().SetBudget(SdlRenderer::PictureBudget() / 2);
    Resources::SetPictureHint([](std::vector<std::string> files) { PictureCache::Shared().DecodeAhead(std::move(files)); });
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    SDL_DisplayMode mode{};
    const double refresh = SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0 ? mode.refresh_rate : 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Info(Str("window ", w, " x ", h, ", renderer ", info.name, vsync ? " with vsync" : " without vsync",
                      ", display refresh ", refresh, " Hz"));

    {
        WindowLoop loop(engine, renderer, dataDir, refresh);
#ifdef __EMSCRIPTEN__
        // The browser calls each frame; nothing may block its thread. The loop never returns
        // here: the page lives until its tab is closed, with this stack kept alive.
        WebPage::Attach(engine);
        emscripten_set_main_loop_arg([](void* l) { static_cast<WindowLoop*>(l)->Step(); }, &loop, 0, 1);
#else
        while (loop.Step()) {
        }
#endif
    }
    Resources::SetPictureHint(nullptr);
    PictureCache::Shared().StopDecodingAhead();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

bool SaveScreenshot(Engine& engine, const std::string& file, std::string& error) {
    OffscreenRenderer offscreen;
    if (!offscreen.Ok()) {
        error = offscreen.Error();
        return false;
    }
    offscreen.Render(engine);
    offscreen.ReleasePictures();  // their memory serves the encoding
    // Encoded into memory first: the file is written (and checked) by hand, so that a full
    // disk is reported.
    std::vector<unsigned char> png;
    std::string why;
    if (!EncodePng(offscreen.Surface(), png, why) || png.empty()) {
        error = Str("cannot encode ", file, ": ", why);
        return false;
    }
    std::FILE* f = std::fopen(file.c_str(), "wb");
    bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = f && std::fflush(f) == 0 && ok;
    int err = errno;
    if (f && std::fclose(f) != 0 && ok) ok = false, err = errno;
    if (!ok) {
        error = Str("cannot write ", file, ": ", std::strerror(err));
        std::error_code ec;
        if (f && std::filesystem::is_regular_file(file, ec)) std::remove(file.c_str());  // no half-written picture

        return false;
    }
    return true;
}

std::string SaveTimestampedScreenshot(Engine& engine, const std::string& folder, std::string& error) {
    // The real clock, not the game's: an overridden clock stands still.
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path dir = folder.empty() ? "." : folder;
    std::filesystem::path file = dir / Str("screenshot-", stamp, ".png");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(file, ec); ++n) file = dir / Str("screenshot-", stamp, "-", n, ".png");
    if (!SaveScreenshot(engine, file.string(), error)) return "";
    return file.string();
}

void AddScreenshotCommand(PlaytestScript& script) {
    script.AddCommand("screenshot", 1, 1, nullptr, [&script](const PlaytestScript::Args& a) {
        PlaytestScript::Result r;
        std::string error;
        if (!SaveScreenshot(script.engine(), a[0], error)) {
            r.status = PlaytestScript::Status::Failed;
            r.message = error;  // the runner names the line and the command
        } else {
            script.out() << "screenshot " << a[0] << "\n";
        }
        return r;
    });
    script.AddCommand(
        "expect-picture", 1, 1,
        [](const PlaytestScript::Args& a) -> std::string {
            return PictureCheck::ValidName(a[0]) ? "" : "a picture's name is lower-case letters, digits and dashes";
        },
        [&script](const PlaytestScript::Args& a) {
            PlaytestScript::Result r;
            OffscreenRenderer offscreen;
            std::string message;
            bool ok = offscreen.Ok();
            if (!ok) {
                message = offscreen.Error();
            } else {
                offscreen.Render(script.engine());
                offscreen.ReleasePictures();
                ok = PictureCheck::FromEnvironment().Check(offscreen.Surface(), a[0], message);
            }
            if (!ok) {
                r.status = PlaytestScript::Status::Failed;
                r.message = message;
            } else {
                script.out() << "picture " << a[0] << (message.empty() ? "" : ": ") << message << "\n";
            }
            return r;
        });
}

}  // namespace engine
