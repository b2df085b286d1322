#include "platform/sdl/WebPage.h"

#ifdef __EMSCRIPTEN__
// The page's script (and the browser test) call the zt_ functions through Module.ccall. Each
// answer is text kept until the next call of the same function.
#include <emscripten.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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
std::vector<double> frameSeconds;  // since the last reset of the figures

}  // namespace

void WebPage::Attach(Engine& engine) {
    attached = &engine;
    // The page fetches most of the assets after the menu is up; a scene asked for before its
    // files are in waits behind the page's loading screen (Module.ztSceneReady shows it).
    engine.SetSceneReady([](const std::string& name) {
        return EM_ASM_INT({ return Module.ztSceneReady ? Module.ztSceneReady(UTF8ToString($0)) : 1; }, name.c_str()) != 0;
    });
}

void WebPage::FrameDone(double seconds) {
    if (!announced) EM_ASM(if (Module.ztFirstFrame) Module.ztFirstFrame(););
    announced = true;
    if (frameSeconds.size() < 1000000) frameSeconds.push_back(seconds);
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

// "FRAMES MEAN_MS LONGEST_MS P95_MS" of the frames run and drawn since the last reset
// (reset != 0 starts counting again after answering).
EMSCRIPTEN_KEEPALIVE const char* zt_frame_times(int reset) {
    static std::string answer;
    std::vector<double> sorted = frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double s : sorted) total += s;
    const std::size_t n = sorted.size();
    answer = Str(n, " ", n ? total * 1000 / n : 0.0, " ", n ? sorted.back() * 1000 : 0.0, " ",
                 n ? sorted[std::min(n - 1, n * 95 / 100)] * 1000 : 0.0);
    if (reset) frameSeconds.clear();
    return answer.c_str();
}

}  // extern "C"
#endif
