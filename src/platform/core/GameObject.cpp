/*
 * Wires components into objects and turns changes of parent or active flag into the engine's
 * Enable and Disable calls. Until the engine has adopted an object, its components and flags are
 * recorded here but no Awake, OnEnable or OnDisable follows. The free functions at the end forward
 * to the current Engine or to SceneLoader, so they need an Engine to be current.
 */
#include "platform/core/GameObject.h"

#include <functional>

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/data/SceneLoader.h"

namespace engine {
namespace {
// Starts at 1 and only counts up, so a Ref to a removed object can't match a newer one at the same
// address; 0 stays for the empty Ref.
std::uint64_t gNextId = 1;
}

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine), id_(gNextId++), transform_(this) {}

GameObject::~GameObject() {
    // The members are still intact here, so OnDetach can reach the transform and sibling
    // components.
    for (auto& c : components_) c->OnDetach();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->hooks_ = c->HookMask();
    components_.push_back(std::move(component));
    engine_->ComponentAdded(this, c);
    c->OnAttach();
    if (adopted_ && activeInHierarchy_ && !destroyed_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have disabled the component or deactivated the object, so the state is tested
        // again before OnEnable.
        if (c->enabled_ && activeInHierarchy_ && !destroyed_) {
            c->OnEnable();
            engine_->QueueStart(c);
        }
    }
    return c;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::ParentChanged() {
    Transform* p = transform_.parent();
    if (p) {
        // The whole subtree takes the new parent's scene, -1 included; an object detached to the
        // root keeps the scene it had.
        if (scene_ != p->gameObject()->scene_) {
            int s = p->gameObject()->scene_;
            std::function<void(GameObject*)> set = [&](GameObject* o) {
                o->scene_ = s;
                for (Transform* c : o->transform_.children()) set(c->gameObject());
            };
            set(this);
        }
    }
    if (adopted_) RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

// Recomputes the effective flag from the top down: an object with activeSelf_ true under an
// inactive parent gets false. Its own hooks run before its children are visited, and the children
// receive the member rather than the local, since a hook may have changed it.
void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    if (changed && adopted_) {
        if (now) engine_->Enable(this);
        else engine_->Disable(this);
    }
    // A hook above may have reparented or deactivated things; read the children afresh.
    for (std::size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject()->RefreshActive(activeInHierarchy_);
}

namespace {
// Finds a method offered under a name through a component's Bind.
class MethodFinder : public Fields {
public:
    explicit MethodFinder(const std::string& method) : method_(method) {}
    void Method(const char* name, const std::function<void()>& call) override {
        // Only the first match in each component is called, even if Bind offers the name twice.
        if (!called && method_ == name) {
            called = true;
            call();
        }
    }
    bool called = false;

private:
    const std::string& method_;
};
}  // namespace

bool GameObject::SendMessage(const std::string& method) {
    bool any = false;
    // Walks by index because the called method may add a component and reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->enabled_ || destroyed_) continue;
        MethodFinder finder(method);
        c->Bind(finder);
        any = any || finder.called;
    }
    return any;
}

GameObject* GameObject::Find(const std::string& n) { return Engine::Current().Find(n); }
GameObject* GameObject::FindWithTag(const std::string& t) { return Engine::Current().FindWithTag(t); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    return Engine::Current().FindGameObjectsWithTag(t);
}

void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
void Destroy(Component* component) { Engine::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
    return SceneLoader::Instantiate(Engine::Current(), prefab, parent, nullptr, nullptr);
}
GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return SceneLoader::Instantiate(Engine::Current(), prefab, parent, &position, &rotation);
}
GameObject* Instantiate(GameObject* original, Transform* parent) {
    return SceneLoader::Clone(Engine::Current(), original, parent, nullptr, nullptr);
}
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return SceneLoader::Clone(Engine::Current(), original, parent, &position, &rotation);
}

}  // namespace engine
