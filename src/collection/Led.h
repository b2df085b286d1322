#pragma once
// A light that blinks 0.4 s on and 0.4 s off while Piscar is set: lit on its own sorting layer,
// dark on "Default" (behind the background).
#include <string>

#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class Led : public engine::Component {
    ZT_COMPONENT(Led)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    bool Piscar() const { return piscar; }
    void Piscar(bool on) { piscar = on; }

    bool piscar = false;
    float tempoLed = 0.4f;
    // The lit layer: "ItemsAlmanix" in the book, "StarRoleta" elsewhere (set at creation).
    std::string nameLayer;

private:
    engine::SpriteRenderer* spRenderer = nullptr;
    float horaAceso = 0;
    float horaApagado = 0;
};
