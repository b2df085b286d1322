#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameSystems.h"
#include "platform/store/KeyStore.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
// Every engine alive, so that one going out of turn (not the newest first) is unlinked from
// the chain of previous engines instead of being made current again after it is gone.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> live;
    return live;
}
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

Engine::Engine(const EngineOptions& options) {
    previous_ = gCurrent;
    gCurrent = this;
    LiveEngines().push_back(this);
    RegisterEngineComponents();
    Random::InitState(options.seed);
    if (options.store) {
        store_ = options.store;
    } else {
        ownStore_ = std::make_unique<KeyStore>(":memory:");
        store_ = ownStore_.get();
    }
    if (options.resources) {
        resources_ = options.resources;
    } else {
        ownResources_ = std::make_unique<Resources>(Resources::DefaultRoots());
        resources_ = ownResources_.get();
    }
    physics_ = std::make_unique<Physics2D>(*this);
    input_ = std::make_unique<InputState>();
}

Engine::~Engine() {
    // Every object goes, with its OnDestroy, before the systems it may touch.
    std::vector<GameObject*> all;
    for (auto& o : objects_)
        if (!o->transform().parent()) all.push_back(o.get());
    RemoveObjects(all);
    objects_.clear();
    if (gCurrent == this) gCurrent = previous_;
    auto& live = LiveEngines();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (Engine* e : live)
        if (e->previous_ == this) e->previous_ = previous_;
}

GameObject* Engine::NewObject(const std::string& name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, name);
    GameObject* raw = object.get();
    raw->scene_ = sceneHandle_;
    if (parent) {
        raw->transform().SetParent(parent, false);
        raw->scene_ = parent->gameObject()->scene_;
    }
    byId_[raw->id()] = raw;
    objects_.push_back(std::move(object));
    return raw;
}

GameObject* Engine::CreateObject(const std::string& name, Transform* parent) {
    GameObject* o = NewObject(name, parent);
    Adopt(o);
    return o;
}

void Engine::Adopt(GameObject* root) { Adopt(std::vector<GameObject*>{root}); }

void Engine::Adopt(const std::vector<GameObject*>& roots) {
    // First every object of the new trees becomes what it is (active or not), with no hook,
    // so that any Awake can find any active object among them; then they wake in order.
    std::vector<GameObject*> order;
    std::function<void(GameObject*, bool)> mark = [&](GameObject* o, bool parentActive) {
        o->adopted_ = true;
        o->activeInHierarchy_ = parentActive && o->activeSelf_;
        order.push_back(o);
        for (Transform* c : o->transform().children()) mark(c->gameObject(), o->activeInHierarchy_);
    };
    for (GameObject* root : roots) {
        Transform* parent = root->transform().parent();
        mark(root, parent ? parent->gameObject()->activeInHierarchy() : true);
    }
    for (GameObject* o : order)
        if (IsAlive(o->id()) && o->activeInHierarchy_ && !o->destroyed_) Enable(o);
}

void Engine::Awaken(GameObject* o) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        if (o->destroyed_ || !o->activeInHierarchy_) return;
        Component* c = o->components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
    }
}

void Engine::Enable(GameObject* o) {
    if (o->hooksLive_) return;  // woken already by an earlier hook of the same load
    o->hooksLive_ = true;
    Awaken(o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        if (o->destroyed_ || !o->activeInHierarchy_) return;
        Component* c = o->components_[i].get();
        if (!c->enabled_) continue;
        c->OnEnable();
        QueueStart(c);
    }
}

void Engine::Disable(GameObject* o) {
    o->hooksLive_ = false;
    for (auto& c : o->components_) {
        coroutines_.StopOwnedBy(c.get());
        if (c->awoken_ && c->enabled_ && !o->destroyed_) c->OnDisable();
    }
}

void Engine::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.emplace_back(c->gameObject()->id(), c);
}

void Engine::RunPendingStarts() {
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        auto [id, c] = startQueue_[i];
        if (!IsAlive(id)) continue;
        c->startQueued_ = false;
        GameObject* o = c->gameObject();
        if (o->destroyed_ || !o->activeInHierarchy_ || !c->enabled_ || c->started_) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

template <class Hook>
void Engine::ForEachLiveWalk(Hook hook) {
    // Objects made during the pass are appended; they have not started, so they are skipped.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o->activeInHierarchy_ || o->destroyed_ || !o->adopted_) continue;
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (c->enabled_ && c->started_) hook(c);
            if (!o->activeInHierarchy_ || o->destroyed_) break;
        }
    }
}

