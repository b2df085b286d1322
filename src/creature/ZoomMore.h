#pragma once
// Grows its object in from nothing to its full scale.
#include "platform/core/Component.h"

class ZoomMore : public engine::Component {
    ZT_COMPONENT(ZoomMore)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    // True starts a grow-in from scale 0 (again from 0 if one is running).
    void SetActive(bool value);
    bool Active() const { return active; }
    bool Zooming() const { return zooming; }
    void SetZooming(bool value) { zooming = value; }
    void SetSizeDefault();
    void SetSizeDefault(float x, float y);

    float velocity = 0.01f;

private:
    float sizeXDefault = 1, sizeYDefault = 1;
    bool active = false;
    bool zooming = false;
};
