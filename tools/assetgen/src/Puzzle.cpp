// The picture puzzle: its backdrop, the box of nine cells (and the gold box of a special
// creature), the play/stop pill with the bezel that frames it, the restart button drawn 0.6
// units below its centre (its object stands above the play button, its taps come from a
// collider 0.6 below), the tries badges 0 ... 5, the level badge and the meadow tiles under the
// pieces.
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);

// A jigsaw piece outline of side s at (x, y): a knob out on the right and at the bottom.
void piecePath(cairo_t* cr, double x, double y, double s) {
    const double k = s * 0.18;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s, y);
    cairo_line_to(cr, x + s, y + s * 0.35);
    cairo_arc(cr, x + s + k * 0.7, y + s * 0.5, k, M_PI * 1.25, M_PI * 0.75);
    cairo_line_to(cr, x + s, y + s);
    cairo_line_to(cr, x + s * 0.65, y + s);
    cairo_arc(cr, x + s * 0.5, y + s + k * 0.7, k, -M_PI * 0.25, M_PI * 1.25);
    cairo_line_to(cr, x, y + s);
    cairo_close_path(cr);
}

void background(cairo_t* cr) {
    const int w = 720, h = 1280;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.86, 0.93);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.76, 0.74, 0.97);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.99, 0.80, 0.86);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A soft glow where the box stands.
    radialGlow(cr, 360, 500, 420, {1, 1, 0.92}, 0.55);
    // Loose pieces and twinkles drifting about, faint enough to stay behind the game.
    Rng rng = Rng::fromName("puzzle-background");
    for (int i = 0; i < 26; ++i) {
        double s = rng.range(38, 80), x = rng.range(-20, w - 20), y = rng.range(-20, h - 20);
        cairo_save(cr);
        cairo_translate(cr, x + s / 2, y + s / 2);
        cairo_rotate(cr, rng.range(-0.6, 0.6));
        piecePath(cr, -s / 2, -s / 2, s);
        setColor(cr, hsl(rng.uniform(), 0.7, 0.85), 0.35);
        cairo_fill_preserve(cr);
        setColor(cr, {1, 1, 1}, 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < 40; ++i) {
        starPath(cr, rng.range(10, w - 10), rng.range(10, h - 10), rng.range(5, 11), 2.5, 4, 0, 0.2);
        setColor(cr, {1, 1, 1}, rng.range(0.4, 0.8));
        cairo_fill(cr);
    }
}

// The box: a thick rounded frame around a cream well with the 3 x 3 grid of 130 px cells.
void box(cairo_t* cr, bool gold) {
    const double S = 480, m = 8;
    Rgb rim = gold ? hex(0xf2b632) : hex(0x8a5ad8), rimDark = gold ? hex(0x9a6412) : hex(0x4b2d8a);
    roundRectPath(cr, m, m + 8, S - 2 * m, S - 2 * m, 46);
    setColor(cr, kInk, 0.3);
    cairo_fill(cr);
    roundRectPath(cr, m, m, S - 2 * m, S - 2 * m, 46);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 0, S - m);
    Rgb hi = lighten(rim, 0.35), lo = darken(rim, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, rimDark);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Studs on the frame.
    for (int i = 0; i < 4; ++i) {
        double x = i % 2 ? S - 30 : 30, y = i / 2 ? S - 30 : 30;
        cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
        fillStroke(cr, lighten(rim, 0.6), rimDark, 3);
        cairo_new_path(cr);
    }
    // The well.
    const double in = 36;
    roundRectPath(cr, in, in, S - 2 * in, S - 2 * in, 26);
    cairo_pattern_t* q = cairo_pattern_create_radial(S / 2, S / 2, 20, S / 2, S / 2, S * 0.6);
    Rgb c0 = gold ? hex(0xfff6d8) : hex(0xfdf7ff), c1 = gold ? hex(0xf6dc9a) : hex(0xe6dcfb);
    cairo_pattern_add_color_stop_rgb(q, 0, c0.r, c0.g, c0.b);
    cairo_pattern_add_color_stop_rgb(q, 1, c1.r, c1.g, c1.b);
    cairo_set_source(cr, q);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(q);
    setColor(cr, rimDark, 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The nine cells, 130 px each about the centre: where the pieces belong.
    const double cell = 130, g0 = S / 2 - 1.5 * cell;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            roundRectPath(cr, g0 + c * cell + 5, g0 + r * cell + 5, cell - 10, cell - 10, 16);
            setColor(cr, gold ? hex(0xe8c466) : hex(0xcdbdf2), 0.45);
            cairo_fill(cr);
        }
    if (gold) {
        Rng rng = Rng::fromName("puzzle-box-gold");
        for (int i = 0; i < 10; ++i) {
            double a = rng.range(0, 2 * M_PI), d = S / 2 - 20;
            double x = S / 2 + std::cos(a) * d * 0.98, y = S / 2 + std::sin(a) * d * 0.98;
            x = std::min(S - 20, std::max(20.0, x));
            y = std::min(S - 20, std::max(20.0, y));
            starPath(cr, x, y, rng.range(8, 13), 3, 4, 0, 0.2);
            setColor(cr, {1, 1, 0.9}, 0.95);
            cairo_fill(cr);
        }
    }
}

