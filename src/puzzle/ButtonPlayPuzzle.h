#pragma once
// The puzzle's play/stop button: it carries the player's input and judges a stop. Enabled
// exactly when its alpha is 1. Play starts the scrambling and dims the button for timePlay
// (3 s), after which it comes back as the stop button. Stop freezes the grid: on the whole
// picture the creature is won; otherwise a try is lost and, if tries remain, the button comes
// back as the play button timeStop (1 s) later. After a win or the last try it stays dimmed
// until the game closes.
#include <string>
#include <vector>

#include "frontend/CueSource.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class Led;
class Nomes;
class Puzzle;
class Zorblin;

class ButtonPlayPuzzle : public engine::Component, public CueSource {
    ZT_COMPONENT(ButtonPlayPuzzle)
public:
    void Awake() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void Bind(engine::Fields& f) override;

    bool Enabled() const;
    // The cues of a player who does not read: "won" and "lost" from the end of a game until
    // the next one, "goal" while a first-level game scrambles, and the tap itself at the first
    // level while play waits or while a stop would win.
    int CueLevel(const std::string& what) const override;
    void SetEnabled(bool enabled);
    void SetButtonPlay();
    // The won creature's record, all of it written as one.
    void UpdateStoredKeys(const std::string& numberZor);
    static void DeleteListLastZrbs();
    // The scramble interval of a game at this level for a creature of this rarity group.
    static float IntervalFor(int level, const std::string& group, float current);

    // Scene data.
    const engine::Sprite* buttonStop = nullptr;
    const engine::Sprite* buttonPlay = nullptr;
    float timePlay = 3;
    float timeStop = 1;
    float timeToClose = 4.5f;
    float timeToCloseLosing = 3.5f;

    std::vector<engine::AudioSource*> somButton;  // 0 stop armed, 1 play, 2 win, 3 try lost, 4 game lost
    Puzzle* puzzleClass = nullptr;
    engine::SpriteRenderer* spRenderer = nullptr;
    float timeEnabled = 3;
    float horaDisable = 0;
    float horaWinPuzzle = 0;
    bool clickedPlay = false;
    Led* ledClass = nullptr;
    Nomes* nomesClass = nullptr;
    Zorblin* zorblinGrupoClass = nullptr;

private:
    void PressPlay(float now);
    void PressStop(float now);
    void Win(float now);
    void EndOfGame(float now);

    float timeToCloseWinning = 4.5f;  // the scene data's timeToClose: a win's, whatever a loss set
};
