#pragma once
// The picture story before a boss: fifteen full-screen pictures "Image1" ... "Image15"
// (tagged "Zorblin"). Picture 1 stays 3 s, pictures 2 to 14 follow every 0.2 s, then 14 and
// 15 flicker; at the sixth return to 14 the fade out to "Battle" starts, and the flicker goes
// on under it.
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class Movie;

class MovieGlacor : public engine::Component {
    ZT_COMPONENT(MovieGlacor)
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Bind(engine::Fields& f) override;

    bool ChangeImage(engine::GameObject* imageNew, engine::GameObject* imageOld);
    bool ChangeImage(engine::GameObject* imageNew, engine::GameObject* imageOld, float time);
    int Stage() const { return stage; }

    float timeFirstImage = 3;
    float timeChange = 0.2f;

private:
    engine::GameObject* Image(int n) const;

    engine::GameObject* images[15] = {};
    float hourEvent = 0;
    int stage = 1;
    int cont = 0;
    Movie* movieClass = nullptr;
};
