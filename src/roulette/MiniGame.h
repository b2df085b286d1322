#pragma once
// The announcement panel of an accepted mini-game offer: it rises from below to the middle
// of the screen, plays its sound and, two seconds later, starts the game: the roulette in
// place, or the puzzle, card or knife scene behind the stage's closing fade.
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
}
class CameraScript;

class MiniGame : public engine::Component {
    ZT_COMPONENT(MiniGame)
public:
    void Awake() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    // Both place the panel at (screen centre x, -6); the first also starts the rise.
    void SetStartValues();
    void ResetPosition();

    // Scene data.
    float tempoFim = 2;

    bool move = false;
    float horaIni = 0;
    CameraScript* cameraClass = nullptr;
    engine::AudioSource* som = nullptr;

private:
    float CentreX() const;
};
