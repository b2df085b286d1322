#pragma once
// On the main camera: tells every object where the screen centre is. Nothing moves the
// camera in the egg stage; its speed is kept only to be stopped.
#include "platform/core/Component.h"

class CameraScript : public engine::Component {
    ZT_COMPONENT(CameraScript)
public:
    void Bind(engine::Fields& f) override;

    float PosXCenterTela() const;
    void StopCamera() { velocidadeTela = 0; }
    // The camera of the scene being played, or null.
    static CameraScript* Main();

    float velocidadeTela = 0;
};
