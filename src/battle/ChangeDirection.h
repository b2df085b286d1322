#pragma once
// An edge trigger: the boss entering it turns its flight around.
#include "platform/core/Component.h"

class MoveArt;

class ChangeDirection : public engine::Component {
    ZT_COMPONENT(ChangeDirection)
public:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    MoveArt* moveArtClass = nullptr;
};
