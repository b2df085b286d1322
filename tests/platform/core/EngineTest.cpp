// The engine rules the game leans on: hook order, Start before the first step, finding,
// clones, end-of-frame destroy and load, objects kept across loads, the clock and pausing.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/Resources.h"
#include "support/Recorder.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// Hands over the journal and leaves it empty, so each check sees just the hooks that ran since the
// last one. Tests call it after their set-up frames to drop the hooks of the load.
std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(Recorder::Journal());
    return out;
}

// Each test gets its own world with scenes A and B on disk but none loaded. A has a nested child
// and an inactive object, to show the order from parent to child and what sleeping objects miss.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene files name their components by type, so Recorder must be registered before a
        // scene is loaded.
        ComponentRegistry::Add<Recorder>();
        // The journal is shared by all recorders and outlives a test, so lines left by an earlier
        // one would spoil the first check.
        Recorder::Journal().clear();
        w.assets.Scene("A", R"({"objects": [
            {"name": "A1", "components": [{"type": "Recorder"}]},
            {"name": "A2", "components": [{"type": "Recorder"}],
             "children": [{"name": "A2child", "components": [{"type": "Recorder"}]}]},
            {"name": "Sleeper", "active": false, "components": [{"type": "Recorder"}]}
        ]})");
        w.assets.Scene("B", R"({"objects": [
            {"name": "B1", "components": [{"type": "Recorder"}]},
            {"name": "B2", "components": [{"type": "Recorder"}]}
        ]})");
        w.Start();
    }
    TestWorld w;
};

TEST_F(EngineTest, SceneLoadWakesEveryObjectInOrderThenStartsThemBeforeTheFirstStep) {
    // LoadSceneNow wakes the scene inside the call, with no frame run. Start is different: it
    // waits for the first frame.
    ASSERT_TRUE(w.engine->LoadSceneNow("A"));
    // Awake and OnEnable of every active object in scene order; nothing of the inactive one.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A1:Awake", "A1:OnEnable", "A2:Awake", "A2:OnEnable",
                                                "A2child:Awake", "A2child:OnEnable"}));
    // A recorder notes its steps only when asked to. Asking A1 alone keeps the journal short: the
    // others add no more than their Start.
    for (auto* r : w.engine->Find("A1")->GetComponents<Recorder>()) r->recordSteps = true;
    w.Frames(2);  // the first fixed step falls in the second frame (0.0333 s)
    auto j = Take();
    // Guards the reads of the first four entries below.
    ASSERT_GE(j.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(j.begin(), j.begin() + 3)),
              (std::vector<std::string>{"A1:Start", "A2:Start", "A2child:Start"}));
    EXPECT_EQ(j[3], "A1:Update");  // frame 1 has no fixed step yet
    EXPECT_NE(std::find(j.begin(), j.end(), "A1:FixedUpdate"), j.end());
}

TEST_F(EngineTest, LoadSceneTakesEffectAtTheEndOfTheFrameAndReplacesTheScene) {
    w.engine->LoadSceneNow("A");
    w.Frames(1);
    Take();
    // Only a request: everything checked before the next Frames call still sees scene A.
    w.engine->LoadScene("B");
    EXPECT_EQ(w.engine->ActiveSceneName(), "A");
    EXPECT_NE(w.engine->Find("A1"), nullptr);  // still there for the rest of this frame
    w.Frames(1);
    EXPECT_EQ(w.engine->ActiveSceneName(), "B");
    EXPECT_EQ(w.engine->Find("A1"), nullptr);
    auto j = Take();
    // The old scene is destroyed (the inactive one never woke, so it has no OnDestroy), then
    // the new one wakes.
    std::vector<std::string> expected{"A1:OnDestroy", "A2:OnDestroy", "A2child:OnDestroy",
                                      "B1:Awake", "B1:OnEnable", "B2:Awake", "B2:OnEnable"};
    EXPECT_EQ(j, expected);
}

