#pragma once
// A behaviour attached to a GameObject. The engine calls the hooks in this order: Awake when
// the object first becomes active (at creation for active objects), OnEnable, Start once
// before the component's first fixed step or frame, then FixedUpdate every fixed step and
// Update/LateUpdate every frame; OnMouseDown on a tap of the object's collider and
// OnTriggerEnter2D when a trigger overlap begins. Inactive objects and disabled components
// get no hooks; an object marked for destruction gets none either.
#include <string>
#include <vector>

#include "platform/coro/Coroutine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Fields;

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
};

}  // namespace engine

// Declares a component type's name, used by scene files and the registry.
#define ZT_COMPONENT(Type)                              \
public:                                                 \
    static constexpr const char* kTypeName = #Type;     \
    const char* TypeName() const override { return kTypeName; }
