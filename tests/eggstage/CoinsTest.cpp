// Coins of a revealed creature, flown for real in a small egg stage: the routine that pays
// them, the flight, the big coin's pulse that frees the taps, and the four-digit counter.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "creature/StageNumbers.h"
#include "eggstage/BigCoin.h"
#include "eggstage/BigEgg.h"
#include "eggstage/Coin.h"
#include "support/StageWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// The big egg just above the middle, the counter's big coin at the top right (1.7, 5.6).
const char* kStage = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 0, -10] },
    "camera": {}, "components": [ { "type": "CameraScript" } ] },
  { "name": "BigEgg", "tag": "BigEgg", "transform": { "position": [0, 0.34] },
    "components": [ { "type": "BigEgg", "versionWithCoins": true } ] },
  { "name": "GameCoins", "transform": { "position": [1.2, 5.6] }, "children": [
    { "name": "BigCoin", "transform": { "position": [0.5, 0], "scale": 0.9 },
      "sprite": { "sprite": "Sprites/Coins/Coin", "layer": "LevelNumbers" },
      "components": [ { "type": "BigCoin" } ] },
    { "name": "CoinNumber1", "sprite": {}, "components": [ { "type": "StageNumbers" } ] },
    { "name": "CoinNumber2", "sprite": {}, "components": [ { "type": "StageNumbers" } ] },
    { "name": "CoinNumber3", "sprite": {}, "components": [ { "type": "StageNumbers" } ] },
    { "name": "CoinNumber4", "sprite": {}, "components": [ { "type": "StageNumbers" } ] } ] },
  { "name": "SoundsCoins", "audio": [ { "clip": "Sounds/Coins/CoinOut" }, { "clip": "Sounds/Coins/CoinIn" } ] },
  { "name": "ParticlesCoinsIni", "particles": { "looping": false, "playOnAwake": false, "burst": 10, "duration": 0.1 },
    "components": [ { "type": "ParticleCoins" } ] },
  { "name": "ParticlesCoinsEnd", "particles": { "looping": false, "playOnAwake": false, "burst": 10, "duration": 0.1 },
    "components": [ { "type": "ParticleCoins" } ] }
] })";

// As the scene is opened by the test itself, a starting total can be stored beforehand.
struct CoinsTest : ::testing::Test {
    void Open() {
        w.Open(kStage);
        egg = w.Get<BigEgg>("BigEgg");
        ASSERT_NE(egg, nullptr);
    }
    // Digits come units first, so a total of 10 reads 0, 1, -1, -1. A blank place is -1; -99 marks
    // a counter object that was not found, so the two can't be confused.
    std::vector<int> Digits() {
        std::vector<int> out;
        for (StageNumbers* d : egg->coinNumbers) out.push_back(d ? d->numeroEscolhido : -99);
        return out;
    }
    StageWorld w;
    BigEgg* egg = nullptr;
};

