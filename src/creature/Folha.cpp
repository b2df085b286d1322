/*
 * Gives a leaf a random picture, weight and tilt at creation, then moves it sideways and turns it
 * on each fixed step while the physics body makes it fall. DefinePosicao has to run once the leaf
 * is placed, since Awake does not look at its position; without that call it drifts right.
 */
#include "creature/Folha.h"

#include "eggstage/CameraScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {
constexpr float kBelowView = -10.0f;  // the view ends at -6.4
}  // namespace

void Folha::Bind(Fields& f) {
    f.Field("folha1", folha1);
    f.Field("folha2", folha2);
    f.Field("folha3", folha3);
    f.Field("velocidade1", velocidade1);
    f.Field("velocidade2", velocidade2);
}

void Folha::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    cameraClass = CameraScript::Main();
    const Sprite* pick = folha3;
    // Each test draws a new number, so the shares are not equal thirds: 0.33 for folha1, 0.67 *
    // 0.66 = about 0.44 for folha2 and about 0.23 for folha3.
    if (Random::Value() <= 0.33f) pick = folha1;
    else if (Random::Value() <= 0.66f) pick = folha2;
    if (spRenderer) spRenderer->sprite = pick;
    if (auto* body = GetComponent<Rigidbody2D>()) {
        float scale = Random::Value() <= 0.5f ? 0.1f : 0.2f;
        body->gravityScale = gameObject()->name == "Folha" ? 0.0f : scale;
    }
    // Separate draws again: 90 comes up in 25% of cases, 180 in 37.5%, 270 in about 28% and 0 in
    // about 9%.
    if (Random::Value() <= 0.25f) angle = 90;
    else if (Random::Value() <= 0.5f) angle = 180;
    else if (Random::Value() <= 0.75f) angle = 270;
    else angle = 0;
    transform().SetEulerAngles({0, 0, angle});
}

void Folha::DefinePosicao() {
    float x = transform().position().x;
    float centre = cameraClass ? cameraClass->PosXCenterTela() : 0.0f;
    if (x > centre) rightDirection = false;
    posXInicial = x;
}

void Folha::FixedUpdate() {
    // The match is on the exact name, so a copy must carry another name to drift.
    if (gameObject()->name == "Folha") return;
    // The golden stage takes its collectors away while leaves fall: a leaf far below the view
    // removes itself, so that a long golden stage does not pile up leaves without end.
    if (transform().position().y < kBelowView) {
        Destroy(gameObject());
        return;
    }
    // Drawn anew on each step, so the drift is uneven, averaging 0.045 with the default speeds.
    float step = Random::Value() > 0.5f ? velocidade2 : velocidade1;
    Vector3 p = transform().position();
    transform().SetPosition({p.x + (rightDirection ? step : -step), p.y, p.z});
    angle += rightDirection ? -0.8f : 0.8f;
    transform().SetEulerAngles({0, 0, angle});
}
