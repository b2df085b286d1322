#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    GameObject* o = gameObject_;
    if (!o || !o->adopted_ || !o->activeInHierarchy() || o->IsDestroyed()) return;
    Engine& e = o->engine();
    if (on) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        OnEnable();
        e.QueueStart(this);
    } else if (awoken_) {
        // Its coroutines go on: only deactivating or destroying the object ends them.
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->IsDestroyed();
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
    // Like the engines this mirrors, an inactive object cannot start one.
    if (!isActiveAndEnabled()) return 0;
    return gameObject_->engine().Coroutines().Start(std::move(routine), this);
}

void Component::StopCoroutine(CoroutineId id) {
    if (gameObject_) gameObject_->engine().Coroutines().Stop(id);
}

void Component::StopAllCoroutines() {
    if (gameObject_) gameObject_->engine().Coroutines().StopOwnedBy(this);
}

}  // namespace engine
