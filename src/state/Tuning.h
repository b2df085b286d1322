#pragma once
// The numbers a designer tunes, from the "Tuning" section of a product's settings (a balance
// study compares two of them). Every field defaults to the game's own rule, so without the
// section the game plays exactly as it always did. A bad value is reported naming the file
// and field, and the default stands.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct Tuning {
    // Taps and coins of a small egg by rarity: common, medium, rare, very rare.
    std::array<int, 4> eggTaps{10, 15, 20, 30};
    std::array<int, 4> eggCoins{1, 2, 3, 4};
    int goldenCoins = 10;
    // Taps of every egg on stage 1; 0 keeps the stage's own number.
    int stage1Taps = 0;
    // The egg ordinal (1..10; 0 for none) that brings a stage's interstitial: on stage 1 a
    // fixed one; later the first of the three with chance [0], else the second with chance [1]
    // of the rest, else the third.
    int interstitialEggStage1 = 6;
    std::array<int, 3> interstitialEggs{5, 6, 7};
    std::array<float, 2> interstitialEggChances{1.0f / 3.0f, 2.0f / 3.0f};
    // Chance that an odd stage above 7 offers a mini-game (the odd stages up to 7 always do).
    double minigameOfferChance = 0.6;

    // The tuning in force (the defaults until a product's settings say otherwise).
    static const Tuning& Current();
    // Reads the section (null: none) over the defaults; each error names file and field.
    static std::vector<std::string> Apply(const nlohmann::json& section, const std::string& file);
    static void Reset();
};
