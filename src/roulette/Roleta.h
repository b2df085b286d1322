#pragma once
// The roulette wheel. Every frame while the panel's GirarRoleta holds it speeds up, turns
// steadily or slows down (speeds per frame) and turns clockwise; when the speed has fallen to
// 0 the slot under the pointer is won. Three seconds later the wheel, the slots and the
// button shrink away, the won creature is shown large with its name and voice and recorded
// like an egg's; four seconds after that the panel closes.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class BigEgg;
class PanelRoleta;

class Roleta : public engine::Component {
    ZT_COMPONENT(Roleta)
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    void WinZorblin();
    void ShowZorblin();
    void PiscaLeds();
    // The creature number of the figure on the slot object of that name (0 without one).
    int GetNumZorblin(const std::string& nameZorblinObject) const;
    // The slot, 1 to 8, under the pointer at the wheel's z rotation theta (0 <= theta <= 360).
    static int SlotAt(float theta);

    // Scene data.
    float fatorAceleracao = 0.01f;  // degrees per frame per frame
    float tempoClose = 4;
    float tempoPisca = 0.2f;

    float angle = 0;  // accumulated; never reset
    float horaLedAceso = 0, horaLedApagado = 0;
    float horaWin = 0;
    float sizeX = 1;
    float horaClose = 0;
    bool makeZoomMenos = false;
    int numZorblin = 0;
    int wonSlot = 1;
    std::vector<engine::AudioSource*> sons;  // 0 a slot popped up, 1 the wheel stopped
    engine::GameObject* leds = nullptr;
    engine::GameObject* panelRoleta = nullptr;
    PanelRoleta* panelRoletaClass = nullptr;
    engine::GameObject* nomes = nullptr;
    engine::GameObject* effect = nullptr;
    BigEgg* bigEggClass = nullptr;

private:
    void Shrink();
};
