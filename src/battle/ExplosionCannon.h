#pragma once
// The muzzle flash "Explosion": shown where the muzzle was at the shot (it leaves the barrel
// so the swing does not carry it), with the explosion sound; its animation calls Finish,
// which hides it and puts it back on the barrel at "AuxExplosion".
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
}  // namespace engine

class ExplosionCannon : public engine::Component {
    ZT_COMPONENT(ExplosionCannon)
public:
    void Awake() override;
    void Start() override;
    void Bind(engine::Fields& f) override;

    void Show();
    void Finish();

private:
    engine::Animation* anim = nullptr;
    engine::GameObject* cannonCenter = nullptr;
    engine::GameObject* auxExplosion = nullptr;
};
