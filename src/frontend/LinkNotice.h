#pragma once
// A short notice when a link could not be opened (no browser or mail program for it): shown
// for a few seconds over the menu, so that the tap gets an answer.
#include <string>

#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class LinkNotice : public engine::Component {
    ZT_COMPONENT(LinkNotice)
public:
    void Start() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    bool Showing() const;

    float tempoNotice = 3;          // seconds on screen
    std::string layerShown = "LevelNumbers";

private:
    engine::SpriteRenderer* spRenderer = nullptr;
    float horaShown = 0;
};
