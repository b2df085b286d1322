#pragma once
// A named object of a scene: tag, active flag, Transform and components. Objects are found
// by name or tag among the active objects of the loaded scenes, in scene order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace engine {

class Engine;
struct Prefab;

class GameObject {
public:
    GameObject(Engine& engine, std::string objectName);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }
    std::uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time), OnEnable and queues Start; deactivating runs
    // OnDisable and stops the coroutines of this object and its children.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    bool CompareTag(const std::string& t) const { return tag == t; }
    // A literal is compared as it stands, with no string made for it each call.
    bool CompareTag(const char* t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive children are included only if asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method of that name on every component that offers it (animation events).
    // Returns whether any did.
    bool SendMessage(const std::string& method);

    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    void ParentChanged();
    void RefreshActive(bool parentActive);

    Engine* engine_;
    std::uint64_t id_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the engine adopts the object
    bool destroyed_ = false;
    bool adopted_ = false;            // the engine runs its hooks
    bool hooksLive_ = false;          // OnEnable has run and OnDisable has not since
    int scene_ = 0;                   // the scene it belongs to; -1: kept across loads
};

// Removes the object (with its children) or the component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
// Copies a prefab or a live object; the copy's name is the original's + "(Clone)".
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// A reference that reads as null once its object has been removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p);  // NOLINT: implicit on purpose, like a pointer
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    std::uint64_t id_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
