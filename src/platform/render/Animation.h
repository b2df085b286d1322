#pragma once
// A small clip player for the bursts and explosions that scene data animates: sprite frames
// at a frame rate, optional scale and alpha keys, and named methods called at set times
// (on every component of the object that offers them).
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

struct Sprite;

class Animation : public Component {
    ZT_COMPONENT(Animation)
public:
    void Awake() override;
    void Bind(Fields& f) override;

    std::vector<const Sprite*> frames;
    float frameRate = 12;
    float length = 0;  // 0: as long as the frames last
    bool loop = false;
    bool playOnAwake = true;
    std::vector<float> eventTimes;          // seconds into the clip
    std::vector<std::string> eventMethods;  // called at the matching time
    std::vector<float> scaleKeys;           // t, x, y, t, x, y, ...
    std::vector<float> alphaKeys;           // t, a, t, a, ...

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float Time() const { return time_; }
    float Length() const;
    void Advance(float dt);

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    void Apply();
    bool playing_ = false;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
};

}  // namespace engine