TEST_F(EngineTest, ASceneWhoseFilesHaveNotArrivedWaitsWhileTheCurrentOneRunsOn) {
    w.engine->LoadSceneNow("A");
    bool arrived = false;
    std::vector<std::string> asked;
    // The callback holds references to the two locals above, so the test can let the files
    // "arrive" by flipping the flag, and no frame may run once the locals are gone.
    w.engine->SetSceneReady([&](const std::string& name) {
        asked.push_back(name);
        return arrived;
    });
    for (auto* r : w.engine->Find("A1")->GetComponents<Recorder>()) r->recordSteps = true;
    w.engine->LoadScene("B");
    w.Frames(3);
    EXPECT_EQ(w.engine->ActiveSceneName(), "A");
    EXPECT_TRUE(w.engine->SceneLoadPending());
    // Three frames give three questions. The answer is not remembered, and one request is enough:
    // the load goes through in the first frame whose answer is true.
    EXPECT_EQ(asked, (std::vector<std::string>{"B", "B", "B"}));  // asked again at every frame's end
    auto j = Take();
    // One Update for each waiting frame, so the current scene does not freeze while the next is on
    // its way.
    EXPECT_EQ(std::count(j.begin(), j.end(), "A1:Update"), 3);
    arrived = true;
    w.Frames(1);
    EXPECT_EQ(w.engine->ActiveSceneName(), "B");
    EXPECT_FALSE(w.engine->SceneLoadPending());
    EXPECT_NE(w.engine->Find("B1"), nullptr);
}

TEST_F(EngineTest, AMissingSceneIsLoggedAndTheCurrentOneStays) {
    w.engine->LoadSceneNow("A");
    Log::SetCapture(true);
    // The request itself does not fail; the error comes at the end of the frame, and scene A must
    // not have been torn down by then.
    w.engine->LoadScene("Nowhere");
    w.Frames(1);
    EXPECT_EQ(w.engine->ActiveSceneName(), "A");
    EXPECT_NE(w.engine->Find("A1"), nullptr);
    EXPECT_NE(Log::TakeCaptured().find("\"Nowhere\" does not exist"), std::string::npos);
    Log::SetCapture(false);
}

TEST_F(EngineTest, FindSeesOnlyActiveObjectsInSceneOrder) {
    w.engine->LoadSceneNow("A");
    EXPECT_EQ(GameObject::Find("Sleeper"), nullptr);
    GameObject* a2 = GameObject::Find("A2");
    // A2child keeps its own active flag. It is hidden through its parent alone and is found again
    // as soon as the parent is back.
    a2->SetActive(false);
    EXPECT_EQ(GameObject::Find("A2child"), nullptr);  // its parent is inactive
    a2->SetActive(true);
    EXPECT_NE(GameObject::Find("A2child"), nullptr);

    GameObject* x = w.engine->CreateObject("Twin");
    GameObject* y = w.engine->CreateObject("Twin");
    x->tag = y->tag = "Pair";
    // With two objects of one name the older is found first; once x is inactive the search moves
    // on to y.
    EXPECT_EQ(GameObject::Find("Twin"), x);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Pair"), (std::vector<GameObject*>{x, y}));
    x->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Pair"), y);
}

TEST_F(EngineTest, AnObjectCreatedInactiveWakesWhenFirstActivated) {
    w.engine->LoadSceneNow("A");
    w.Frames(1);
    Take();
    GameObject* sleeper = nullptr;
    // Find passes over inactive objects, so the sleeper has to be picked from the engine's full
    // list.
    for (auto& o : w.engine->Objects())
        if (o->name == "Sleeper") sleeper = o.get();
    ASSERT_NE(sleeper, nullptr);
    sleeper->SetActive(true);
    // Awake and OnEnable run inside SetActive, before it returns; Start is left for the next
    // frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper:Awake", "Sleeper:OnEnable"}));
    w.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper:Start"}));
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    w.Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Sleeper:OnDisable", "Sleeper:OnEnable"}));  // no second Start
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    w.engine->LoadSceneNow("A");
    w.Frames(1);
    Take();
    GameObject* a2 = GameObject::Find("A2");
    // Read now, because the object is gone after the next frame and a2 may not be followed any
    // more. The id can still be asked about.
    std::uint64_t id = a2->id();
    Ref<GameObject> ref(a2);
    Destroy(a2);
    // Between Destroy and the end of the frame the object is both alive and marked as destroyed,
    // and a Ref still reaches it. Code that must not use a dying object has to ask IsDestroyed.
    EXPECT_TRUE(w.engine->IsAlive(id));
    EXPECT_TRUE(a2->IsDestroyed());
    EXPECT_EQ(ref.get(), a2);
    w.Frames(1);
    EXPECT_FALSE(w.engine->IsAlive(id));
    // The Ref turns null by itself, where the raw pointer a2 would be left dangling.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(GameObject::Find("A2child"), nullptr);  // children go with their parent
    auto j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "A2:OnDestroy"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "A2child:OnDestroy"), j.end());
}

