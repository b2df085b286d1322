// The bonus eggs that reward videos pay for, on the real egg stage with real taps: the golden
// egg of 100 videos counts the taps left in its digits whatever the stage, and every prize is
// a creature of the edition's book.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "creature/StageNumbers.h"
#include "creature/Zorblin.h"
#include "eggstage/BigEgg.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

struct BonusEgg : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    void TearDown() override {
        e.reset();
        GameManager::SetEditionSettings("");
    }
    // The menu first (the game manager and its edition), then the bonus stage of the milestone.
    void Open(const char* edition, const char* scene, int stage, int milestone, std::uint64_t seed = 1) {
        e.reset();
        store = std::make_unique<KeyStore>(":memory:");
        store->SetString(keys::Gdpr, "0");
        GameManager::SetEditionSettings(edition);
        LocalAdNetwork::Default().SetFill(false);
        EngineOptions o;
        o.seed = seed;
        o.resources = &resources;
        o.store = store.get();
        e = std::make_unique<Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow("Splash"));
        e->Frame(1.0 / 60);
        store->SetInt(keys::NumeroFase, stage);
        store->SetInt(keys::VideoEgg, milestone);
        store->SetInt(keys::VideosWatched, milestone);
        ASSERT_TRUE(e->LoadSceneNow(scene));
        Play("wait 1\n");
    }
    void Play(const std::string& text) {
        std::ostringstream out;
        PlaytestScript s(*e, 60, out);
        std::istringstream in(text);
        ASSERT_TRUE(s.Parse(in, "bonus")) << s.Error();
        ASSERT_EQ(s.Run(), 0) << s.Error() << out.str();
    }
    // What the golden countdown reads: the digits on a visible layer, highest place first.
    std::string Countdown() {
        std::string shown;
        for (int place = 4; place >= 1; --place) {
            auto* r = GameObject::Find("StageNumber" + std::to_string(place))->GetComponent<SpriteRenderer>();
            const std::string sprite = r->SpriteName();
            if (r->sortingLayerName == "Default" || sprite.empty()) continue;
            shown += sprite.substr(sprite.size() - 1);
        }
        return shown;
    }
    Resources resources{Resources::DefaultRoots()};
    std::unique_ptr<KeyStore> store;
    std::unique_ptr<Engine> e;
};

TEST_F(BonusEgg, TheGoldenEggOfAHundredVideosShowsTheTapsLeftAtAnyStage) {
    struct Case { int stage; int left[3]; } cases[] = {
        {7, {100, 78, 9}}, {37, {100, 99, 10}}, {150, {100, 42, 1}}, {1234, {100, 91, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        ASSERT_NO_FATAL_FAILURE(Open("quorvia", "Gameplay", c.stage, 100));
        BigEgg* egg = BigEgg::Find();
        ASSERT_NE(egg, nullptr);
        ASSERT_TRUE(egg->faseGolden && egg->stageBonus);
        for (int left : c.left) {
            SCOPED_TRACE(std::to_string(left) + " taps left");
            for (int taps = 0; 100 - egg->qtdeClicks > left && taps < 200; ++taps) Play("tap BigEgg\nwait 0.3\n");
            ASSERT_EQ(100 - egg->qtdeClicks, left);
            EXPECT_EQ(Countdown(), std::to_string(left));
        }
    }
}

// A prize is drawn from its milestone's level within the edition: a first-generation game
// never pays a creature above 150, which its book has no page for.
TEST_F(BonusEgg, EveryPrizeIsACreatureOfTheEditionsBook) {
    struct Game { const char* edition; const char* scene; const char* figure; int last; } games[] = {
        {"quorvia", "Gameplay", "ZorblinGrupo", 150},
        {"drumlet", "Cards", "ZorblinCardGrupo", 150},
        {"vexlo", "Puzzle", "ZorblinPuzzleGrupo", 150},
        {"quorvia-g2", "Gameplay", "ZorblinGrupo", 250},
    };
    for (const Game& g : games) {
        for (int milestone : {5, 15, 30, 50, 100}) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(std::string(g.edition) + " milestone " + std::to_string(milestone) + " seed " + std::to_string(seed));
                ASSERT_NO_FATAL_FAILURE(Open(g.edition, g.scene, 12, milestone, seed));
                const int prize = GameObject::Find(g.figure)->GetComponent<Zorblin>()->numZorblin;
                EXPECT_GE(prize, 1);
                EXPECT_LE(prize, g.last);
            }
        }
    }
    // Opened by taps, the egg records the creature it showed.
    ASSERT_NO_FATAL_FAILURE(Open("quorvia", "Gameplay", 12, 5, 2));
    const int prize = GameObject::Find("ZorblinGrupo")->GetComponent<Zorblin>()->numZorblin;
    Play("tap-until BigEgg TOTALZRB 1 0.5 120\n");
    EXPECT_EQ(store->GetString(keys::Zorblin(prize)), "true");
    EXPECT_LE(prize, 150);
}

}  // namespace
