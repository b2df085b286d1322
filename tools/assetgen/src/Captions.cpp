// The words of the game's cues, each on a soft cream ribbon like the stage panel's: what the
// screen shows, what to tap, what just happened. Few words, for players who hardly read.
#include "Canvas.h"
#include "Jobs.h"
#include "Text.h"

namespace ag {

namespace {

// One caption's row: where its picture goes, its words, its size and the colour of its letters.
struct Caption {
    const char* resource;
    const char* text;
    // Whole picture in pixels, margins included; h also sets the ribbon's height, its round ends
    // and the starting text size.
    int w, h;
    Rgb fill;
};

const Caption kCaptions[] = {
    {"Sprites/Tutorial/Hint", "Watch how an egg opens!", 640, 120, hex(0xffb638)},
    {"Sprites/Tutorial/HintPlay", "Your turn! Tap play!", 640, 120, hex(0x7ee06a)},
    {"Sprites/Cues/MiniGame", "Mini game!", 300, 84, hex(0xffb638)},
    {"Sprites/Cues/TryAgain", "Try again!", 460, 120, hex(0x7ee06a)},
    {"Sprites/Cues/TapEgg", "Tap the egg!", 420, 100, hex(0xffb638)},
    {"Sprites/Cues/YouWon", "You won!", 460, 120, hex(0xffd23a)},
    {"Sprites/Cues/NoTriesLeft", "No tries left", 500, 120, hex(0xff9a7a)},
    {"Sprites/Cues/PuzzleGoal", "Stop when the picture is whole!", 640, 120, hex(0xffb638)},
    {"Sprites/Cues/CardsGoal", "Find this friend 3 times!", 640, 120, hex(0xffb638)},
    {"Sprites/Cues/Oops", "Oops! Not that one", 520, 120, hex(0xff9a7a)},
    {"Sprites/Cues/NewFriend", "You won a new friend!", 600, 120, hex(0xffd23a)},
    {"Sprites/Cues/HandBack", "Back to the hand!", 460, 120, hex(0x7ee06a)},
    {"Sprites/Cues/NotSaved", "Your game can't be saved now", 640, 120, hex(0xff9a7a)},
    {"Sprites/Cues/BonusStage", "Bonus stage!", 460, 120, hex(0xffd23a)},
    {"Sprites/Cues/Roulette", "Spin the wheel, win a friend!", 640, 120, hex(0xffd23a)},
};

void drawCaption(cairo_t* cr, const Caption& c) {
    const int w = c.w, h = c.h;
    // The shadow goes first, 6 px lower than the ribbon, so only its lower edge shows. A radius of
    // half the height makes the ends full half circles.
    roundRectPath(cr, 10, 14, w - 20, h - 24, (h - 24) / 2.0);
    setColor(cr, hex(0x2e1d45), 0.25);
    cairo_fill(cr);
    roundRectPath(cr, 10, 8, w - 20, h - 24, (h - 24) / 2.0);
    setColor(cr, hex(0xfff6e0));
    // Keeps the path so that the rim can be stroked along it.
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a4a2a));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    TextStyle st;
    st.size = (h - 24) * 0.62;
    st.fill = c.fill;
    st.outline = hex(0x3a2258);
    // Taken from the starting size, so a smaller fitted size leaves the outline's width unchanged.
    st.outlineWidth = st.size * 0.14;
    // The width allowed is the straight part between the round ends: 640 x 120 gives 640 - 20 - 96
    // = 524.
    st.size = fitTextSize(cr, c.text, st, w - 20 - (h - 24), h - 24);
    drawTextCentredOnCaps(cr, c.text, st, w / 2.0, (h - 16) / 2.0);
}

}  // namespace

void addCaptionJobs(std::vector<Job>& jobs, Output& out) {
    // The lambda refers to the table's own row, which outlives this call because kCaptions is
    // static; a by-value loop variable would not.
    for (const Caption& c : kCaptions)
        addPicture(jobs, out, c.resource, c.w, c.h, [&c](cairo_t* cr) { drawCaption(cr, c); });
}

}  // namespace ag
