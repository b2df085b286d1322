/*
 * Gives the x of its own object as the screen centre, and finds itself through the main camera.
 */
#include "eggstage/CameraScript.h"

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/Camera.h"

using namespace engine;

void CameraScript::Bind(Fields& f) { f.Field("velocidadeTela", velocidadeTela); }

float CameraScript::PosXCenterTela() const { return gameObject()->transform().position().x; }

CameraScript* CameraScript::Main() {
    Camera* c = Camera::main();
    // Callers must be ready for null.
    return c ? c->GetComponent<CameraScript>() : nullptr;
}
