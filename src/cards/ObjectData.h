#pragma once
// Where an object of the card board stood at creation, and its horizontal scale, so the
// board can be put back as it was.
#include "platform/core/Component.h"

class ObjectData : public engine::Component {
    ZT_COMPONENT(ObjectData)
public:
    void Awake() override;

    float posXIni = 0;
    float posYIni = 0;
    float scale = 1;
};
