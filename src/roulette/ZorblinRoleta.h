#pragma once
// One slot of the roulette wheel, beside its creature figure. It pops up (grows from 0 to
// its full scale) when the panel's parade reaches it, and shrinks away with the wheel once
// the game is won. The slots are not children of the wheel (whose tiny scene scale sets the
// length of its shrink): each frame a slot stands at its place around the wheel's centre,
// (k - 1) x 45 degrees clockwise from the pointer at the wheel's angle 0.
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class Roleta;

class ZorblinRoleta : public engine::Component {
    ZT_COMPONENT(ZorblinRoleta)
public:
    void Start() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    // Scene data.
    int slot = 1;          // k, 1 to 8
    float radius = 1.75f;  // distance from the wheel's centre

    bool makeZoomMais = false;
    bool makeZoomMenos = false;
    float sizeX = 0;  // full scale; 0 = not measured yet
    std::vector<engine::AudioSource*> sons;  // the wheel's
    engine::GameObject* roleta = nullptr;
    Roleta* roletaClass = nullptr;

    void SetLayer(const char* layer);
    void FollowWheel();
};
