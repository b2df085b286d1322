// sprites.json: how big each sprite is in the world. The view is 12.8 units high at 100 px a
// unit (720 x 1280), so ppu = picture pixels per world unit; the longest matching prefix wins.
#include <string>
#include <vector>

#include "Jobs.h"

namespace ag {

namespace {

// Turns a hand-kept table of resource-path prefixes into JSON text that gives each prefix its
// pixels per unit and a centred pivot. The table is built once and only read after that; the JSON
// function walks it from top to bottom and returns a string, touching no files. Broad folder rows
// sit beside narrower rows that override them, and this relies on the reader letting the longest
// match win, so row order carries no meaning.
struct PrefixInfo {
    const char* prefix;
    // Divides the picture's pixels, so a larger value makes a smaller sprite: the 480 px puzzle
    // box at 100 is 4.8 units wide. It must stay above zero.
    int ppu;
    // The sum behind ppu, for maintainers only. It never reaches the JSON, so nothing notices when
    // it goes stale: update it by hand along with ppu or the picture's size.
    const char* why;
};

const std::vector<PrefixInfo>& prefixes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A row without a trailing slash matches every name that starts that way:
    // "Sprites/UI/ProgressBar" would also give ProgressBarEnd 100, but the longer row sets it to
    // 160.
    static const std::vector<PrefixInfo> v = {
        {"Sprites/Zorblins/Sliced/", 128, "384 px figure = 3 units, each 128 px slice 1 unit"},
        {"Sprites/Zorblins/Others/", 256, "offer banner figure 1.5 units"},
        {"Sprites/Names/", 160, "512 x 112 plate = 3.2 x 0.7 units"},
        {"Sprites/Eggs/Big/", 128, "big egg 3 units tall"},
        {"Sprites/Eggs/Cracks/", 128, "same size as the big egg"},
        {"Sprites/Eggs/Small/", 160, "small egg 1 unit tall"},
        {"Sprites/Numbers/", 256, "digit 0.5 unit tall"},
        {"Sprites/Backgrounds/", 100, "10.24 x 15.36 units before the game's own scale"},
        {"Sprites/UI/", 160, "buttons 1.2 units"},
        {"Sprites/UI/PanelBlack", 10, "9.6 x 16 units: covers the 7.2 x 12.8 view with room to spare"},
        {"Sprites/UI/PanelWhite", 10, "as the black panel"},
        {"Sprites/UI/PanelStage", 100, "6.2 x 7.6 units"},
        {"Sprites/UI/PanelTools", 100, "6 x 8.2 units"},
        {"Sprites/UI/ToolMark", 100, "one 1.64 x 1.42 cell of the tool menu"},
        {"Sprites/UI/Label", 200, "'Stage' 2.1 units wide"},
        {"Sprites/UI/Title", 60, "640 px title 10.7 units: about 5.3 units at the menu's 0.48 ... 0.54 pulse"},
        {"Sprites/UI/PanelConsent", 100, "6.8 x 9.6 picture, the card 6.4 x 7.5 units"},
        {"Sprites/UI/TextGDPR", 160, "consent texts 5.6 x 3 units"},
        {"Sprites/UI/ProgressBar", 100, "bar 4.2 units; the fill 0.66 units, stretched by the game"},
        {"Sprites/UI/ProgressBarEnd", 160, "0.6 unit"},
        {"Sprites/Effects/", 200, "stars 0.64 unit"},
        {"Sprites/Effects/LightRays", 100, "5.12 units behind a 3-unit creature"},
        {"Sprites/Effects/Burst", 100, "2.56 units"},
        {"Sprites/Coins/", 200, "coin 0.64 unit"},
        {"Sprites/Leaves/", 200, "leaf 0.48 unit"},
        {"Sprites/ItemBreaker/", 100, "tool units: the game scales each tool itself"},
        {"Sprites/ItemBreaker/Offer", 200, "offer card 1.5 units"},
        {"Sprites/Roulette/", 160, "roulette furniture: 64 px light 0.4 unit, 120 x 160 pointer"},
        {"Sprites/Roulette/Wheel", 1, "560 units at scale 1: in the scene at 0.01 (5.6 units), so its shrink of 0.0001 a frame lasts 100 frames"},
        {"Sprites/Roulette/Button", 1, "320 units at scale 1: at 0.006 in the scene (1.9 units), a 60-frame shrink"},
        {"Sprites/Roulette/StarLoose", 1, "64 units at scale 1: 0.06 ... 0.2 units at the loose stars' scales"},
        {"Sprites/Roulette/Panel", 100, "7 x 9 units: at its closed height 11 it stays above the view"},
        {"Sprites/Roulette/Announcement", 100, "6 x 2 units"},
        {"Sprites/Videos/", 100, "the rewards scene: backdrop 7.6 x 13.2 units, play button 5.6 units at scale 1"},
        {"Sprites/Puzzle/", 100, "the puzzle's box 4.8 units, its pills 3.2 units before the scene's scale"},
        {"Sprites/Puzzle/Tile", 128, "a tile under each piece: 128 px = 1 unit, as a slice"},
        {"Sprites/Cards/", 200, "a 240 px card 1.2 units, the 200 px badge of cards left 1 unit"},
        {"Sprites/Cards/Lupa", 160, "the magnifier 3.5 units, its glass 2.4 across"},
        {"Sprites/Cards/PanelBlack", 10800, "7.6 x 13.2 units at the board's scale 108"},
        {"Sprites/Cards/PanelGold", 1100, "7.6 x 13.2 units at the gold board's scale 11"},
        {"Sprites/Almanix/", 100, "book page 7 x 7.6 units, title ribbon 4.4 units"},
        {"Sprites/Almanix/Led", 160, "96 px light 0.6 unit"},
        {"Sprites/Ads/", 100, "drawn in screen pixels by the game; 100 keeps them 1:1 with the view"},
    };
    return v;
}

}  // namespace

std::string spriteMetadataJson() {
    // Paths under no prefix take the reader's defaults: ppu 100, pivot at the centre.
    std::string s = "{\n  \"prefixes\": {\n";
    const auto& v = prefixes();
    for (size_t i = 0; i < v.size(); ++i) {
        // The prefix goes in unescaped, so it must hold no quotes or backslashes, and as an object
        // key it should appear in the table only once.
        s += "    \"" + std::string(v[i].prefix) + "\": {\"ppu\": " + std::to_string(v[i].ppu) + ", \"pivot\": [0.5, 0.5]}";
        // JSON allows no comma after the last entry. Adding 1 to i, rather than taking 1 from the
        // unsigned size, avoids a wrap at zero.
        s += i + 1 < v.size() ? ",\n" : "\n";
    }
    s += "  }\n}\n";
    return s;
}

}  // namespace ag
