#include "platform/sdl/WebPage.h"

#ifdef __EMSCRIPTEN__
// The page's script (and the browser test) call the zt_ functions through Module.ccall. Each
// answer is text kept until the next call of the same function.
#include <emscripten.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/ads/AdScriptCommands.h"
#include "platform/analytics/AnalyticsScriptCommands.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

Engine* attached = nullptr;
bool announced = false;
long frames = 0;
double totalSeconds = 0, longestSeconds = 0;

}  // namespace

void WebPage::Attach(Engine& engine) { attached = &engine; }

void WebPage::FrameDone(double seconds) {
    if (!announced) EM_ASM(if (Module.ztFirstFrame) Module.ztFirstFrame(););
    announced = true;
    ++frames;
    totalSeconds += seconds;
    longestSeconds = std::max(longestSeconds, seconds);
}
#else
void WebPage::Attach(Engine&) {}
void WebPage::FrameDone(double) {}
#endif

}  // namespace engine

#ifdef __EMSCRIPTEN__
using namespace engine;

extern "C" {

// The active scene's name ("" before the game is attached).
EMSCRIPTEN_KEEPALIVE const char* zt_scene() {
    static std::string name;
    name = attached ? attached->ActiveSceneName() : "";
    return name.c_str();
}

// Where a finger must go to tap the active object of that name: "X Y" in the game's
// 720 x 1280 view, from its top left corner (its collider's centre, else its position);
// "" when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* zt_object_point(const char* name) {
    static std::string answer;
    answer.clear();
    GameObject* o = attached && name ? attached->Find(name) : nullptr;
    if (!o) return answer.c_str();
    const Collider2D* c = o->GetComponent<Collider2D>();
    const Vector3 p = o->transform().position();
    const Vector2 screen = WorldToScreen(c ? c->Shape().center : Vector2{p.x, p.y});
    answer = Str(screen.x, " ", kScreenHeight - screen.y);
    return answer.c_str();
}

// Runs playtest lines that only read the game (print-key, print-object, print-ads ...)
// and gives what they printed, then "ok", "failed: WHY" or "error: WHY" as the last line.
EMSCRIPTEN_KEEPALIVE const char* zt_query(const char* lines) {
    static std::string answer;
    if (!attached || !lines) return answer = "error: the game is not running", answer.c_str();
    std::ostringstream out;
    PlaytestScript script(*attached, 60, out);
    AddAdScriptCommands(script);
    AddAnalyticsScriptCommands(script);
    std::istringstream in(lines);
    if (!script.Parse(in, "page")) return answer = "error: " + script.Error(), answer.c_str();
    const int code = script.Run();
    answer = out.str() + (code == 0 ? "ok" : (code == 1 ? "failed: " : "error: ") + script.Error());
    return answer.c_str();
}

// "FRAMES MEAN_MS LONGEST_MS" of the frames run and drawn since the last reset (reset != 0
// starts counting again after answering).
EMSCRIPTEN_KEEPALIVE const char* zt_frame_times(int reset) {
    static std::string answer;
    answer = Str(frames, " ", frames ? totalSeconds * 1000 / frames : 0.0, " ", longestSeconds * 1000);
    if (reset) {
        frames = 0;
        totalSeconds = longestSeconds = 0;
    }
    return answer.c_str();
}

}  // extern "C"
#endif
