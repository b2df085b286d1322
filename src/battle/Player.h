#pragma once
// The player's creature in the battle ("Player"): lives, facing, the beam's freeze in the
// two ice blocks, the loss (frozen for good, then after 4 s the video offer or a new battle)
// and the home walk's flags. Walking itself is MovePlayer's.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class Battle;
class IceBlock;
class LifePlayer;
class MovePlayer;
class PanelVideo;
class Shake;

class Player : public engine::Component {
    ZT_COMPONENT(Player)
public:
    void Awake() override;
    void FixedUpdate() override;

    static Player* Find();
    void ChangeDirection();
    // "Left" when x < 0, "Right" when x > 0, "Center" at exactly 0.
    std::string GetPlayerPosition() const;
    void ShowIceBlocks(bool show);
    void KillPlayer();
    void PlaySound(int index);

    void SetPosXLeft(float v);
    void SetQtdeLifes(float v);
    void SetHitted(bool v);
    void SetKill(bool v);
    void SetGoHome(bool v);
    void SetDying(bool v);

    float posXLeft = 0;
    float posXRight = 0;
    float qtdeLifes = 5;
    float timeToFinish = 4;
    bool arrived = false;
    bool directionRight = true;
    bool walking = false;
    bool hitted = false;
    bool playedParticlesIce = false;
    bool kill = false;
    bool goHome = false;
    bool dying = false;

private:
    float hourKill = 0;
    bool deciding = false;  // hourKill holds a running wait
    Shake* shakeClass = nullptr;
    LifePlayer* lifeClass = nullptr;
    engine::GameObject* iceBlock1 = nullptr;
    engine::GameObject* iceBlock2 = nullptr;
    engine::GameObject* iceBlock1Center = nullptr;
    engine::GameObject* iceBlock2Center = nullptr;
    IceBlock* iceBlock1Class = nullptr;
    IceBlock* iceBlock2Class = nullptr;
    std::vector<engine::AudioSource*> sounds;
    MovePlayer* movePlayerClass = nullptr;
    PanelVideo* panelVideosClass = nullptr;
    Battle* battleClass = nullptr;
};
