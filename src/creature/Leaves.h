#pragma once
// The golden stage's leaf effect on "SpawnLeaves": a particle fall whose rate follows the leaf
// phase, with a rustle as it thickens. It hides itself outside a golden stage and once the
// golden egg has taken its last tap.
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine
class BigEgg;

class Leaves : public engine::Component {
    ZT_COMPONENT(Leaves)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Leaves per second of the particle fall; a rise above 1 rustles.
    void SetQtdLeaves(int level);
    int LevelLeaves() const { return levelLeaves; }

private:
    bool GoldenEggDone() const;

    engine::GameObject* particlesLeavesObject = nullptr;
    engine::ParticleSystem* particlesLeaves = nullptr;
    BigEgg* bigEggClass = nullptr;
    int levelLeaves = 1;
    std::vector<engine::AudioSource*> somFolhas;
};
