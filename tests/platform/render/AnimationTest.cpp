// The small animation player and the particle system as the game sees them: state, named
// method calls at their times, and the end of a one-shot effect.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/Animation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

class Burst : public Component {
    ZT_COMPONENT(Burst)
public:
    // Registers the methods under the names that eventMethods uses below. Pop notes the frame it
    // was called in, so the test can check the moment as well as the call.
    void Bind(Fields& f) override {
        f.Method("Pop", [this] { calls.push_back("Pop@" + std::to_string(Time::frameCount())); });
        f.Method("Vanish", [this] { Destroy(gameObject()); });
    }
    std::vector<std::string> calls;
};

TEST(Animation, CallsNamedMethodsAtTheirTimesAndAnimatesScaleAndAlpha) {
    Engine e;
    GameObject* o = e.NewObject("Explosion", nullptr);
    auto* r = o->AddComponent<SpriteRenderer>();
    auto* burst = o->AddComponent<Burst>();
    auto* a = o->AddComponent<Animation>();
    // Times and methods are parallel lists: entry i of one belongs to entry i of the other.
    a->eventTimes = {0.1f, 0.5f};
    a->eventMethods = {"Pop", "Vanish"};
    // Scale keys are triples of time, x and y; alpha keys are pairs of time and alpha. At t =
    // 0.24, 0.6 of the way to the key at 0.4, x is 1 + 2 * 0.6 = 2.2 and alpha is 0.4.
    a->scaleKeys = {0, 1, 1, 0.4f, 3, 2};
    a->alphaKeys = {0, 1, 0.4f, 0};
    e.Adopt(o);
    EXPECT_TRUE(a->isPlaying());
    for (int i = 0; i < 12; ++i) e.Frame(0.02);  // t = 0.24
    // Pop is due at 0.1 s, which is frame 5 at 0.02 s a frame, and it must not repeat in the
    // frames after.
    EXPECT_EQ(burst->calls, (std::vector<std::string>{"Pop@5"}));
    EXPECT_NEAR(o->transform().localScale().x, 1 + 2 * (0.24f / 0.4f), 1e-4);
    EXPECT_NEAR(r->color.a, 1 - 0.24f / 0.4f, 1e-4);
    // The id is kept because o and its components are gone once Vanish has run.
    std::uint64_t id = o->id();
    for (int i = 0; i < 20; ++i) e.Frame(0.02);
    EXPECT_FALSE(e.IsAlive(id));  // "Vanish" at 0.5 s removed it
}

TEST(ParticleSystem, AOneShotSystemStopsPlayingWhenItsLastParticleIsGone) {
    Engine e;
    GameObject* o = e.NewObject("Stars", nullptr);
    auto* p = o->AddComponent<ParticleSystem>();
    p->looping = false;
    p->duration = 0.5f;
    p->emissionRate = 100;
    p->maxParticles = 20;
    p->startLifetime = 0.3f;
    e.Adopt(o);  // plays on awake
    for (int i = 0; i < 10; ++i) e.Frame(0.02);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 20);  // capped
    // This reaches 1.0 s. Emission ends at 0.5 s and the last particle, living 0.3 s, is gone by
    // about 0.8 s.
    for (int i = 0; i < 40; ++i) e.Frame(0.02);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
    p->Play();
    e.Frame(0.02);
    EXPECT_TRUE(p->isPlaying());
    // Passing true drops the live particles as well, so playing ends at once, with no further
    // frame.
    p->Stop(true);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
}

}  // namespace
