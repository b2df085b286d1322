// Faults a player met on the real egg stage: each case plays the real scene with real taps.
#include <gtest/gtest.h>

#include <sstream>

#include "creature/ItemBreaker.h"
#include "eggstage/BigEgg.h"
#include "eggstage/SmallEgg.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

struct EggStage : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    void Open(int stage, std::uint64_t seed = 1) {
        store.SetInt(keys::NumeroFase, stage);
        store.SetString(keys::Gdpr, "0");
        EngineOptions o;
        o.seed = seed;
        o.resources = &resources;
        o.store = &store;
        e = std::make_unique<Engine>(o);
        LocalAdNetwork::Default().SetFill(false);
        ASSERT_TRUE(e->LoadSceneNow("Gameplay"));
        Play("wait 1\n");
        egg = BigEgg::Find();
        ASSERT_NE(egg, nullptr);
        breaker = GameObject::Find("ItemBreaker")->GetComponent<ItemBreaker>();
    }
    void Play(const std::string& text) {
        std::ostringstream out;
        PlaytestScript s(*e, 60, out);
        std::istringstream in(text);
        ASSERT_TRUE(s.Parse(in, "stage")) << s.Error();
        ASSERT_EQ(s.Run(), 0) << s.Error();
    }
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
    BigEgg* egg = nullptr;
    ItemBreaker* breaker = nullptr;
};

// A strike belongs to the egg it was aimed at: none starts while the egg swells open, and one
// under way when the egg opens ends there, so the next egg starts with no tap counted.
TEST_F(EggStage, NoStrikeOfAnOpeningEggCountsOnTheNextOne) {
    Open(12);
    egg->qtdeClicks = egg->qtdeClicksOpen;
    egg->horaOpenEgg = Time::time();
    Play("tap BigEgg\nframes 1\n");
    EXPECT_FALSE(breaker->Move()) << "a tap while the egg swells started a strike";

    // Colour the creature and end the reveal: the next egg comes.
    Play("wait 1.5\ntap BigEgg\nwait 2.5\ntap BigEgg\nwait 2\n");
    ASSERT_EQ(store.GetInt(keys::TotalZrb), 1);
    ASSERT_EQ(egg->qtdeClicks, 0);

    // Now a strike already on its way when the egg becomes ready.
    breaker->Move(true);
    egg->qtdeClicks = egg->qtdeClicksOpen;
    egg->horaOpenEgg = Time::time();
    Play("wait 0.5\n");
    EXPECT_TRUE(egg->isBlack);
    EXPECT_FALSE(breaker->Move()) << "the strike outlived its egg";
    Play("wait 1.5\ntap BigEgg\nwait 2.5\ntap BigEgg\nwait 3\n");
    EXPECT_EQ(store.GetInt(keys::TotalZrb), 2);
    EXPECT_EQ(egg->qtdeClicks, 0) << "the next egg starts a tap down";
}

}  // namespace