// A second copy of a singleton removes itself in Awake: it must get no Start and no step.
class SelfRemover : public Component {
    ZT_COMPONENT(SelfRemover)
public:
    // Destroy only marks the object here, so Awake returns normally and the object exists until
    // the frame ends. The engine has to check the mark before every later hook.
    void Awake() override { Destroy(gameObject()); }
    // Start and Update write to the recorders' journal, so that one empty Take covers both
    // components.
    void Start() override { Recorder::Journal().push_back("SelfRemover:Start"); }
    void Update() override { Recorder::Journal().push_back("SelfRemover:Update"); }
};

TEST_F(EngineTest, AnObjectDestroyedInItsAwakeGetsNoOtherHook) {
    GameObject* o = w.engine->NewObject("Copy", nullptr);
    o->AddComponent<SelfRemover>();
    // Added after SelfRemover, so by its turn the object is already marked: not even "Copy:Awake"
    // may be noted.
    o->AddComponent<Recorder>();
    w.engine->Adopt(o);
    w.Frames(3);
    auto j = Take();
    // The message is evaluated only on failure, when the journal has at least one entry, so
    // front() is never called on an empty one.
    EXPECT_TRUE(j.empty()) << j.front();
    EXPECT_EQ(w.engine->Find("Copy"), nullptr);
}

TEST_F(EngineTest, ObjectsKeptAcrossLoadsSurviveWithTheirChildren) {
    w.engine->LoadSceneNow("A");
    GameObject* a2child = GameObject::Find("A2child");
    // Called on a child, but it is the root that is kept: A2 survives with it, while A1 of the
    // same scene goes.
    DontDestroyOnLoad(a2child);  // keeps its whole root
    w.engine->LoadScene("B");
    w.Frames(1);
    EXPECT_NE(GameObject::Find("A2"), nullptr);
    // The same pointer, not a fresh copy, so references held across the load stay good.
    EXPECT_EQ(GameObject::Find("A2child"), a2child);
    EXPECT_EQ(GameObject::Find("A1"), nullptr);
    EXPECT_NE(GameObject::Find("B1"), nullptr);
    w.engine->LoadScene("A");
    w.Frames(1);
    // A fresh copy of the scene comes too; the kept one is found first (older).
    EXPECT_EQ(GameObject::Find("A2child"), a2child);
}

TEST_F(EngineTest, CopiesAreNamedCloneAndCarryTheirFields) {
    w.assets.Write("prefabs/Star.json", R"({"name": "Stars", "components": [{"type": "Recorder", "label": "twinkle"}],
        "children": [{"name": "Spark", "transform": {"position": [1, 0]}}]})");
    // Started again so that the engine is built after the prefab file is written.
    w.Start();
    const Prefab* p = LoadPrefab("Prefabs/Star");
    ASSERT_NE(p, nullptr);
    GameObject* a = Instantiate(p, Vector3{2, 3, 0}, Quaternion::Identity());
    // The name comes from the "name" inside the prefab, "Stars", and not from its file, "Star".
    EXPECT_EQ(a->name, "Stars(Clone)");
    EXPECT_EQ(GameObject::Find("Stars(Clone)"), a);
    EXPECT_EQ(a->transform().position(), Vector3(2, 3, 0));
    // The child keeps its place relative to the copy: (1, 0) inside a parent at (2, 3) is (3, 3)
    // in the world.
    EXPECT_EQ(GameObject::Find("Spark")->transform().position(), Vector3(3, 3, 0));
    EXPECT_EQ(a->GetComponent<Recorder>()->label, "twinkle");
    a->GetComponent<Recorder>()->label = "changed";
    a->transform().SetLocalEulerAngles({0, 0, 30});
    // Copying a live object takes its present state, so the changed label and the rotation go
    // along, and the name gets a second suffix.
    GameObject* b = Instantiate(a);
    EXPECT_EQ(b->name, "Stars(Clone)(Clone)");
    EXPECT_EQ(b->GetComponent<Recorder>()->label, "changed");
    EXPECT_FLOAT_EQ(b->transform().eulerAngles().z, 30);
    EXPECT_EQ(b->transform().childCount(), 1);
}

