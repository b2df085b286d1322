#pragma once
// A behaviour attached to a GameObject. The engine calls the hooks in this order: Awake when
// the object first becomes active (at creation for active objects), OnEnable, Start once
// before the component's first fixed step or frame, then FixedUpdate every fixed step and
// Update/LateUpdate every frame; OnMouseDown on a tap of the object's collider and
// OnTriggerEnter2D when a trigger overlap begins. Inactive objects and disabled components
// get no hooks; an object marked for destruction gets none either.
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/coro/Coroutine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Fields;

// The hooks the frame loop runs over many components; the engine keeps, for each, the list of
// components whose class has it, so that a pass visits no others.
enum HookBit : unsigned {
    kFixedUpdateHook = 1u << 0,
    kUpdateHook = 1u << 1,
    kLateUpdateHook = 1u << 2,
    kSceneLoadFailedHook = 1u << 3,
    kAllHooks = (1u << 4) - 1,
};

class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A scene asked for could not be loaded (missing or unreadable) and the current one stays:
    // whatever faded the screen out for it gives the screen back.
    virtual void OnSceneLoadFailed() {}

    // The fields that scene data may set (and a clone copies), and the methods an animation
    // may call by name.
    virtual void Bind(Fields& /*fields*/) {}
    virtual const char* TypeName() const = 0;
    // The HookBits of the hooks this component's class defines (all of them when unknown).
    virtual unsigned HookMask() const { return kAllHooks; }

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    template <class T>
    T* GetComponent() const;

    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

protected:
    // Engine components register with their system here.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    unsigned hooks_ = kAllHooks;  // HookMask(), read once when attached
};

// Which of the frame loop's hooks T (or a base between it and Component) defines. Naming a
// member that T does not declare finds Component's, whose pointer type names Component.
template <class T>
constexpr unsigned HookMaskOf() {
    unsigned mask = 0;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdateHook;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdateHook;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdateHook;
    if (!std::is_same_v<decltype(&T::OnSceneLoadFailed), void (Component::*)()>) mask |= kSceneLoadFailedHook;
    return mask;
}

}  // namespace engine

// Declares a component type's name, used by scene files and the registry, and which hooks it
// has. A subclass that does not declare itself gets every hook, as the engine cannot tell.
#define ZT_COMPONENT(Type)                                                                  \
public:                                                                                     \
    static constexpr const char* kTypeName = #Type;                                         \
    const char* TypeName() const override { return kTypeName; }                             \
    unsigned HookMask() const override {                                                    \
        return typeid(*this) == typeid(Type) ? ::engine::HookMaskOf<Type>() : ::engine::kAllHooks; \
    }