void playStop(cairo_t* cr, bool stop) {
    glossyPill(cr, 10, 8, 300, 140, stop ? hex(0xff6b6b) : hex(0x4fd18b));
    TextStyle s;
    s.size = 62;
    drawTextCentredOnCaps(cr, stop ? "STOP" : "PLAY", s, 160, 76);
}

// The bezel the play button sits in: a dark frame whose hole is a little smaller than the pill,
// so that it overlaps the pill's rim (the bezel is drawn over the button).
void backing(cairo_t* cr) {
    const double W = 380, H = 220;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundRectPath(cr, 6, 12, W - 12, H - 18, (H - 18) / 2);
    setColor(cr, kInk, 0.3);
    cairo_fill(cr);
    roundRectPath(cr, 6, 6, W - 12, H - 18, (H - 18) / 2);
    roundRectPath(cr, W / 2 - 146, H / 2 - 3 - 66, 292, 132, 66);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, H - 12);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.34, 0.72);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.24, 0.16, 0.42);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Little lights along the frame.
    for (int i = 0; i < 6; ++i) {
        double x = 60 + i * 52;
        for (double y : {18.0, H - 30.0}) {
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
            setColor(cr, hex(0xffe27a), 0.9);
            cairo_fill(cr);
        }
    }
}

// A round arrow (three quarters of a ring with its head), centred on (cx, cy).
void roundArrow(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, cy, r, -M_PI * 0.35, M_PI * 1.35);
    setColor(cr, darken(hex(0x4fa8ff), 0.6));
    cairo_set_line_width(cr, r * 0.62);
    cairo_stroke_preserve(cr);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, r * 0.38);
    cairo_stroke(cr);
    double a = -M_PI * 0.35, hx = cx + std::cos(a) * r, hy = cy + std::sin(a) * r;
    cairo_move_to(cr, hx + r * 0.55, hy - r * 0.05);
    cairo_line_to(cr, hx - r * 0.2, hy - r * 0.6);
    cairo_line_to(cr, hx - r * 0.12, hy + r * 0.5);
    cairo_close_path(cr);
    fillStroke(cr, {1, 1, 1}, darken(hex(0x4fa8ff), 0.6), 5);
    cairo_new_path(cr);
}

void restart(cairo_t* cr) {
    // 320 x 280: the pill (the play pill's size at the scene's 0.75) 60 px below the centre,
    // where the collider takes the taps.
    cairo_save(cr);
    cairo_translate(cr, 160, 200);
    cairo_scale(cr, 0.75, 0.75);
    glossyPill(cr, -150, -70, 300, 140, hex(0x4fa8ff));
    roundArrow(cr, -72, -2, 30);
    TextStyle s;
    s.size = 58;
    drawTextCentredOnCaps(cr, "GO!", s, 36, -2);
    cairo_restore(cr);
}

