// The roulette and the mini-game offer: the wheel of eight slots with its rim, the pointer,
// the play/stop button and its backing, a light lit and unlit, the star of the particles,
// the roulette panel, the offer's banner frame and the announcement panel. The wheel and the
// button are drawn for a tiny scene scale (ppu 1): the game shrinks them by 0.0001 of scale
// per frame, so a scale near 0.01 makes their shrink last between one and two seconds.
#include <cmath>

#include "Canvas.h"
#include "Jobs.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);
const Rgb kSlotA = hex(0xffd36e), kSlotB = hex(0x7fd4ff);

void wheel(cairo_t* cr) {
    const double c = 280, r = 270;
    // Rim with its studs.
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    fillStroke(cr, hex(0x8a4fd8), kInk, 8);
    cairo_new_path(cr);
    // Eight slots: slot k centred (k - 1) x 45 degrees clockwise from the top.
    for (int k = 0; k < 8; ++k) {
        double mid = -M_PI / 2 + k * M_PI / 4;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, r - 26, mid - M_PI / 8, mid + M_PI / 8);
        cairo_close_path(cr);
        fillStroke(cr, k % 2 ? kSlotB : kSlotA, kInk, 5);
        cairo_new_path(cr);
        // A soft round seat where the slot's creature stands.
        radialGlow(cr, c + std::cos(mid) * 175, c + std::sin(mid) * 175, 70, {1, 1, 1}, 0.55);
    }
    cairo_arc(cr, c, c, 46, 0, 2 * M_PI);
    fillStroke(cr, hex(0xff6fae), kInk, 6);
    cairo_new_path(cr);
    radialGlow(cr, c - 12, c - 14, 30, {1, 1, 1}, 0.6);
}

void pointer(cairo_t* cr) {
    // A rounded drop pointing down onto the wheel.
    cairo_move_to(cr, 60, 150);
    cairo_curve_to(cr, 20, 90, 4, 70, 4, 50);
    cairo_arc(cr, 60, 50, 56, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 116, 70, 100, 90, 60, 150);
    cairo_close_path(cr);
    fillStroke(cr, hex(0xff5d73), kInk, 7);
    cairo_new_path(cr);
    cairo_arc(cr, 60, 50, 20, 0, 2 * M_PI);
    fillStroke(cr, hex(0xfff1c1), kInk, 4);
}

void button(cairo_t* cr, bool stop) {
    glossyPill(cr, 8, 8, 304, 144, stop ? hex(0xff6b6b) : hex(0x4fd18b));
    TextStyle s;
    s.size = 64;
    drawTextCentredOnCaps(cr, stop ? "STOP" : "PLAY", s, 160, 76);
}

void light(cairo_t* cr, bool lit) {
    if (lit) radialGlow(cr, 32, 32, 32, hex(0xfff6a0), 0.9);
    cairo_arc(cr, 32, 32, 16, 0, 2 * M_PI);
    fillStroke(cr, lit ? hex(0xffe14d) : hex(0x6b5a7a), kInk, 3);
}

}  // namespace

void addRouletteJobs(std::vector<Job>& jobs, Output& out) {
    addPicture(jobs, out, "Sprites/Roulette/Wheel", 560, 560, wheel);
    addPicture(jobs, out, "Sprites/Roulette/Pointer", 120, 160, pointer);
    addPicture(jobs, out, "Sprites/Roulette/ButtonPlay", 320, 160, [](cairo_t* cr) { button(cr, false); });
    addPicture(jobs, out, "Sprites/Roulette/ButtonStop", 320, 160, [](cairo_t* cr) { button(cr, true); });
    addPicture(jobs, out, "Sprites/Roulette/Backing", 360, 200, [](cairo_t* cr) {
        roundRectPath(cr, 6, 6, 348, 188, 90);
        fillStroke(cr, hex(0x3d2a66), kInk, 6);
    });
    addPicture(jobs, out, "Sprites/Roulette/LedOn", 64, 64, [](cairo_t* cr) { light(cr, true); });
    addPicture(jobs, out, "Sprites/Roulette/LedOff", 64, 64, [](cairo_t* cr) { light(cr, false); });
    addPicture(jobs, out, "Sprites/Roulette/Star", 64, 64, [](cairo_t* cr) {
        starPath(cr, 32, 32, 30, 13, 5, 0, 0.3);
        fillStroke(cr, hex(0xfff3a0), hex(0xe8a93a), 3);
    });
    // The loose stars' own picture: their scene scale is tiny (0.0009 ... 0.0032).
    addPicture(jobs, out, "Sprites/Roulette/StarLoose", 64, 64, [](cairo_t* cr) {
        starPath(cr, 32, 32, 30, 13, 5, 0, 0.3);
        fillStroke(cr, hex(0xffe27a), hex(0xe8a93a), 3);
    });
    addPicture(jobs, out, "Sprites/Roulette/Panel", 700, 900, [](cairo_t* cr) {
        roundRectPath(cr, 10, 10, 680, 880, 60);
        fillStroke(cr, hex(0x5a3aa0), kInk, 10);
        roundRectPath(cr, 40, 40, 620, 820, 40);
        setColor(cr, hex(0x7b57c8));
        cairo_fill(cr);
    });
    addPicture(jobs, out, "Sprites/Roulette/OfferFrame", 300, 300, [](cairo_t* cr) {
        roundRectPath(cr, 8, 8, 284, 284, 48);
        fillStroke(cr, hex(0xfff6e0), hex(0xff8a3d), 12);
    });
    addPicture(jobs, out, "Sprites/Roulette/Announcement", 600, 200, [](cairo_t* cr) {
        roundRectPath(cr, 10, 10, 580, 180, 50);
        fillStroke(cr, hex(0xff8a3d), kInk, 10);
        TextStyle s;
        s.size = 70;
        drawTextCentredOnCaps(cr, "MINI GAME!", s, 300, 100);
    });
}

}  // namespace ag
