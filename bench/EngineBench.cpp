// The engine's budgets: a frame holding one fixed step of a 500-object scene (three
// components and a collider each), and loading that scene from its file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"

using namespace engine;

namespace {

// Typical small behaviours: a sway, a counter and a timer check.
class Sway : public Component {
    ZT_COMPONENT(Sway)
public:
    void Bind(Fields& f) override { f.Field("speed", speed); }
    void FixedUpdate() override {
        angle += speed;
        if (angle > 3 || angle < -3) speed = -speed;
        transform().SetLocalEulerAngles({0, 0, angle});
    }
    float angle = 0, speed = 0.2f;
};
class Counter : public Component {
    ZT_COMPONENT(Counter)
public:
    void Bind(Fields& f) override { f.Field("limit", limit); }
    void FixedUpdate() override { count = (count + 1) % limit; }
    int count = 0, limit = 100;
};
class Timer : public Component {
    ZT_COMPONENT(Timer)
public:
    void Bind(Fields& f) override { f.Field("interval", interval); }
    void FixedUpdate() override {
        if (Time::time() - started > interval) started = Time::time();
    }
    float started = 0, interval = 1;
};

struct BigScene {
    BigScene() {
        ComponentRegistry::Add<Sway>();
        ComponentRegistry::Add<Counter>();
        ComponentRegistry::Add<Timer>();
        char pattern[] = "/tmp/zt-bench-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root + "/scenes");
        std::ofstream out(root + "/scenes/Big.json");
        out << "{\"objects\": [\n";
        for (int i = 0; i < 500; ++i) {
            float x = static_cast<float>(i % 25) * 0.3f - 3.6f, y = static_cast<float>(i / 25) * 0.6f - 6;
            out << (i ? ",\n" : "") << "{\"name\": \"Obj" << i << "\", \"transform\": {\"position\": [" << x << ", " << y
                << "]}, " << (i % 2 ? "\"circle\": {\"radius\": 0.12" : "\"box\": {\"size\": [0.2, 0.2]")
                << ", \"isTrigger\": " << (i % 5 == 0 ? "true" : "false") << "}, \"components\": ["
                << "{\"type\": \"Sway\", \"speed\": 0.2}, {\"type\": \"Counter\", \"limit\": 60}, {\"type\": \"Timer\", \"interval\": 0.5}]}";
        }
        out << "\n]}\n";
    }
    ~BigScene() { std::filesystem::remove_all(root); }
    std::string root;
};

BigScene& Scene() {
    static BigScene scene;
    return scene;
}

// The 500-object scene loaded and started.
struct Loaded {
    Loaded() {
        o.resources = &res;
        e = std::make_unique<Engine>(o);
        e->LoadSceneNow("Big");
        e->Frame(0.02);
    }
    Resources res{{Scene().root}};
    EngineOptions o;
    std::unique_ptr<Engine> e;
};

// One fixed step: FixedUpdate of 1500 components, then physics and trigger contacts.
void BM_FixedStep500Objects(benchmark::State& state) {
    Loaded l;
    for (auto _ : state) l.e->RunFixedStep();
}
BENCHMARK(BM_FixedStep500Objects)->Unit(benchmark::kMicrosecond);

// A whole frame around one fixed step: adds Update, LateUpdate, coroutines and particles.
void BM_FrameWithOneFixedStep500Objects(benchmark::State& state) {
    Loaded l;
    for (auto _ : state) l.e->Frame(0.02);
}
BENCHMARK(BM_FrameWithOneFixedStep500Objects)->Unit(benchmark::kMicrosecond);

void BM_Load500ObjectSceneFromFile(benchmark::State& state) {
    Resources res({Scene().root});
    EngineOptions o;
    o.resources = &res;
    Engine e(o);
    for (auto _ : state) {
        e.LoadSceneNow("Big");
        benchmark::DoNotOptimize(e.Objects().size());
    }
}
BENCHMARK(BM_Load500ObjectSceneFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
