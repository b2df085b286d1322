// The rewards scene's pictures: its backdrop by day and by night (a little show stage under
// drapes, lit from above), the big play button of the reward videos (a glossy red button in a
// ring of film), the "Trophies" ribbon, the plate that holds the count of videos watched and
// the row of the five milestone medals. The backdrop's centre stays calm for the button; the
// medals stand on the stage's floor, above the banner.
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);
const Rgb kWhite{1, 1, 1};

constexpr int kBgW = 760, kBgH = 1320;

struct Mood {
    Rgb skyTop, skyBottom, ray, drape, drapeDeep, floorTop, floorBottom, sparkle;
    double rayAlpha;
    bool night;
};

const Mood kDay{hex(0xffd9a0), hex(0xfff4dc), hex(0xfff7c2), hex(0xe2446a), hex(0xa52a52),
                hex(0xc7824a), hex(0x8f5230), hex(0xffffff), 0.5, false};
const Mood kNight{hex(0x1d1846), hex(0x4b3a8a), hex(0xb8c8ff), hex(0x7a2a6a), hex(0x4a1746),
                  hex(0x5a3f7a), hex(0x30214e), hex(0xfff6c0), 0.22, true};

// Folds of a drape hanging from the top edge, x0 to x1, down to `depth` at its lowest.
void drape(cairo_t* cr, double x0, double x1, double depth, const Mood& m, bool left) {
    cairo_move_to(cr, x0, -10);
    cairo_line_to(cr, x1, -10);
    // The inner edge gathers towards the side, as a drape tied back.
    double inner = left ? x1 : x0, outer = left ? x0 : x1;
    cairo_curve_to(cr, inner, depth * 0.45, (inner + outer) / 2, depth * 0.85, outer, depth);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    for (int k = 0; k <= 8; ++k) {
        Rgb c = k % 2 ? m.drapeDeep : m.drape;
        cairo_pattern_add_color_stop_rgb(p, k / 8.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, inkOf(m.drape), 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void drawBackground(cairo_t* cr, const Mood& m) {
    const double w = kBgW, h = kBgH, cx = w / 2;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, m.skyTop.r, m.skyTop.g, m.skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.75, m.skyBottom.r, m.skyBottom.g, m.skyBottom.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, m.skyBottom.r, m.skyBottom.g, m.skyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // Soft spotlight rays from above the stage onto the button.
    const double oy = -120;
    for (int i = 0; i < 9; ++i) {
        double a = M_PI / 2 + (i - 4) * 0.16, spread = 0.045;
        cairo_move_to(cr, cx, oy);
        cairo_line_to(cr, cx + std::cos(a - spread) * h * 1.3, oy + std::sin(a - spread) * h * 1.3);
        cairo_line_to(cr, cx + std::cos(a + spread) * h * 1.3, oy + std::sin(a + spread) * h * 1.3);
        cairo_close_path(cr);
    }
    cairo_pattern_t* ray = cairo_pattern_create_radial(cx, oy, 60, cx, oy, h * 1.05);
    cairo_pattern_add_color_stop_rgba(ray, 0, m.ray.r, m.ray.g, m.ray.b, m.rayAlpha);
    cairo_pattern_add_color_stop_rgba(ray, 1, m.ray.r, m.ray.g, m.ray.b, 0);
    cairo_set_source(cr, ray);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
    radialGlow(cr, cx, 715, 330, m.ray, m.night ? 0.25 : 0.55);

    Rng rng = Rng::fromName(m.night ? "videos-night" : "videos-day");
    if (m.night) {
        // Stars through the dark, and a moon above the right drape.
        for (int i = 0; i < 60; ++i) {
            double x = rng.range(20, w - 20), y = rng.range(150, 980), r = rng.range(2, 6);
            if (std::fabs(x - cx) < 260 && y > 420 && y < 980) continue;
            starPath(cr, x, y, r * 1.8, r * 0.5, 4, rng.range(0, 1), 0.2);
            setColor(cr, m.sparkle, rng.range(0.45, 0.95));
            cairo_fill(cr);
        }
        radialGlow(cr, 610, 230, 95, hex(0xfff3c4), 0.35);
        cairo_arc(cr, 610, 230, 46, 0, 2 * M_PI);
        setColor(cr, hex(0xfff3c4));
        cairo_fill(cr);
        cairo_arc(cr, 632, 214, 40, 0, 2 * M_PI);
        setColor(cr, m.skyTop);
        cairo_fill(cr);
    } else {
        // Confetti drifting in the light.
        for (int i = 0; i < 46; ++i) {
            double x = rng.range(20, w - 20), y = rng.range(160, 980);
            if (std::fabs(x - cx) < 250 && y > 420 && y < 980) continue;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.range(0, M_PI));
            if (i % 3 == 0) starPath(cr, 0, 0, 11, 5, 5, 0, 0.3);
            else roundRectPath(cr, -9, -4, 18, 8, 3);
            setColor(cr, hsl(rng.uniform(), 0.85, 0.66), 0.9);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }

    // The stage floor the medals stand on, with a rim.
    const double floorY = 1010;
    cairo_move_to(cr, -10, floorY + 30);
    cairo_curve_to(cr, w * 0.3, floorY - 22, w * 0.7, floorY - 22, w + 10, floorY + 30);
    cairo_line_to(cr, w + 10, h + 10);
    cairo_line_to(cr, -10, h + 10);
    cairo_close_path(cr);
    cairo_pattern_t* fl = cairo_pattern_create_linear(0, floorY, 0, h);
    cairo_pattern_add_color_stop_rgb(fl, 0, m.floorTop.r, m.floorTop.g, m.floorTop.b);
    cairo_pattern_add_color_stop_rgb(fl, 1, m.floorBottom.r, m.floorBottom.g, m.floorBottom.b);
    cairo_set_source(cr, fl);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fl);
    setColor(cr, inkOf(m.floorTop));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Boards of the floor.
    for (int k = 1; k < 6; ++k) {
        double y = floorY + 30 + k * 50;
        cairo_move_to(cr, -10, y);
        cairo_line_to(cr, w + 10, y);
    }
    setColor(cr, inkOf(m.floorTop), 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // Drapes: a pelmet of scallops along the top and the two sides tied back.
    drape(cr, -10, 170, 1010, m, true);
    drape(cr, w - 170, w + 10, 1010, m, false);
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, w + 10, -10);
    cairo_line_to(cr, w + 10, 70);
    const int scallops = 7;
    for (int k = scallops; k > 0; --k) {
        double x1 = w * (k - 1) / scallops;
        double xm = (w * k / scallops + x1) / 2;
        cairo_curve_to(cr, xm + 40, 130, xm - 40, 130, x1, 70);
    }
    cairo_line_to(cr, -10, 70);
    cairo_close_path(cr);
    cairo_pattern_t* pel = cairo_pattern_create_linear(0, 0, 0, 130);
    cairo_pattern_add_color_stop_rgb(pel, 0, m.drapeDeep.r, m.drapeDeep.g, m.drapeDeep.b);
    cairo_pattern_add_color_stop_rgb(pel, 1, m.drape.r, m.drape.g, m.drape.b);
    cairo_set_source(cr, pel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pel);
    setColor(cr, inkOf(m.drape));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Gold fringe along the scallops.
    for (int k = 0; k < scallops; ++k) {
        double xm = w * (k + 0.5) / scallops;
        cairo_arc(cr, xm, 122, 9, 0, 2 * M_PI);
        fillStroke(cr, hex(0xffcf4a), hex(0x8a5a12), 3);
        cairo_new_path(cr);
    }
}

// The play button: a glossy red disc in a ring of film, a big white play arrow on it.
void drawPlayButton(cairo_t* cr, double s) {
    const double c = s / 2, r = s / 2 - 18;
    ellipsePath(cr, c, c + s * 0.03, r, r);
    setColor(cr, kInk, 0.3);
    cairo_fill(cr);
    // The film ring with its perforations.
    ellipsePath(cr, c, c, r, r);
    fillStroke(cr, hex(0x3a2a5a), kInk, 8);
    cairo_new_path(cr);
    const int holes = 20;
    for (int k = 0; k < holes; ++k) {
        double a = 2 * M_PI * k / holes;
        cairo_save(cr);
        cairo_translate(cr, c + std::cos(a) * (r - 24), c + std::sin(a) * (r - 24));
        cairo_rotate(cr, a);
        roundRectPath(cr, -9, -14, 18, 28, 5);
        setColor(cr, hex(0xfff3d6));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The disc.
    const Rgb red = hex(0xff4f6e);
    const double rd = r - 50;
    ellipsePath(cr, c, c, rd, rd);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, c - rd, 0, c + rd);
    Rgb hi = lighten(red, 0.35), lo = darken(red, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, red.r, red.g, red.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, darken(red, 0.55));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    ellipsePath(cr, c, c, rd - 14, rd - 14);
    setColor(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Gloss.
    cairo_save(cr);
    ellipsePath(cr, c, c - rd * 0.48, rd * 0.7, rd * 0.36);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, c - rd * 0.84, 0, c - rd * 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The play arrow, a rounded triangle set a little right of centre as the eye expects.
    const double t = rd * 0.5;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, c - t * 0.62, c - t);
    cairo_line_to(cr, c + t * 1.05, c);
    cairo_line_to(cr, c - t * 0.62, c + t);
    cairo_close_path(cr);
    setColor(cr, darken(red, 0.6));
    cairo_set_line_width(cr, 26);
    cairo_stroke_preserve(cr);
    setColor(cr, kWhite);
    cairo_fill(cr);
    // Little sparkles on the ring.
    for (double a : {-2.3, -0.7, 2.0}) {
        starPath(cr, c + std::cos(a) * (r - 6), c + std::sin(a) * (r - 6), 22, 7, 4, 0.3, 0.2);
        fillStroke(cr, hex(0xfff08a), hex(0x8a5a12), 3);
        cairo_new_path(cr);
    }
}

// A gold ribbon with folded tails, the word on it.
void drawTitle(cairo_t* cr, int w, int h, const std::string& text) {
    const Rgb gold = hex(0xffc43a), deep = hex(0xc9821a);
    const double top = h * 0.18, bottom = h * 0.82, tail = 56;
    for (int side = 0; side < 2; ++side) {
        double sx = side ? w : 0, dir = side ? -1 : 1;
        cairo_move_to(cr, sx + dir * 4, top + 16);
        cairo_line_to(cr, sx + dir * (tail + 30), top + 16);
        cairo_line_to(cr, sx + dir * (tail + 30), bottom + 12);
        cairo_line_to(cr, sx + dir * 4, bottom + 12);
        cairo_line_to(cr, sx + dir * 30, (top + bottom) / 2 + 14);
        cairo_close_path(cr);
        fillStroke(cr, deep, kInk, 5);
        cairo_new_path(cr);
    }
    roundRectPath(cr, tail, top, w - 2 * tail, bottom - top, 18);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    Rgb hi = lighten(gold, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, gold.r, gold.g, gold.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    TextStyle st;
    st.size = 64;
    st.outline = hex(0x7a3b12);
    st.outlineWidth = 8;
    st.size = fitTextSize(cr, text, st, w - 2 * tail - 40, bottom - top - 10);
    drawTextCentredOnCaps(cr, text, st, w / 2.0, (top + bottom) / 2);
}

// The plate behind the count: a cream card with a dark window for the digits and the words
// under it. The window's centre is 25 px above the plate's centre, where the digits sit.
void drawCountPlate(cairo_t* cr, int w, int h) {
    const double m = 10;
    roundRectPath(cr, m, m + 8, w - 2 * m, h - 2 * m, 40);
    setColor(cr, kInk, 0.3);
    cairo_fill(cr);
    roundRectPath(cr, m, m, w - 2 * m, h - 2 * m, 40);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 0, h - m);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.98, 0.92);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.86, 0.74);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0x8a4a2a));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    const double cy = h / 2.0 - 25;
    roundRectPath(cr, w / 2.0 - 110, cy - 46, 220, 92, 30);
    cairo_pattern_t* win = cairo_pattern_create_linear(0, cy - 46, 0, cy + 46);
    cairo_pattern_add_color_stop_rgb(win, 0, 0.30, 0.20, 0.50);
    cairo_pattern_add_color_stop_rgb(win, 1, 0.48, 0.32, 0.72);
    cairo_set_source(cr, win);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(win);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A film frame on each side of the window.
    for (int side = -1; side <= 1; side += 2) {
        double x = w / 2.0 + side * 150;
        roundRectPath(cr, x - 26, cy - 34, 52, 68, 10);
        fillStroke(cr, hex(0x3a2a5a), kInk, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 9, cy - 14);
        cairo_line_to(cr, x + 14, cy);
        cairo_line_to(cr, x - 9, cy + 14);
        cairo_close_path(cr);
        setColor(cr, hex(0xff4f6e));
        cairo_fill(cr);
    }
    TextStyle st;
    st.size = 34;
    st.fill = hex(0x6a3a1a);
    st.outline = hex(0xfff6e6);
    st.outlineWidth = 5;
    st.shadow = false;
    st.sheen = false;
    drawTextCentredOnCaps(cr, "videos watched", st, w / 2.0, h - 50);
}