TEST_F(CoinsTest, ARareEggPaysThreeCoinsAQuarterSecondApartEachAddingOneToTheTotal) {
    w.store.SetInt(keys::TotalCoins, 7);
    Open();
    // A quick pulse, over before the next coin arrives: the taps come back while coins fly.
    w.Get<BigCoin>("BigCoin")->velocity = 0.05f;
    // The second source on the object is the arrival sound, following the order of the clips in
    // kStage.
    auto* coinIn = w.Object("SoundsCoins")->GetComponents<AudioSource>()[1];
    w.Frames(1);
    egg->qtdeCoinsEgg = 3;
    egg->CreateCoins();
    // The taps are held from the moment the coins are ordered, before any has landed.
    EXPECT_TRUE(egg->playingCoin);

    // Clones are told apart by id, so a coin that flies for many frames has its creation time
    // noted once, on the frame it is first seen.
    std::set<std::uint64_t> seen;
    std::vector<double> made;
    std::vector<int> totals;
    bool freedWhileFlying = false, heardCoinIn = false;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        std::vector<GameObject*> flying = w.All("Coin(Clone)");
        for (GameObject* c : flying)
            if (seen.insert(c->id()).second) made.push_back(w.e->FrameTime());
        if (!egg->playingCoin && !flying.empty()) freedWhileFlying = true;
        int total = w.store.GetInt(keys::TotalCoins);
        // Only changes are kept, and the first entry is the starting 7. That is why the sound is
        // looked for from the second entry on, in the same frame as the new total.
        if (totals.empty() || totals.back() != total) {
            totals.push_back(total);
            if (totals.size() > 1) heardCoinIn = heardCoinIn || coinIn->isPlaying();
        }
        w.Frames(1);
    }
    // Must stop the test on failure, as the gaps below are only meaningful for three coins.
    ASSERT_EQ(made.size(), 3u);
    for (std::size_t i = 1; i < made.size(); ++i) {
        EXPECT_GE(made[i] - made[i - 1], 0.25 - 1e-6);
        // A wait can only end on a frame, so a gap may run up to one frame, 1/60 s, past the
        // quarter second.
        EXPECT_LE(made[i] - made[i - 1], 0.25 + 1 / 60.0 + 1e-6);
    }
    EXPECT_EQ(totals, (std::vector<int>{7, 8, 9, 10}));  // one coin at a time
    EXPECT_TRUE(w.All("Coin(Clone)").empty());
    EXPECT_EQ(egg->qtdeCoinsTotal, 10);
    EXPECT_EQ(Digits(), (std::vector<int>{0, 1, -1, -1}));
    EXPECT_TRUE(freedWhileFlying);
    EXPECT_TRUE(heardCoinIn);
    EXPECT_FALSE(egg->playingCoin);
    // The big coin's place in the world: its parent's 1.2 plus its own 0.5 across, and 5.6 up.
    EXPECT_EQ(w.Object("ParticlesCoinsEnd")->transform().position().xy(), Vector2(1.7f, 5.6f));
    EXPECT_EQ(w.Object("BigCoin")->transform().localScale(), Vector3(0.9f, 0.9f, 0.9f));
}

TEST_F(CoinsTest, TheFlightStartsAtAThousandthOfAUnitPerStepAndGains00013EachStep) {
    Open();
    const Prefab* prefab = LoadPrefab("Prefabs/Coin");
    ASSERT_NE(prefab, nullptr);
    std::vector<Coin*> coins;
    // Several coins are made at once because each picks its own spin, and both should turn up.
    for (int i = 0; i < 6; ++i) coins.push_back(Instantiate(prefab)->GetComponent<Coin>());
    EXPECT_TRUE(SceneLoader::LastErrors().empty());
    int right = 0;
    for (Coin* c : coins) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->transform().position(), Vector3(0, 0, 0));
        EXPECT_EQ(c->velocity, 0.001f);
        right += c->rightDirection ? 1 : 0;
    }
    EXPECT_GT(right, 0);  // both spins occur
    EXPECT_LT(right, 6);
    EXPECT_TRUE(w.Object("SoundsCoins")->GetComponents<AudioSource>()[0]->isPlaying());
    // The burst plays at the egg, 0.34 up, although the coins themselves start from the origin.
    EXPECT_EQ(w.Object("ParticlesCoinsIni")->transform().position().xy(), w.Object("BigEgg")->transform().position().xy());
    EXPECT_TRUE(w.Get<ParticleSystem>("ParticlesCoinsIni")->isPlaying());

    const Vector2 target(1.7f, 5.6f);
    // About 5.85 units from the origin, the whole way a coin has to go.
    const float length = target.Length();
    double travelled = 0;
    for (int step = 1; step <= 40; ++step) {
        w.Steps(1);
        // The speed grows before the coin moves, so the first step already covers 0.0023. After 40
        // steps the sum is 0.04 + 0.0013 * 820 = 1.106, well short of the big coin, which is why
        // the total is still 0 at the end.
        travelled += 0.001 + 0.0013 * step;
        for (Coin* c : coins) {
            EXPECT_NEAR(c->velocity, 0.001 + 0.0013 * step, 1e-6);
            Vector2 p = c->transform().position().xy();
            EXPECT_NEAR(p.Length(), travelled, 1e-4) << step;
            // The cross product is 0 for a point on the line to the target. It equals the distance
            // off that line times the target's length, hence the scaled tolerance.
            EXPECT_NEAR(p.x * target.y - p.y * target.x, 0, 1e-4 * length);  // straight at the big coin
            EXPECT_EQ(c->angle, (c->rightDirection ? -5.0f : 5.0f) * static_cast<float>(step));
        }
    }
    EXPECT_EQ(w.store.GetInt(keys::TotalCoins), 0);  // none has arrived yet
}

