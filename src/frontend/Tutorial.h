#pragma once
// The tutorial "Tutorial": with no input from the player, a glove strikes the egg twice,
// cracks show, the egg vanishes and the creature inside comes to the front; the
// demonstration repeats every 5.5 s. After the first run the play button shows; a tap on it
// records the tutorial as seen and fades out to the versus screen.
#include <initializer_list>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
struct Sprite;
}  // namespace engine

class Tutorial : public engine::Component {
    ZT_COMPONENT(Tutorial)
public:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    void SetFinalize(bool v);
    bool Finalize() const { return finalize; }
    void PlaySound(int index);
    void ChooseBackground();

    const engine::Sprite* backgroundDay = nullptr;
    const engine::Sprite* backgroundNight = nullptr;
    float timeInterval = 0.75f;

private:
    // A step of the demonstration: armed at a time, or not armed.
    struct Step {
        bool armed = false;
        float hour = 0;
    };
    bool Due(Step& step) const;
    void Arm(Step& step, float hour);
    void GloveTo(float x, float y, int burstOrder);
    void ShowCracks(std::initializer_list<int> which);
    void PartsOrder(int order);

    engine::GameObject* panelBlack = nullptr;
    bool showPanelBlack = true;
    bool finalize = false;
    engine::GameObject* bigEgg = nullptr;
    engine::GameObject* glove = nullptr;
    engine::GameObject* explosion = nullptr;
    engine::GameObject* crack[5] = {};
    engine::GameObject* buttonPlay = nullptr;
    std::vector<engine::GameObject*> rachados;
    std::vector<engine::GameObject*> zrbParts;
    Step hourStage0, hourStage1, hourStage2, hourStage21, hourStage3, hourStage4;
    std::vector<engine::AudioSource*> sounds;
};