struct Medal {
    int count;
    Rgb color;
    int stars;
};

// The five milestones: medals from bronze to a crowned purple one, each with its count.
void drawMilestones(cairo_t* cr, int w, int h) {
    const Medal medals[] = {{5, hex(0xe0965a), 1},
                            {15, hex(0xcfd8e6), 2},
                            {30, hex(0xffd23a), 3},
                            {50, hex(0xff7eb6), 4},
                            {100, hex(0xa57aff), 5}};
    const double cell = w / 5.0, r = 50, cy = h - r - 22;
    for (int i = 0; i < 5; ++i) {
        const Medal& md = medals[i];
        const double cx = cell * (i + 0.5);
        // Ribbon.
        cairo_move_to(cr, cx - 34, 8);
        cairo_line_to(cr, cx - 8, 8);
        cairo_line_to(cr, cx + 10, cy - r + 10);
        cairo_line_to(cr, cx - 12, cy - r + 18);
        cairo_close_path(cr);
        fillStroke(cr, hex(0x4aa8ff), kInk, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 34, 8);
        cairo_line_to(cr, cx + 8, 8);
        cairo_line_to(cr, cx - 10, cy - r + 10);
        cairo_line_to(cr, cx + 12, cy - r + 18);
        cairo_close_path(cr);
        fillStroke(cr, hex(0xff5a6e), kInk, 4);
        cairo_new_path(cr);
        // Disc.
        ellipsePath(cr, cx, cy + 5, r, r);
        setColor(cr, kInk, 0.3);
        cairo_fill(cr);
        ellipsePath(cr, cx, cy, r, r);
        shadeFill(cr, md.color, cx, cy, r, r, 0.45, 0.2);
        setColor(cr, inkOf(md.color));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        ellipsePath(cr, cx, cy, r - 9, r - 9);
        setColor(cr, kWhite, 0.55);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Stars over the disc tell the prizes apart at a glance.
        for (int k = 0; k < md.stars; ++k) {
            double a = -M_PI / 2 + (k - (md.stars - 1) / 2.0) * 0.42;
            starPath(cr, cx + std::cos(a) * (r + 4), cy + std::sin(a) * (r + 4), 11, 5, 5, 0, 0.3);
            fillStroke(cr, hex(0xfff08a), hex(0x8a5a12), 2.5);
            cairo_new_path(cr);
        }
        TextStyle st;
        st.size = md.count >= 100 ? 40 : 48;
        st.outline = inkOf(md.color);
        st.outlineWidth = 7;
        drawTextCentred(cr, std::to_string(md.count), st, cx, cy + 2);
    }
}

}  // namespace

void addVideosJobs(std::vector<Job>& jobs, Output& out) {
    addPicture(jobs, out, "Sprites/Videos/BackgroundDay", kBgW, kBgH, [](cairo_t* cr) { drawBackground(cr, kDay); });
    addPicture(jobs, out, "Sprites/Videos/BackgroundNight", kBgW, kBgH, [](cairo_t* cr) { drawBackground(cr, kNight); });
    addPicture(jobs, out, "Sprites/Videos/ButtonPlay", 560, 560, [](cairo_t* cr) { drawPlayButton(cr, 560); });
    addPicture(jobs, out, "Sprites/Videos/Title", 460, 120, [](cairo_t* cr) { drawTitle(cr, 460, 120, "Trophies"); });
    addPicture(jobs, out, "Sprites/Videos/CountPlate", 400, 240, [](cairo_t* cr) { drawCountPlate(cr, 400, 240); });
    addPicture(jobs, out, "Sprites/Videos/Milestones", 700, 190, [](cairo_t* cr) { drawMilestones(cr, 700, 190); });
}

}  // namespace ag