void tries(cairo_t* cr, int n) {
    const double W = 240, H = 100;
    roundRectPath(cr, 6, 10, W - 12, H - 16, (H - 16) / 2);
    setColor(cr, kInk, 0.25);
    cairo_fill(cr);
    roundRectPath(cr, 6, 6, W - 12, H - 16, (H - 16) / 2);
    fillStroke(cr, hex(0xfff4fb), hex(0xd94d8a), 6);
    cairo_new_path(cr);
    Rgb heart = n > 0 ? hex(0xff5d8f) : hex(0xb7a9c4);
    heartPath(cr, 62, 47, 30);
    shadeFill(cr, heart, 62, 45, 34, 30);
    setColor(cr, darken(heart, 0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    TextStyle x;
    x.size = 34;
    x.fill = hex(0x8a3a66);
    x.outline = {1, 1, 1};
    x.outlineWidth = 4;
    x.shadow = false;
    drawTextCentredOnCaps(cr, "x", x, 118, 48);
    TextStyle d;
    d.size = 58;
    d.fill = n > 0 ? Rgb{1, 1, 1} : hex(0xe9e3ef);
    drawTextCentredOnCaps(cr, std::to_string(n), d, 172, 46);
}

void levelBadge(cairo_t* cr) {
    // 360 x 96: "Level" on the left, room on the right for four digits (right-aligned).
    const double W = 360, H = 96;
    roundRectPath(cr, 4, 10, W - 8, H - 14, (H - 14) / 2);
    setColor(cr, kInk, 0.25);
    cairo_fill(cr);
    roundRectPath(cr, 4, 4, W - 8, H - 14, (H - 14) / 2);
    fillStroke(cr, hex(0x6f4fc0), kInk, 6);
    cairo_new_path(cr);
    roundRectPath(cr, 168, 14, W - 186, H - 34, (H - 34) / 2);
    setColor(cr, kInk, 0.35);
    cairo_fill(cr);
    TextStyle s;
    s.size = 40;
    drawTextCentredOnCaps(cr, "Level", s, 86, 44);
}

// The backdrop behind the creature, one picture cut into the nine tiles that ride under the
// pieces: a sunny meadow, so that a scrambled grid breaks the horizon and the whole picture
// shows it whole. Each tile is rounded off with a white rim, a gap between neighbours.
void meadow(cairo_t* cr) {
    const double S = 384, cell = 128;
    cairo_save(cr);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) roundRectPath(cr, c * cell + 3, r * cell + 3, cell - 6, cell - 6, 18);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, S);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.82, 1.0);
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.88, 0.96, 1.0);
    cairo_rectangle(cr, 0, 0, S, S);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    radialGlow(cr, 70, 70, 80, hex(0xfff3b0), 0.9);
    cairo_arc(cr, 70, 70, 34, 0, 2 * M_PI);
    fillStroke(cr, hex(0xffd84d), hex(0xf0a830), 4);
    cairo_new_path(cr);
    for (int k = 0; k < 2; ++k) {
        double cx = k ? 300 : 210, cy = k ? 110 : 55, f = k ? 1.0 : 0.8;
        for (int b = 0; b < 3; ++b) cairo_arc(cr, cx + (b - 1) * 24 * f, cy - (b == 1 ? 10 : 0) * f, 22 * f, 0, 2 * M_PI);
        setColor(cr, {1, 1, 1}, 0.95);
        cairo_fill(cr);
    }
    // Two rolling hills; the creatures stand on the near one.
    cairo_move_to(cr, 0, 250);
    cairo_curve_to(cr, 90, 205, 170, 215, 250, 240);
    cairo_curve_to(cr, 310, 258, 350, 230, S, 222);
    cairo_line_to(cr, S, S);
    cairo_line_to(cr, 0, S);
    cairo_close_path(cr);
    setColor(cr, hex(0x9fdc7a));
    cairo_fill(cr);
    cairo_move_to(cr, 0, 300);
    cairo_curve_to(cr, 120, 276, 260, 282, S, 296);
    cairo_line_to(cr, S, S);
    cairo_line_to(cr, 0, S);
    cairo_close_path(cr);
    setColor(cr, hex(0x6cc45a));
    cairo_fill(cr);
    Rng rng = Rng::fromName("puzzle-meadow");
    for (int i = 0; i < 16; ++i) {
        double x = rng.range(10, S - 10), y = rng.range(312, S - 10);
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * M_PI / 5;
            cairo_arc(cr, x + std::cos(a) * 4, y + std::sin(a) * 4, 3.2, 0, 2 * M_PI);
        }
        setColor(cr, hsl(rng.pick(std::vector<double>{0.0, 0.13, 0.83, 0.6}), 0.8, 0.82));
        cairo_fill(cr);
        cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
        setColor(cr, hex(0xffe066));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            roundRectPath(cr, c * cell + 5, r * cell + 5, cell - 10, cell - 10, 16);
            setColor(cr, {1, 1, 1}, 0.7);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
}

}  // namespace

void addPuzzleJobs(std::vector<Job>& jobs, Output& out) {
    addPicture(jobs, out, "Sprites/Puzzle/Background", 720, 1280, background);
    addPicture(jobs, out, "Sprites/Puzzle/Box", 480, 480, [](cairo_t* cr) { box(cr, false); });
    addPicture(jobs, out, "Sprites/Puzzle/BoxGold", 480, 480, [](cairo_t* cr) { box(cr, true); });
    addPicture(jobs, out, "Sprites/Puzzle/ButtonPlay", 320, 160, [](cairo_t* cr) { playStop(cr, false); });
    addPicture(jobs, out, "Sprites/Puzzle/ButtonStop", 320, 160, [](cairo_t* cr) { playStop(cr, true); });
    addPicture(jobs, out, "Sprites/Puzzle/Backing", 380, 220, backing);
    addPicture(jobs, out, "Sprites/Puzzle/ButtonRestart", 320, 280, restart);
    for (int n = 0; n <= 5; ++n)
        addPicture(jobs, out, "Sprites/Puzzle/Tries" + std::to_string(n), 240, 100, [n](cairo_t* cr) { tries(cr, n); });
    addPicture(jobs, out, "Sprites/Puzzle/LevelBadge", 360, 96, levelBadge);
    jobs.push_back({"Sprites/Puzzle/Tile", [&out] {
                        Canvas c(384, 384);
                        meadow(c.cr());
                        c.saveSlices(out, "Sprites/Puzzle/Tile", 3, 3);
                    }});
}

}  // namespace ag
