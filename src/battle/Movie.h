#pragma once
// The picture story's fades ("Animations", object "Movie"): it fades in at 0.01 a frame;
// Finalize fades it out at 0.03 a frame and loads "Battle".
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

class Movie : public engine::Component {
    ZT_COMPONENT(Movie)
public:
    void Awake() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    void MakeFadeIn();
    void MakeFadeOut();
    void SetFinalize(bool v);
    bool Finalize() const { return finalize; }

    float velocityFadeIn = 0.01f;
    float velocityFadeOut = 0.03f;

private:
    engine::GameObject* panelBlack = nullptr;
    bool showPanelBlack = true;
    bool finalize = false;
};
