#pragma once
// The engine: objects, scenes, the clock and the frame loop. One Engine is current at a time
// (the game's static helpers such as GameObject::Find reach it through Current()).
//
// One frame, in order: the fixed steps that are due (0.02 s each; every step runs pending
// Starts, FixedUpdate, then physics and trigger contacts), taps (OnMouseDown/OnMouseUp),
// pending Starts, Update, coroutines, animations and particles, LateUpdate. At the end of the
// frame destroyed objects are removed and a requested scene replaces the current one.
// While paused nothing runs and the clock stands still; on resume no time is caught up.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/coro/CoroutineScheduler.h"

namespace engine {

class KeyStore;
class Physics2D;
class InputState;
class Resources;
class SortingLayers;

struct EngineOptions {
    std::uint64_t seed = 1;
    KeyStore* store = nullptr;      // the stored keys; a private in-memory store when null
    Resources* resources = nullptr; // asset lookup; the default asset roots when null
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Current();
    static bool HasCurrent();

    static constexpr double kFixedStep = 0.02;
    // Runs one frame that advances the clock by dt seconds (nothing when paused).
    void Frame(double dt);
    // One fixed step on its own, outside the frame loop (benchmarks and tools).
    void RunFixedStep();
    void SetPaused(bool paused) { paused_ = paused; }
    // Time of the loop itself, paused frames included: headless, frames / fps; with a
    // window, the wall clock. Services outside the game (the ad network) wait on it.
    double LoopTime() const { return loopTime_; }
    // Called at the start of every frame of the loop, paused or not, before anything else.
    void AddLoopListener(std::function<void()> listener) { loopListeners_.push_back(std::move(listener)); }
    bool Paused() const { return paused_; }
    // Engine time: the fixed step's time inside fixed steps, the frame's time otherwise.
    double Now() const { return now_; }
    double FrameTime() const { return frameTime_; }
    float DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    std::uint64_t FixedStepCount() const { return fixedSteps_; }
    bool InFixedStep() const { return inFixedStep_; }

    // A new active object in the current scene, its hooks running at once.
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // For loaders: an object whose hooks wait until Adopt is called on its root.
    GameObject* NewObject(const std::string& name, Transform* parent);
    // Awake (and OnEnable) for every active object of the subtree, in order, and queues Start.
    void Adopt(GameObject* root);
    // The same for several trees at once (a loaded scene): all are in place before any wakes.
    void Adopt(const std::vector<GameObject*>& roots);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    bool IsAlive(std::uint64_t objectId) const { return byId_.count(objectId) != 0; }

    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // Replaces the scene at the end of the frame. A scene that does not exist (or whose file
    // cannot be read) is logged and the current one stays.
    void LoadScene(const std::string& name);
    // Replaces the scene now (start-up, tests). Returns false when it could not be loaded.
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return sceneName_; }
    // Whether a scene's files are here (a page whose assets arrive in the background): a scene
    // asked for before they are waits, the current one running on, until they are.
    void SetSceneReady(std::function<bool(const std::string&)> ready) { sceneReady_ = std::move(ready); }
    bool SceneLoadPending() const { return !pendingScene_.empty(); }
    // The name of the last scene asked for, whether or not it could be loaded.
    const std::string& LastSceneRequest() const { return lastSceneRequest_; }

    KeyStore& Store() { return *store_; }
    Physics2D& Physics() { return *physics_; }
    InputState& Input() { return *input_; }
    Resources& Assets() { return *resources_; }
    CoroutineScheduler& Coroutines() { return coroutines_; }

    // Systems of the engine's own components.
    template <class T>
    std::vector<T*>& Registry();

private:
    friend class GameObject;
    friend class Component;
    void RunPendingStarts();
    void QueueStart(Component* c);
    void Awaken(GameObject* o);
    void Enable(GameObject* o);
    void Disable(GameObject* o);
    // Runs the hook on every started, enabled component of a live object that has it, in
    // scene order and, within an object, in component order.
    template <class Hook>
    void ForEachLive(unsigned hookBit, Hook hook);
    template <class Hook>
    void ForEachLiveWalk(Hook hook);
    void ComponentAdded(GameObject* o, Component* c);
    void RebuildHookLists();
    void EndOfFrame();
    void RemoveObject(GameObject* o);
    void RemoveObjects(const std::vector<GameObject*>& roots);
    void UnloadScene();
    void FixedStep();
    void Taps();

    bool paused_ = false;
    double now_ = 0, frameTime_ = 0, loopTime_ = 0;
    std::vector<std::function<void()>> loopListeners_;
    float deltaTime_ = 0;
    bool inFixedStep_ = false;
    std::uint64_t frameCount_ = 0, fixedSteps_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Per hook, the components that have it, in the order of objects_ and of their components.
    // Appended to while a new object is built at the end; rebuilt before the next pass when
    // anything else changes the order (a removal, a component added to an older object).
    static constexpr int kHookLists = 4;
    std::vector<Component*> hookLists_[kHookLists];
    bool hookListsDirty_ = false;
    int passDepth_ = 0;            // passes running (a hook may start another)
    std::uint64_t removals_ = 0;   // objects or components taken out: lists may point at freed ones
    std::unordered_map<std::uint64_t, GameObject*> byId_;
    std::vector<std::pair<std::uint64_t, Component*>> startQueue_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::string sceneName_;
    std::string pendingScene_;
    std::function<bool(const std::string&)> sceneReady_;
    // Scenes that could not be loaded: reported once, not read again this run.
    std::set<std::string> refusedScenes_;
    void SceneRefused(const std::string& name);
    std::string lastSceneRequest_;
    int sceneHandle_ = 0;

    std::unique_ptr<KeyStore> ownStore_;
    KeyStore* store_ = nullptr;
    std::unique_ptr<Resources> ownResources_;
    Resources* resources_ = nullptr;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<InputState> input_;
    CoroutineScheduler coroutines_;
    std::unordered_map<const void*, std::shared_ptr<void>> registries_;
    Engine* previous_ = nullptr;
};

template <class T>
std::vector<T*>& Engine::Registry() {
    static const char key = 0;
    auto& slot = registries_[&key];
    if (!slot) slot = std::make_shared<std::vector<T*>>();
    return *static_cast<std::vector<T*>*>(slot.get());
}

template <class T>
Ref<T>::Ref(T* p) : ptr_(p) {
    if (!p) return;
    if constexpr (std::is_same_v<T, GameObject>) id_ = p->id();
    else id_ = p->gameObject()->id();
}

template <class T>
T* Ref<T>::get() const {
    return ptr_ && Engine::HasCurrent() && Engine::Current().IsAlive(id_) ? ptr_ : nullptr;
}

// The clock as the game reads it.
namespace Time {
inline float time() { return static_cast<float>(Engine::Current().Now()); }
inline float deltaTime() { return Engine::Current().DeltaTime(); }
inline float fixedDeltaTime() { return static_cast<float>(Engine::kFixedStep); }
inline std::uint64_t frameCount() { return Engine::Current().FrameCount(); }
}  // namespace Time

namespace SceneManager {
inline void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
inline const std::string& ActiveSceneName() { return Engine::Current().ActiveSceneName(); }
}  // namespace SceneManager

}  // namespace engine
