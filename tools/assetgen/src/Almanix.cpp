// The collection book: its page (a paper card with sixteen soft wells where the creatures
// stand, found ones in colour and the others as black silhouettes), its title ribbon and the
// blinking light of the detail view. The page's wells sit where the scene puts its slots:
// four columns 1.6 units apart and four rows 1.7 units apart around the page's centre.
#include <cmath>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);
constexpr int kPageW = 700, kPageH = 760;  // 7 x 7.6 units at 100 px a unit

void card(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top, Rgb bottom, Rgb rim,
          double rimWidth) {
    shadowedCard(cr, x, y, w, h, radius, 10, top, bottom, rim, rimWidth);
}

void page(cairo_t* cr) {
    // The book's cover peeks out around the paper.
    card(cr, 8, 6, kPageW - 16, kPageH - 26, 54, hex(0x9a6bff), hex(0x6a44c8), kInk, 8);
    card(cr, 30, 26, kPageW - 60, kPageH - 70, 40, hex(0xfffaf0), hex(0xffeccc), hex(0xd9b98a), 5);
    // A dashed stitch along the paper's edge.
    roundRectPath(cr, 46, 42, kPageW - 92, kPageH - 102, 30);
    setColor(cr, hex(0xe8c48e), 0.9);
    cairo_set_line_width(cr, 4);
    double dash[] = {14, 12};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Sixteen wells, each a soft round cushion with a pastel rim, cycling through four hues.
    const double cx = kPageW / 2.0, cy = (kPageH - 20) / 2.0 + 6;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            double x = cx + (col - 1.5) * 160, y = cy + (row - 1.5) * 170;
            Rgb hue = hsl(0.08 + 0.21 * ((row + col) % 4), 0.75, 0.78);
            ellipsePath(cr, x, y + 6, 70, 70);
            setColor(cr, darken(hue, 0.25), 0.35);
            cairo_fill(cr);
            ellipsePath(cr, x, y, 70, 70);
            cairo_pattern_t* p = cairo_pattern_create_radial(x - 18, y - 22, 6, x, y, 72);
            Rgb light = lighten(hue, 0.7);
            cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
            cairo_pattern_add_color_stop_rgb(p, 1, hue.r, hue.g, hue.b);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            setColor(cr, lighten(hue, 0.9), 0.9);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    // Small stars in the gaps between the wells.
    Rng rng = Rng::fromName("almanix-page");
    for (int i = 0; i < 14; ++i) {
        double x = cx + (std::floor(rng.range(0, 5)) - 2) * 160 + rng.range(-8, 8);
        double y = cy + (std::floor(rng.range(0, 4)) - 1.5) * 170 + rng.range(-8, 8);
        if (x < 70 || x > kPageW - 70) continue;
        starPath(cr, x, y, rng.range(6, 10), 3, 4, rng.range(0, 1), 0.4);
        setColor(cr, hsl(rng.uniform(), 0.8, 0.72), 0.85);
        cairo_fill(cr);
    }
}

void title(cairo_t* cr) {
    // A ribbon with folded tails.
    const double w = 440;
    for (int side = -1; side <= 1; side += 2) {
        double x = side < 0 ? 4 : w - 4;
        cairo_move_to(cr, x, 34);
        cairo_line_to(cr, x + side * -70, 34);
        cairo_line_to(cr, x + side * -70, 104);
        cairo_line_to(cr, x, 104);
        cairo_line_to(cr, x + side * -24, 69);
        cairo_close_path(cr);
        fillStroke(cr, hex(0xd94f86), kInk, 5);
        cairo_new_path(cr);
    }
    roundRectPath(cr, 50, 14, w - 100, 86, 26);
    fillStroke(cr, hex(0xff7eb6), kInk, 6);
    cairo_new_path(cr);
    roundRectPath(cr, 62, 22, w - 124, 24, 12);
    setColor(cr, hex(0xffffff), 0.35);
    cairo_fill(cr);
    TextStyle s;
    s.size = 54;
    s.letterSpacing = 3;
    drawTextCentredOnCaps(cr, "ALMANIX", s, w / 2, 58);
}

void light(cairo_t* cr) {
    // A warm twinkle: a glow, a four-pointed star and a white heart of light.
    radialGlow(cr, 48, 48, 48, hex(0xfff6a0), 0.85);
    starPath(cr, 48, 48, 40, 13, 4, 0, 0.35);
    fillStroke(cr, hex(0xffe14d), hex(0xe8a93a), 3);
    cairo_new_path(cr);
    cairo_arc(cr, 48, 48, 9, 0, 2 * M_PI);
    setColor(cr, hex(0xffffff), 0.95);
    cairo_fill(cr);
}

}  // namespace

void addAlmanixJobs(std::vector<Job>& jobs, Output& out) {
    addPicture(jobs, out, "Sprites/Almanix/Page", kPageW, kPageH, page);
    addPicture(jobs, out, "Sprites/Almanix/Title", 440, 120, title);
    addPicture(jobs, out, "Sprites/Almanix/Led", 96, 96, light);
}

}  // namespace ag
