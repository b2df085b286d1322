/*
 * Checks how a JSON section of tuned numbers is laid over the game's built-in defaults. Each test
 * hands Tuning::Apply a parsed section and a file label, looks at the error texts it returns, then
 * reads the outcome through Tuning::Current. Those values are shared by the whole process, so the
 * fixture resets them after each test. A bad entry costs only a message that starts with the file
 * label, and the default stays in force.
 */
#include <gtest/gtest.h>

#include "state/Tuning.h"

namespace {

using json = nlohmann::json;

struct TuningTest : ::testing::Test {
    // Without this, the goldenCoins of 20 set by one test would still be there for the next test
    // that reads the defaults before applying a section.
    void TearDown() override { Tuning::Reset(); }
};

// A default-built json is null and stands for a settings file with no such section, which is no
// error.
TEST_F(TuningTest, WithoutTheSectionTheGameKeepsItsOwnNumbers) {
    EXPECT_TRUE(Tuning::Apply(json(), "settings/quorvia.json").empty());
    const Tuning& t = Tuning::Current();
    // The four places run common, medium, rare, mrare.
    EXPECT_EQ(t.eggTaps, (std::array<int, 4>{10, 15, 20, 30}));
    EXPECT_EQ(t.eggCoins, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(t.goldenCoins, 10);
    // Zero is outside the 1 to 999 a section may give, so it is reached only by leaving the key
    // out.
    EXPECT_EQ(t.stage1Taps, 0);
    EXPECT_EQ(t.interstitialEggStage1, 6);
    EXPECT_EQ(t.interstitialEggs, (std::array<int, 3>{5, 6, 7}));
    EXPECT_EQ(t.interstitialEggChances[0], 1.0f / 3.0f);
    EXPECT_EQ(t.interstitialEggChances[1], 2.0f / 3.0f);
    // The mini-game threshold must be the very float the game always compared with.
    EXPECT_EQ(static_cast<float>(1.0 - t.minigameOfferChance), 0.4f);
}

// Keys left out keep their defaults, inside the rarity objects too: "rare": 12 changes only the
// third place of eggTaps. The "comment" key passes without an error, unlike other unknown keys.
TEST_F(TuningTest, GoodValuesAreTaken) {
    auto errors = Tuning::Apply(json::parse(R"({"eggTaps": {"rare": 12}, "eggCoins": {"mrare": 9},
        "goldenCoins": 20, "stage1Taps": 4, "interstitialEggStage1": 0, "interstitialEggs": [8, 9, 10],
        "interstitialEggChances": [0.5, 1], "minigameOfferChance": 0.25, "comment": "later ads"})"),
                                "trial.json");
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const Tuning& t = Tuning::Current();
    EXPECT_EQ(t.eggTaps, (std::array<int, 4>{10, 15, 12, 30}));
    EXPECT_EQ(t.eggCoins, (std::array<int, 4>{1, 2, 3, 9}));
    EXPECT_EQ(t.goldenCoins, 20);
    EXPECT_EQ(t.stage1Taps, 4);
    EXPECT_EQ(t.interstitialEggStage1, 0);
    EXPECT_EQ(t.interstitialEggs, (std::array<int, 3>{8, 9, 10}));
    EXPECT_EQ(t.interstitialEggChances[0], 0.5f);
    EXPECT_EQ(t.minigameOfferChance, 0.25);
}

TEST_F(TuningTest, EachBadValueIsNamedAndItsDefaultStands) {
    struct Case {
        const char* section;
        const char* error;
    };
    const Case cases[] = {
        {R"({"stage1Taps": "three"})", "trial.json: Tuning.stage1Taps: expected a whole number from 1 to 999, found \"three\"; the default stands"},
        {R"({"stage1Taps": 0})", "trial.json: Tuning.stage1Taps: expected a whole number from 1 to 999, found 0; the default stands"},
        {R"({"eggTaps": {"medium": 2.5}})", "trial.json: Tuning.eggTaps.medium: expected a whole number from 1 to 999, found 2.5; the default stands"},
        {R"({"eggTaps": {"huge": 3}})", "trial.json: Tuning.eggTaps.huge: not a rarity (common, medium, rare or mrare); left out"},
        {R"({"eggCoins": [1, 2]})", "trial.json: Tuning.eggCoins: expected an object of common, medium, rare and mrare, found [1,2]; the default stands"},
        {R"({"interstitialEggs": [5, 6]})", "trial.json: Tuning.interstitialEggs: expected three egg ordinals from 0 (none) to 10, found [5,6]; the default stands"},
        {R"({"interstitialEggs": [5, 6, 11]})", "trial.json: Tuning.interstitialEggs[2]: expected a whole number from 0 to 10, found 11; the default stands"},
        {R"({"interstitialEggChances": [0.5, 1.5]})", "trial.json: Tuning.interstitialEggChances[1]: expected a chance from 0 to 1, found 1.5; the default stands"},
        {R"({"minigameOfferChance": -0.1})", "trial.json: Tuning.minigameOfferChance: expected a chance from 0 to 1, found -0.1; the default stands"},
        {R"({"eggsPerStage": 4})", "trial.json: Tuning.eggsPerStage: not a tuned number; left out"},
        {R"([1])", "trial.json: Tuning: expected an object of tuned numbers, found [1]; the defaults stand"},
    };
    for (const Case& c : cases) {
        auto errors = Tuning::Apply(json::parse(c.section), "trial.json");
        // Stops the test here, as errors[0] below needs an entry.
        ASSERT_EQ(errors.size(), 1u) << c.section;
        EXPECT_EQ(errors[0], c.error);
        const Tuning& t = Tuning::Current();
        EXPECT_EQ(t.stage1Taps, 0) << c.section;
        EXPECT_EQ(t.eggTaps, (std::array<int, 4>{10, 15, 20, 30})) << c.section;
        EXPECT_EQ(t.eggCoins, (std::array<int, 4>{1, 2, 3, 4})) << c.section;
        EXPECT_EQ(t.interstitialEggs, (std::array<int, 3>{5, 6, 7})) << c.section;
        EXPECT_EQ(t.interstitialEggChances[1], 2.0f / 3.0f) << c.section;
        EXPECT_EQ(t.minigameOfferChance, 0.6) << c.section;
    }
}

// Sections do not add up: the 50 from a.json is back to 10 once b.json is applied.
TEST_F(TuningTest, ANewSectionStartsFromTheDefaults) {
    Tuning::Apply(json::parse(R"({"goldenCoins": 50})"), "a.json");
    Tuning::Apply(json::parse(R"({"stage1Taps": 5})"), "b.json");
    EXPECT_EQ(Tuning::Current().goldenCoins, 10);
    EXPECT_EQ(Tuning::Current().stage1Taps, 5);
}

}  // namespace