TEST_F(EngineTest, FiftyFixedStepsASecondAtAnyFrameRate) {
    for (int fps : {60, 30, 50, 144}) {
        // A fresh engine for each rate, so the step count and the clock begin at zero.
        w.Start();
        for (int i = 0; i < fps * 3; ++i) w.engine->Frame(1.0 / fps);
        // 3 s at 0.02 s a step is 150, however the frames fall. At 30 fps some frames must run two
        // steps; at 144 fps, 432 frames share the 150 and most run none.
        EXPECT_EQ(w.engine->FixedStepCount(), 150u) << fps << " fps";
        EXPECT_NEAR(w.engine->FrameTime(), 3.0, 1e-9);
    }
}

class StepClock : public Component {
    ZT_COMPONENT(StepClock)
public:
    // Keeps the time each fixed step is told, to set against the frames that ran it.
    void FixedUpdate() override { times.push_back(Time::time()), deltas.push_back(Time::deltaTime()); }
    std::vector<float> times, deltas;
};

TEST_F(EngineTest, FixedStepsSeeTheirOwnTimeAndPausingStopsTheClockWithoutCatchingUp) {
    StepClock* c = w.engine->CreateObject("Clock")->AddComponent<StepClock>();
    w.Frames(6);  // 0.1 s: five steps
    ASSERT_EQ(c->times.size(), 5u);
    // The first step sees 0.02, not 0, and the fifth 0.1: steps run in the same frame each get
    // their own time, not the frame's.
    EXPECT_FLOAT_EQ(c->times[0], 0.02f);
    EXPECT_FLOAT_EQ(c->times[4], 0.1f);
    EXPECT_FLOAT_EQ(c->deltas[0], 0.02f);
    w.engine->SetPaused(true);
    // 2 s of paused frames. If they were saved up, the three frames after unpausing would bring
    // the count to about 107 steps instead of 7.
    w.Frames(120);
    EXPECT_EQ(c->times.size(), 5u);
    EXPECT_NEAR(w.engine->FrameTime(), 0.1, 1e-9);
    w.engine->SetPaused(false);
    w.Frames(3);
    EXPECT_EQ(c->times.size(), 7u);  // 0.15 s: no paused time caught up
    EXPECT_FLOAT_EQ(c->times.back(), 0.14f);
}

}  // namespace

namespace {

// Awake of the first object looks for objects further down the scene and for its own children.
class Seeker : public Component {
    ZT_COMPONENT(Seeker)
public:
    // Runs while the scene is loading, with "Later" still waiting for its own turn to wake.
    void Awake() override {
        later = GameObject::Find("Later") != nullptr;
        child = GameObject::Find("OwnChild") != nullptr;
        hidden = GameObject::Find("HiddenChild") != nullptr;
    }
    // Each flag starts as the opposite of what the test expects, so an Awake that never ran fails
    // all three checks.
    bool later = false, child = false, hidden = true;
};

TEST(EngineLoad, AwakeFindsEveryActiveObjectOfTheSceneItIsLoadedWith) {
    ComponentRegistry::Add<Seeker>();
    TestWorld w;
    w.assets.Scene("S", R"({"objects": [
        {"name": "First", "components": [{"type": "Seeker"}],
         "children": [{"name": "OwnChild"}, {"name": "HiddenChild", "active": false}]},
        {"name": "Later"}
    ]})");
    w.Start();
    // The load must create every object before it wakes the first. Waking them one by one as they
    // are read would leave "Later" unfound.
    ASSERT_TRUE(w.engine->LoadSceneNow("S"));
    Seeker* s = GameObject::Find("First")->GetComponent<Seeker>();
    EXPECT_TRUE(s->later);
    EXPECT_TRUE(s->child);
    EXPECT_FALSE(s->hidden);
}

}  // namespace
