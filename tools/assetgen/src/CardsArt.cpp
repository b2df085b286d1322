// The memory cards: a card's face and back, the two board backdrops (the dark one and the
// gold one of a special target), the magnifier around the target, the badge of premium cards
// left (0 to 3) and a stage mark. The backdrops are drawn for the board's scene scales (108
// and 11): their tiny ppu makes either cover the view at its own scale.
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);

void gradientFill(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// A card's body: a soft shadow, the gradient and the rim.
void cardBody(cairo_t* cr, double s, Rgb top, Rgb bottom, Rgb rim) {
    const double m = 10, r = 34;
    roundRectPath(cr, m, m + 6, s - 2 * m, s - 2 * m - 4, r);
    setColor(cr, kInk, 0.35);
    cairo_fill(cr);
    roundRectPath(cr, m, m, s - 2 * m, s - 2 * m - 4, r);
    gradientFill(cr, m, s - m, top, bottom);
    setColor(cr, rim);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void face(cairo_t* cr) {
    const double s = 240;
    cardBody(cr, s, hex(0xfffdf6), hex(0xffe9c9), hex(0xb07acc));
    // A soft spotlight where the creature stands, and a dashed inner border.
    radialGlow(cr, s / 2, s / 2, s * 0.42, hex(0xffffff), 0.9);
    roundRectPath(cr, 26, 26, s - 52, s - 56, 22);
    setColor(cr, hex(0xe4c4f0));
    cairo_set_line_width(cr, 4);
    double dash[] = {12, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void back(cairo_t* cr) {
    const double s = 240;
    cardBody(cr, s, hex(0x9a6cf0), hex(0x5a49c8), kInk);
    // A lattice of light diamonds, kept inside the card.
    cairo_save(cr);
    roundRectPath(cr, 22, 22, s - 44, s - 48, 22);
    cairo_clip(cr);
    setColor(cr, hex(0xffffff), 0.14);
    cairo_set_line_width(cr, 5);
    for (double d = -s; d < 2 * s; d += 34) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + s, s);
        cairo_move_to(cr, d + s, 0);
        cairo_line_to(cr, d, s);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    roundRectPath(cr, 22, 22, s - 44, s - 48, 22);
    setColor(cr, hex(0xffd36e), 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The emblem: a golden star on a round seal.
    const double c = s / 2, cy = s / 2 - 2;
    cairo_arc(cr, c, cy, 54, 0, 2 * M_PI);
    fillStroke(cr, hex(0xff7fb8), kInk, 6);
    cairo_new_path(cr);
    starPath(cr, c, cy + 3, 40, 18, 5, 0, 0.35);
    shadeFill(cr, hex(0xffe066), c, cy, 40, 40, 0.5, 0.15);
    setColor(cr, hex(0xc9781e));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    radialGlow(cr, c - 18, cy - 20, 16, hex(0xffffff), 0.7);
}

// The board: the header's glow around the target, a soft tray under the 5 x 5 cards, and
// bokeh dots. 100 px a world unit; the view's centre is the picture's.
void board(cairo_t* cr, bool gold) {
    const double w = 760, h = 1320, cx = w / 2, cy = h / 2;
    cairo_rectangle(cr, 0, 0, w, h);
    if (gold) gradientFill(cr, 0, h, hex(0xffd970), hex(0xf08a24));
    else gradientFill(cr, 0, h, hex(0x2b2a63), hex(0x1c1940));
    cairo_new_path(cr);
    if (gold) {
        // Slow rays from the target.
        const double ox = cx, oy = cy - 325;
        for (int i = 0; i < 18; ++i) {
            double a = 2 * M_PI * i / 18, da = M_PI / 18 * 0.5;
            cairo_move_to(cr, ox, oy);
            cairo_line_to(cr, ox + std::cos(a - da) * 1400, oy + std::sin(a - da) * 1400);
            cairo_line_to(cr, ox + std::cos(a + da) * 1400, oy + std::sin(a + da) * 1400);
            cairo_close_path(cr);
        }
        setColor(cr, hex(0xfff4c0), 0.28);
        cairo_fill(cr);
    }
    Rng rng = Rng::fromName(gold ? "cards-board-gold" : "cards-board");
    for (int i = 0; i < 46; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(6, 26);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        if (gold) setColor(cr, hex(0xffffff), rng.range(0.08, 0.22));
        else setColor(cr, hsl(rng.range(0.6, 0.95), 0.7, 0.7), rng.range(0.06, 0.18));
        cairo_fill(cr);
    }
    radialGlow(cr, cx, cy - 325, 230, gold ? hex(0xffffff) : hex(0x8f7bff), gold ? 0.55 : 0.45);
    // The tray under the cards: world y 1.32 down to -5.05 (clear of the banner), x -3.45 to 3.45.
    roundRectPath(cr, cx - 345, cy - 132, 690, 637, 40);
    setColor(cr, gold ? hex(0xffffff) : hex(0x4a3f99), gold ? 0.3 : 0.55);
    cairo_fill_preserve(cr);
    setColor(cr, gold ? hex(0xfff4c0) : hex(0x8c7cf0), 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void magnifier(cairo_t* cr) {
    const double c = 280, r = 196;
    // The handle, down to the right.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, M_PI / 4);
    roundRectPath(cr, r + 4, -26, 78, 52, 22);
    fillStroke(cr, hex(0x8a4fd8), kInk, 7);
    cairo_new_path(cr);
    roundRectPath(cr, r - 14, -20, 26, 40, 8);
    fillStroke(cr, hex(0xffc24d), kInk, 5);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The glass: barely tinted, with a gloss crescent.
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    setColor(cr, hex(0xdff4ff), 0.12);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, c, c, r - 22, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_arc(cr, c - 40, c - 40, r - 40, M_PI * 1.05, M_PI * 1.45);
    cairo_arc_negative(cr, c - 10, c - 10, r - 30, M_PI * 1.45, M_PI * 1.05);
    cairo_close_path(cr);
    setColor(cr, hex(0xffffff), 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim.
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 36);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xff9f43));
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r + 4, M_PI * 1.1, M_PI * 1.5);
    setColor(cr, hex(0xffe2b0));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void cardsLeft(cairo_t* cr, int n) {
    const double s = 200, c = s / 2;
    // A little fan of two cards behind the digit says what it counts.
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, c + (k ? 34 : -34), c - 10);
        cairo_rotate(cr, k ? 0.3 : -0.3);
        roundRectPath(cr, -34, -46, 68, 92, 14);
        fillStroke(cr, k ? hex(0x7b62e0) : hex(0x9a6cf0), kInk, 5);
        cairo_restore(cr);
    }
    cairo_arc(cr, c, c + 12, 64, 0, 2 * M_PI);
    shadeFill(cr, n == 0 ? hex(0x55d68c) : hex(0xff6fae), c, c + 12, 64, 64, 0.4, 0.2);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    TextStyle t;
    t.size = 92;
    t.outlineWidth = 10;
    drawTextCentredOnCaps(cr, std::to_string(n), t, c, c + 12);
}

void stageMark(cairo_t* cr) {
    const double s = 120, c = s / 2;
    cairo_arc(cr, c, c, 50, 0, 2 * M_PI);
    shadeFill(cr, hex(0x7b62e0), c, c, 50, 50, 0.4, 0.2);
    setColor(cr, hex(0xfff4c0));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    starPath(cr, c, c + 3, 32, 15, 5, 0, 0.35);
    shadeFill(cr, hex(0xffe066), c, c, 32, 32, 0.5, 0.15);
    setColor(cr, hex(0xc9781e));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

}  // namespace

void addCardsJobs(std::vector<Job>& jobs, Output& out) {
    addPicture(jobs, out, "Sprites/Cards/Face", 240, 240, face);
    addPicture(jobs, out, "Sprites/Cards/Back", 240, 240, back);
    addPicture(jobs, out, "Sprites/Cards/PanelBlack", 760, 1320, [](cairo_t* cr) { board(cr, false); });
    addPicture(jobs, out, "Sprites/Cards/PanelGold", 760, 1320, [](cairo_t* cr) { board(cr, true); });
    addPicture(jobs, out, "Sprites/Cards/Lupa", 560, 560, magnifier);
    for (int n = 0; n <= 3; ++n)
        addPicture(jobs, out, "Sprites/Cards/Left" + std::to_string(n), 200, 200, [n](cairo_t* cr) { cardsLeft(cr, n); });
    addPicture(jobs, out, "Sprites/Cards/StageMark", 120, 120, stageMark);
}

}  // namespace ag
