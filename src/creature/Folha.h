#pragma once
// One leaf of the golden stage's leaf fall: a random picture, a slow fall under a light
// gravity, and a swaying sideways drift (a leaf right of the screen's centre drifts left, the
// others right). The model leaf "Folha" stays put.
#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class CameraScript;

class Folha : public engine::Component {
    ZT_COMPONENT(Folha)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    // Called right after the spawner places a new leaf: it picks its drift from its place.
    void DefinePosicao();
    bool RightDirection() const { return rightDirection; }
    float Angle() const { return angle; }

    const engine::Sprite* folha1 = nullptr;
    const engine::Sprite* folha2 = nullptr;
    const engine::Sprite* folha3 = nullptr;
    float velocidade1 = 0.03f;
    float velocidade2 = 0.06f;

private:
    engine::SpriteRenderer* spRenderer = nullptr;
    float posXInicial = 0;
    float angle = 0;
    bool rightDirection = true;
    CameraScript* cameraClass = nullptr;
};
