/*
 * Records the world position and the local x scale at Awake.
 */
#include "cards/ObjectData.h"

#include "platform/core/GameObject.h"

using namespace engine;

void ObjectData::Awake() {
    Vector3 p = transform().position();
    posXIni = p.x;
    posYIni = p.y;
    scale = transform().localScale().x;
}