template <class Hook>
void Engine::ForEachLive(unsigned hookBit, Hook hook) {
    if (hookListsDirty_) {
        // A hook started this pass while the lists are out of date: rebuilding them would pull
        // the outer pass's list from under it, so this one walks everything instead.
        if (passDepth_ > 0) {
            ForEachLiveWalk(hook);
            return;
        }
        RebuildHookLists();
    }
    int which = 0;
    while ((hookBit >> which) != 1u) ++which;
    // Entries are checked one by one: a hook may deactivate or destroy an object whose other
    // components come next (they then run no more, as with the walk), and components added
    // during the pass are appended unstarted.
    const std::vector<Component*>& list = hookLists_[which];
    const std::uint64_t removals = removals_;
    ++passDepth_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        const GameObject* o = c->gameObject_;
        if (!o->activeInHierarchy_ || o->destroyed_ || !o->adopted_ || !c->enabled_ || !c->started_) continue;
        hook(c);
        // Objects were freed under the pass (a scene replaced at once): nothing after is safe.
        if (removals_ != removals) break;
    }
    --passDepth_;
}

void Engine::ComponentAdded(GameObject* o, Component* c) {
    if (hookListsDirty_) return;
    // The common case, an object being built at the end of the scene, keeps the order.
    if (objects_.empty() || objects_.back().get() != o) {
        hookListsDirty_ = true;
        return;
    }
    for (int k = 0; k < kHookLists; ++k)
        if (c->hooks_ & (1u << k)) hookLists_[k].push_back(c);
}

void Engine::RebuildHookLists() {
    for (auto& list : hookLists_) list.clear();
    for (const auto& o : objects_)
        for (const auto& c : o->components_)
            for (int k = 0; k < kHookLists; ++k)
                if (c->hooks_ & (1u << k)) hookLists_[k].push_back(c.get());
    hookListsDirty_ = false;
}

void Engine::RunFixedStep() {
    double saved = now_;
    FixedStep();
    now_ = saved;
}

void Engine::FixedStep() {
    ++fixedSteps_;
    now_ = static_cast<double>(fixedSteps_) * kFixedStep;
    inFixedStep_ = true;
    RunPendingStarts();
    ForEachLive(kFixedUpdateHook, [](Component* c) { c->FixedUpdate(); });
    physics_->Step(static_cast<float>(kFixedStep));
    inFixedStep_ = false;
}

void Engine::Taps() {
    for (const PointerEvent& e : input_->BeginFrameEvents()) {
        Vector2 world = ScreenToWorld(e.screen);
        if (e.pressed) {
            Collider2D* hit = physics_->PickTap(world);
            GameObject* target = hit ? hit->gameObject() : nullptr;
            input_->SetPressTarget(target ? target->id() : 0);
            if (!target) continue;
            for (std::size_t k = 0; k < target->components_.size(); ++k) {
                Component* c = target->components_[k].get();
                if (target->destroyed_ || !target->activeInHierarchy_) break;
                if (c->enabled_ && c->started_) c->OnMouseDown();
            }
        } else {
            std::uint64_t id = input_->PressTarget();
            input_->SetPressTarget(0);
            auto it = byId_.find(id);
            if (it == byId_.end()) continue;
            GameObject* target = it->second;
            for (std::size_t k = 0; k < target->components_.size(); ++k) {
                Component* c = target->components_[k].get();
                if (target->destroyed_ || !target->activeInHierarchy_) break;
                if (c->enabled_ && c->started_) c->OnMouseUp();
            }
        }
    }
}

void Engine::Frame(double dt) {
    loopTime_ += dt;
    for (std::size_t i = 0; i < loopListeners_.size(); ++i) loopListeners_[i]();
    if (paused_) return;
    ++frameCount_;
    frameTime_ += dt;
    deltaTime_ = static_cast<float>(kFixedStep);
    now_ = frameTime_ - dt;
    // What was created since the last frame starts before anything else of this frame.
    RunPendingStarts();
    // Fixed steps that fall due up to this frame's time; the epsilon absorbs the rounding of
    // frame times such as 1/60 s so that 50 steps happen in each second.
    while (static_cast<double>(fixedSteps_ + 1) * kFixedStep <= frameTime_ + 1e-9) FixedStep();
    now_ = frameTime_;
    deltaTime_ = static_cast<float>(dt);
    input_->StartFrame();
    Taps();
    RunPendingStarts();
    ForEachLive(kUpdateHook, [](Component* c) { c->Update(); });
    coroutines_.Tick(frameCount_, now_);
    FrameSystems::Tick(*this, static_cast<float>(dt));
    ForEachLive(kLateUpdateHook, [](Component* c) { c->LateUpdate(); });
    EndOfFrame();
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    std::function<void(GameObject*)> mark = [&](GameObject* o) {
        o->destroyed_ = true;
        for (Transform* c : o->transform().children()) mark(c->gameObject());
    };
    mark(object);
    // Its coroutines end now: nothing of a destroyed object runs again.
    std::function<void(GameObject*)> stop = [&](GameObject* o) {
        for (auto& c : o->components_) coroutines_.StopOwnedBy(c.get());
        for (Transform* c : o->transform().children()) stop(c->gameObject());
    };
    stop(object);
    destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component) return;
    coroutines_.StopOwnedBy(component);
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), component) ==
        componentDestroyQueue_.end())
        componentDestroyQueue_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform().root()->gameObject();
    std::function<void(GameObject*)> keep = [&](GameObject* o) {
        o->scene_ = -1;
        for (Transform* c : o->transform().children()) keep(c->gameObject());
    };
    keep(root);
}

