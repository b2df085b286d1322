#pragma once
// The player's five life pieces, tagged "LifePlayer"; each name carries its number at
// characters 10 and 11 ("LifePlayer01" ... "LifePlayer05").
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class Player;

class LifePlayer : public engine::Component {
    ZT_COMPONENT(LifePlayer)
public:
    void Awake() override;
    void Start() override;

    void AdjustLifeBar();
    void SetLifeDying();
    // The number a piece's name carries at characters `at` and `at` + 1; 0 when it has none.
    static int PieceNumber(const std::string& name, std::size_t at);

private:
    std::vector<engine::GameObject*> lifesPlayer;
    Player* playerClass = nullptr;
};