TEST_F(CoinsTest, TheBigCoinSwellsAndShrinksBackThenFreesTheTaps) {
    Open();
    GameObject* big = w.Object("BigCoin");
    // No coin is flown here: raising the two flags by hand is enough to start the pulse.
    egg->playingCoin = true;
    egg->makeZoomCoinOut = true;
    float last = 0.9f, largest = 0;
    int steps = 0;
    // The step limit turns a pulse that never ends into a failed check instead of an endless loop.
    while (egg->makeZoomCoinOut && steps < 100) {
        w.Steps(1), ++steps;
        Vector3 s = big->transform().localScale();
        EXPECT_NEAR(s.x - last, 0.008f, 1e-5);
        EXPECT_EQ(s.y, s.x);
        last = s.x, largest = std::max(largest, s.x);
    }
    EXPECT_GE(largest, 1.1f);
    // Growth stops on the first step that reaches 1.1, so it can overshoot by less than one step.
    EXPECT_LT(largest, 1.1f + 0.008f);
    EXPECT_TRUE(egg->makeZoomCoinIn);
    while (egg->makeZoomCoinIn && steps < 200) {
        // The taps stay held through the whole shrink and come back only with its last step.
        EXPECT_TRUE(egg->playingCoin);
        w.Steps(1), ++steps;
        float x = big->transform().localScale().x;
        // The step that ends the shrink is left out, as it settles the coin on exactly 0.9 and
        // need not change it by a full 0.008.
        if (egg->makeZoomCoinIn) {
            EXPECT_NEAR(last - x, 0.008f, 1e-5);
        }
        last = x;
    }
    EXPECT_EQ(steps, 2 * 25);  // 0.2 up and 0.2 down by 0.008
    EXPECT_FALSE(egg->playingCoin);
    EXPECT_FALSE(egg->makeZoomCoinOut);
    EXPECT_EQ(big->transform().localScale(), Vector3(0.9f, 0.9f, 0.9f));
    w.Steps(5);
    EXPECT_EQ(big->transform().localScale(), Vector3(0.9f, 0.9f, 0.9f));  // still until the next coin
}

TEST_F(CoinsTest, TheCounterShowsTheLastFourDigitsAndBlanksThePlacesTheTotalDoesNotReach) {
    Open();
    // A total of 0 still shows one 0 in the units place. At 12345 the leading 1 has no place left
    // and is dropped, giving 5, 4, 3, 2 from the units up.
    struct Case { int total; std::vector<int> digits; } cases[] = {
        {0, {0, -1, -1, -1}},   {9, {9, -1, -1, -1}},  {10, {0, 1, -1, -1}},
        {999, {9, 9, 9, -1}},   {1000, {0, 0, 0, 1}},  {12345, {5, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        // Only the stored total is changed, so the refresh has to read it from the store.
        w.store.SetInt(keys::TotalCoins, c.total);
        egg->RefreshCoinsCounter();
        EXPECT_EQ(Digits(), c.digits) << c.total;
        // The egg keeps the whole total even when the counter shows just its last four digits.
        EXPECT_EQ(egg->qtdeCoinsTotal, static_cast<float>(c.total));
    }
}

TEST_F(CoinsTest, AnEggThatPaysNothingDoesNotHoldTheTaps) {
    Open();
    egg->qtdeCoinsEgg = 0;
    egg->CreateCoins();
    // Half a second, twice the gap between coins, so a coin paid by mistake would have had time to
    // appear.
    w.Frames(30);
    EXPECT_FALSE(egg->playingCoin);
    EXPECT_TRUE(w.All("Coin(Clone)").empty());
}

}  // namespace