void Engine::RemoveObjects(const std::vector<GameObject*>& roots) {
    // Every object of the subtrees gets its OnDestroy first, then all go in one pass.
    std::vector<GameObject*> doomed;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        doomed.push_back(o);
        for (Transform* c : o->transform().children()) collect(c->gameObject());
    };
    for (GameObject* r : roots)
        if (IsAlive(r->id())) collect(r);
    for (GameObject* o : doomed) {
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            coroutines_.StopOwnedBy(c.get());
            if (c->awoken_) c->OnDestroy();
        }
    }
    for (GameObject* r : roots)
        if (IsAlive(r->id())) r->transform().SetParent(nullptr, false);
    for (GameObject* o : doomed) byId_.erase(o->id());
    // Keep the survivors in order; free the removed ones children first.
    std::vector<std::unique_ptr<GameObject>> removed;
    std::vector<std::unique_ptr<GameObject>> kept;
    kept.reserve(objects_.size());
    for (auto& o : objects_) (byId_.count(o->id()) ? kept : removed).push_back(std::move(o));
    objects_.swap(kept);
    ++removals_;
    hookListsDirty_ = true;
    while (!removed.empty()) removed.pop_back();
}

void Engine::RemoveObject(GameObject* root) { RemoveObjects({root}); }

void Engine::EndOfFrame() {
    while (!componentDestroyQueue_.empty()) {
        Component* c = componentDestroyQueue_.back();
        componentDestroyQueue_.pop_back();
        GameObject* o = c->gameObject();
        if (!IsAlive(o->id())) continue;
        auto it = std::find_if(o->components_.begin(), o->components_.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        if (it == o->components_.end()) continue;
        if (c->awoken_) c->OnDestroy();
        std::unique_ptr<Component> doomed = std::move(*it);
        o->components_.erase(it);
        ++removals_;
        hookListsDirty_ = true;
        doomed->OnDetach();
    }
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        for (GameObject* o : batch) {
            if (!IsAlive(o->id())) continue;
            // A child whose parent goes too is removed with the parent.
            Transform* p = o->transform().parent();
            bool parentGoes = false;
            for (; p; p = p->parent())
                if (p->gameObject()->destroyed_) parentGoes = true;
            if (!parentGoes) RemoveObject(o);
        }
    }
    if (!pendingScene_.empty() && (!sceneReady_ || sceneReady_(pendingScene_))) {
        std::string name;
        name.swap(pendingScene_);
        if (!LoadSceneNow(name)) {
            // Read() has said why, once; a fade held at its end must not ask again.
            Log::Error(Str("staying in \"", sceneName_, "\""));
            refusedScenes_.insert(name);
            SceneRefused(name);
        }
    }
}

void Engine::LoadScene(const std::string& name) {
    lastSceneRequest_ = name;
    if (refusedScenes_.count(name)) {
        SceneRefused(name);
        return;
    }
    if (!SceneLoader::SceneExists(*resources_, name)) {
        Log::Error(Str("scene \"", name, "\" does not exist; staying in \"", sceneName_, "\""));
        refusedScenes_.insert(name);
        SceneRefused(name);
        return;
    }
    pendingScene_ = name;
}

void Engine::SceneRefused(const std::string& name) {
    (void)name;
    ForEachLive(kSceneLoadFailedHook, [](Component* c) { c->OnSceneLoadFailed(); });
}

void Engine::UnloadScene() {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o->scene_ != -1 && !o->transform().parent()) roots.push_back(o.get());
    RemoveObjects(roots);
}

bool Engine::LoadSceneNow(const std::string& name) {
    SceneDocument doc;
    if (!SceneLoader::Read(*resources_, name, doc)) return false;
    UnloadScene();
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                     [this](const auto& e) { return !IsAlive(e.first); }),
                      startQueue_.end());
    ++sceneHandle_;
    sceneName_ = name;
    SceneLoader::Build(*this, doc);
    return true;
}

GameObject* Engine::Find(const std::string& name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->adopted_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->adopted_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->adopted_ && o->tag == tag) out.push_back(o.get());
    return out;
}

}  // namespace engine
