// The boss battle's pictures: the frozen valley, the ice bird Glacorvane in parts (body with
// its icicle crown, eyes open and shut, beak shut and open, the two wings, the claws and the
// tail), its power orb and ice beam, the cannon with its platform, ball and muzzle flash, the
// two halves of the ice that freezes the player, the life pieces, the boss's life bar, the
// easy-mode badge and the video offer. The bird is the versus screen's one seen from the
// front: the same blues, pale scalloped chest, frowning brows, yellow beak and icicle crest,
// only bigger, with a crown of icicles and frost on its wings.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Canvas.h"
#include "Jobs.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);
const Rgb kBody = hex(0x4fb0ec);
const Rgb kWing = hex(0x6cc6f4);
const Rgb kWingInk = inkOf(hex(0x3a8fd8));
const Rgb kBeak = hex(0xffc43a);
const Rgb kBeakInk = inkOf(hex(0xc07a10));
const Rgb kIce = hex(0x9fe4ff);
const Rgb kIcePale = hex(0xe6f8ff);

void stroke(cairo_t* cr, Rgb c, double w) {
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// ---- the valley ----

void drawBackground(cairo_t* cr, int w, int h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.62);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.30, 0.36, 0.74);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.52, 0.70, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.80, 0.92, 1.0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // Aurora ribbons high up.
    for (int k = 0; k < 3; ++k) {
        double y0 = 120 + k * 70;
        cairo_move_to(cr, -20, y0);
        cairo_curve_to(cr, w * 0.3, y0 - 80, w * 0.6, y0 + 70, w + 20, y0 - 30);
        cairo_line_to(cr, w + 20, y0 + 10);
        cairo_curve_to(cr, w * 0.6, y0 + 110, w * 0.3, y0 - 40, -20, y0 + 40);
        cairo_close_path(cr);
        setColor(cr, k == 1 ? hex(0x9cf7d8) : hex(0xc6b4ff), 0.22);
        cairo_fill(cr);
    }
    // Stars.
    for (int i = 0; i < 30; ++i) {
        double x = std::fmod(i * 0.6180339 * w * 1.7, w), y = std::fmod(i * 37.0, 360.0) + 10;
        starPath(cr, x, y, 3 + (i % 3) * 2, 1.2, 4, 0, 0.1);
        setColor(cr, {1, 1, 1}, 0.7);
        cairo_fill(cr);
    }
    // Far icy mountains, then nearer ones.
    const double horizon = h * 0.58;
    for (int layer = 0; layer < 2; ++layer) {
        Rgb c = layer == 0 ? hex(0xa9c8f4) : hex(0x86b2ea);
        cairo_move_to(cr, 0, horizon);
        int peaks = layer == 0 ? 5 : 4;
        for (int p = 0; p <= peaks; ++p) {
            double x = w * (p + 0.5) / peaks - (layer ? 40 : 0);
            double top = horizon - (layer == 0 ? 250 : 170) + ((p * 53) % 70);
            cairo_line_to(cr, x - 60, horizon - 60);
            cairo_line_to(cr, x, top);
            cairo_line_to(cr, x + 60, horizon - 60);
        }
        cairo_line_to(cr, w, horizon);
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill(cr);
        // Snow caps.
        for (int p = 0; p <= peaks; ++p) {
            double x = w * (p + 0.5) / peaks - (layer ? 40 : 0);
            double top = horizon - (layer == 0 ? 250 : 170) + ((p * 53) % 70);
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + 26, top + 42);
            cairo_line_to(cr, x + 8, top + 34);
            cairo_line_to(cr, x - 6, top + 48);
            cairo_line_to(cr, x - 26, top + 42);
            cairo_close_path(cr);
            setColor(cr, {1, 1, 1}, 0.9);
            cairo_fill(cr);
        }
    }
    // Snowy ground with a soft shine, and a frozen path to the egg in the middle.
    cairo_move_to(cr, 0, horizon - 10);
    cairo_curve_to(cr, w * 0.3, horizon - 40, w * 0.7, horizon + 20, w, horizon - 20);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_pattern_t* snow = cairo_pattern_create_linear(0, horizon, 0, h);
    cairo_pattern_add_color_stop_rgb(snow, 0, 0.93, 0.97, 1.0);
    cairo_pattern_add_color_stop_rgb(snow, 1, 0.74, 0.86, 0.98);
    cairo_set_source(cr, snow);
    cairo_fill(cr);
    cairo_pattern_destroy(snow);
    cairo_move_to(cr, w * 0.46, horizon + 60);
    cairo_curve_to(cr, w * 0.40, h * 0.75, w * 0.2, h * 0.9, w * 0.05, h);
    cairo_line_to(cr, w * 0.95, h);
    cairo_curve_to(cr, w * 0.8, h * 0.9, w * 0.6, h * 0.75, w * 0.54, horizon + 60);
    cairo_close_path(cr);
    setColor(cr, hex(0xcfe6fb), 0.8);
    cairo_fill(cr);
    // Snow drifts and little pines at the sides.
    for (int side = 0; side < 2; ++side) {
        double sx = side ? w - 70.0 : 70.0;
        for (int k = 0; k < 2; ++k) {
            double x = sx + (side ? -1 : 1) * k * 70, base = horizon + 70 + k * 40, hh = 110 - k * 20;
            for (int t = 0; t < 3; ++t) {
                double ty = base - hh + t * hh * 0.3, tw = 26 + t * 12;
                cairo_move_to(cr, x, ty);
                cairo_line_to(cr, x + tw, ty + hh * 0.45);
                cairo_line_to(cr, x - tw, ty + hh * 0.45);
                cairo_close_path(cr);
                setColor(cr, hex(0x3f8f8a));
                cairo_fill_preserve(cr);
                stroke(cr, hex(0x24545a), 3);
                cairo_move_to(cr, x, ty + 2);
                cairo_line_to(cr, x + tw * 0.6, ty + hh * 0.3);
                cairo_line_to(cr, x - tw * 0.6, ty + hh * 0.3);
                cairo_close_path(cr);
                setColor(cr, {1, 1, 1}, 0.85);
                cairo_fill(cr);
            }
        }
    }
    for (int i = 0; i < 40; ++i) {
        double x = std::fmod(i * 97.0, w), y = horizon + 40 + std::fmod(i * 61.0, h - horizon - 40);
        starPath(cr, x, y, 5, 1.5, 4, 0.3, 0.1);
        setColor(cr, {1, 1, 1}, 0.8);
        cairo_fill(cr);
    }
}

// ---- the boss ----

// Body and crown, about the centre of a 300 x 340 picture (the body's centre at 150, 190).
void drawBody(cairo_t* cr) {
    cairo_translate(cr, 150, 196);
    radialGlow(cr, 0, -10, 165, kIcePale, 0.35);
    // Crown of icicles.
    const double crest[][3] = {{-62, -112, -170}, {-32, -128, -205}, {0, -132, -232}, {32, -128, -205}, {62, -112, -170}};
    for (const auto& c : crest) {
        cairo_move_to(cr, c[0] - 20, c[1] + 24);
        cairo_line_to(cr, c[0], c[2]);
        cairo_line_to(cr, c[0] + 20, c[1] + 24);
        cairo_close_path(cr);
        shadeFill(cr, hex(0xc8f0ff), c[0], c[1] - 20, 22, 40, 0.6, 0.15);
        stroke(cr, kWingInk, 6);
    }
    eggPath(cr, 0, 0, 118, 132);
    shadeFill(cr, kBody, 0, 0, 118, 132, 0.4, 0.25);
    stroke(cr, kWingInk, 8);
    // Frosty shoulder tufts.
    for (double sx : {-1.0, 1.0}) {
        cairo_move_to(cr, sx * 70, -70);
        cairo_line_to(cr, sx * 100, -92);
        cairo_line_to(cr, sx * 96, -60);
        cairo_line_to(cr, sx * 116, -50);
        cairo_line_to(cr, sx * 96, -30);
        cairo_close_path(cr);
        shadeFill(cr, kIce, sx * 96, -60, 20, 30, 0.5, 0.1);
        stroke(cr, kWingInk, 5);
    }
    // Pale chest with scallops.
    ellipsePath(cr, 0, 52, 78, 72);
    shadeFill(cr, hex(0xeaf9ff), 0, 52, 78, 72, 0.5, 0.1);
    cairo_new_path(cr);
    for (int row = 0; row < 3; ++row)
        for (int k = -1; k <= 1; ++k) {
            if (row == 2 && k != 0) continue;
            double x = k * 30 + (row == 1 ? 15 : 0) - (row == 1 ? 15 : 0), y = 30 + row * 28;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 13, 0.15 * M_PI, 0.85 * M_PI);
        }
    stroke(cr, hex(0x9fd6f2), 4);
    // Cheek blush, which keeps the frown friendly.
    for (double sx : {-1.0, 1.0}) {
        ellipsePath(cr, sx * 70, -8, 17, 10);
        setColor(cr, hex(0xff9ac0), 0.5);
        cairo_fill(cr);
    }
}

// Both eyes with their brows, 220 x 110; shut: two frowning arcs under the same brows.
void drawEyes(cairo_t* cr, bool open) {
    cairo_translate(cr, 110, 62);
    for (double sx : {-1.0, 1.0}) {
        double ex = sx * 44, ey = 0;
        if (open) {
            ellipsePath(cr, ex, ey, 30, 33);
            setColor(cr, {1, 1, 1});
            cairo_fill_preserve(cr);
            stroke(cr, kInk, 5);
            ellipsePath(cr, ex - sx * 6, ey + 6, 16, 19);
            setColor(cr, hex(0x1a2a5a));
            cairo_fill(cr);
            ellipsePath(cr, ex - sx * 6, ey + 8, 6, 7);
            setColor(cr, hex(0x5fd0ff));
            cairo_fill(cr);
            ellipsePath(cr, ex - sx * 11, ey - 3, 6, 7);
            setColor(cr, {1, 1, 1});
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, ex - 26, ey + 4);
            cairo_curve_to(cr, ex - 12, ey + 18, ex + 12, ey + 18, ex + 26, ey + 4);
            stroke(cr, kInk, 7);
        }
        // Brows slanting down toward the beak: the boss's frown.
        cairo_move_to(cr, ex + sx * 34, ey - 44);
        cairo_line_to(cr, ex - sx * 26, ey - 26);
        stroke(cr, hex(0x1f4f8a), 13);
    }
}

// The beak seen from the front, 120 x 120: shut, a rounded point; open, a wide shout.
void drawBeak(cairo_t* cr, bool open) {
    cairo_translate(cr, 60, 40);
    if (!open) {
        cairo_move_to(cr, -40, 0);
        cairo_curve_to(cr, -30, -14, 30, -14, 40, 0);
        cairo_curve_to(cr, 24, 30, 8, 56, 0, 64);
        cairo_curve_to(cr, -8, 56, -24, 30, -40, 0);
        cairo_close_path(cr);
        shadeFill(cr, kBeak, -6, 16, 40, 40, 0.5, 0.2);
        stroke(cr, kBeakInk, 6);
        cairo_move_to(cr, -30, 8);
        cairo_curve_to(cr, -10, 18, 10, 18, 30, 8);
        stroke(cr, kBeakInk, 4);
        return;
    }
    // Upper half.
    cairo_move_to(cr, -44, -4);
    cairo_curve_to(cr, -30, -20, 30, -20, 44, -4);
    cairo_curve_to(cr, 30, 10, -30, 10, -44, -4);
    cairo_close_path(cr);
    shadeFill(cr, kBeak, 0, -6, 44, 14, 0.5, 0.2);
    stroke(cr, kBeakInk, 6);
    // Mouth.
    cairo_move_to(cr, -34, 6);
    cairo_curve_to(cr, -20, 20, 20, 20, 34, 6);
    cairo_curve_to(cr, 24, 40, -24, 40, -34, 6);
    cairo_close_path(cr);
    setColor(cr, hex(0x5a1f3a));
    cairo_fill_preserve(cr);
    stroke(cr, kBeakInk, 5);
    ellipsePath(cr, 0, 28, 14, 7);
    setColor(cr, hex(0xff7aa0));
    cairo_fill(cr);
    // Lower half.
    cairo_move_to(cr, -30, 30);
    cairo_curve_to(cr, -16, 44, 16, 44, 30, 30);
    cairo_curve_to(cr, 20, 64, 6, 76, 0, 80);
    cairo_curve_to(cr, -6, 76, -20, 64, -30, 30);
    cairo_close_path(cr);
    shadeFill(cr, kBeak, 0, 50, 30, 24, 0.5, 0.2);
    stroke(cr, kBeakInk, 6);
}

// A wing spread to the left from its shoulder at the right edge (the picture's right-middle),
// 240 x 200; the right wing is the same picture mirrored.
void drawWing(cairo_t* cr, bool right) {
    if (right) {
        cairo_translate(cr, 240, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_translate(cr, 226, 70);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -60, -50, -150, -70, -214, -56);
    cairo_curve_to(cr, -196, -34, -200, -24, -214, -10);
    cairo_curve_to(cr, -186, -4, -186, 8, -200, 28);
    cairo_curve_to(cr, -170, 30, -166, 44, -176, 64);
    cairo_curve_to(cr, -146, 62, -136, 76, -140, 98);
    cairo_curve_to(cr, -100, 80, -50, 60, -4, 40);
    cairo_close_path(cr);
    shadeFill(cr, kWing, -110, 10, 110, 70, 0.45, 0.2);
    stroke(cr, kWingInk, 7);
    // Feather lines.
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, -20 - k * 8, 10 + k * 6);
        cairo_line_to(cr, -170 + k * 18, -36 + k * 30);
    }
    stroke(cr, lighten(kWing, 0.55), 5);
    // Frost at the tips.
    for (int k = 0; k < 4; ++k) {
        double x = -200 + k * 20, y = -44 + k * 34;
        starPath(cr, x, y, 9, 3, 6, 0.2, 0.1);
        setColor(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
}

// One claw hanging from its ankle (top centre), 80 x 80.
void drawClaw(cairo_t* cr) {
    cairo_translate(cr, 40, 10);
    cairo_rectangle(cr, -7, 0, 14, 26);
    setColor(cr, hex(0xffb43a));
    cairo_fill_preserve(cr);
    stroke(cr, kBeakInk, 4);
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, k * 6 - 6, 24);
        cairo_curve_to(cr, k * 16 - 6, 44, k * 22, 56, k * 20, 66);
        cairo_curve_to(cr, k * 14 + 8, 52, k * 8 + 8, 40, k * 6 + 6, 24);
        cairo_close_path(cr);
        shadeFill(cr, hex(0xffb43a), k * 14, 44, 12, 20, 0.4, 0.2);
        stroke(cr, kBeakInk, 4);
        cairo_move_to(cr, k * 20, 66);
        cairo_line_to(cr, k * 21 + (k == 0 ? 0 : k * 2), 74);
        stroke(cr, hex(0xeaf9ff), 4);
    }
}

// A fan of three icy tail feathers reaching right from its base at the left edge, 160 x 110.
void drawTail(cairo_t* cr) {
    cairo_translate(cr, 10, 40);
    for (int k = 0; k < 3; ++k) {
        double a = -0.35 + k * 0.4;
        cairo_save(cr);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, -10);
        cairo_curve_to(cr, 50, -30, 110, -22, 140, 0);
        cairo_curve_to(cr, 110, 22, 50, 30, 0, 10);
        cairo_close_path(cr);
        shadeFill(cr, k == 1 ? hex(0x8fd8ff) : kWing, 70, 0, 70, 20, 0.4, 0.2);
        stroke(cr, kWingInk, 6);
        cairo_move_to(cr, 10, 0);
        cairo_line_to(cr, 120, 0);
        stroke(cr, lighten(kWing, 0.6), 4);
        cairo_restore(cr);
    }
}

// The power orb, 128 x 128: a swirl of ice light.
void drawPower(cairo_t* cr) {
    const double c = 64;
    radialGlow(cr, c, c, 62, hex(0xbff2ff), 0.9);
    ellipsePath(cr, c, c, 36, 36);
    cairo_pattern_t* p = cairo_pattern_create_radial(c - 10, c - 12, 2, c, c, 38);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.62, 0.92, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.25, 0.55, 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int k = 0; k < 3; ++k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c, c, 22 + k * 6, k * 2.1, k * 2.1 + 1.6);
    }
    stroke(cr, {1, 1, 1}, 3);
    starPath(cr, c, c, 16, 4, 6, 0, 0.1);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

// The ice beam, 110 x 920, pointing down: a white core in a cyan glow with ice sparkles. Its
// top fades in below the boss's beak, which the picture's top end would otherwise cover.
void drawShot(cairo_t* cr, int w, int h) {
    cairo_push_group(cr);
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, 0.45, 0.85, 1, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.25, 0.55, 0.9, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(across, 0.42, 0.9, 0.98, 1, 1);
    cairo_pattern_add_color_stop_rgba(across, 0.58, 0.9, 0.98, 1, 1);
    cairo_pattern_add_color_stop_rgba(across, 0.75, 0.55, 0.9, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(across, 1, 0.45, 0.85, 1, 0);
    cairo_move_to(cr, w * 0.3, 0);
    cairo_curve_to(cr, w * 0.05, h * 0.3, 0, h * 0.7, w * 0.1, h);
    cairo_line_to(cr, w * 0.9, h);
    cairo_curve_to(cr, w, h * 0.7, w * 0.95, h * 0.3, w * 0.7, 0);
    cairo_close_path(cr);
    cairo_set_source(cr, across);
    cairo_fill(cr);
    cairo_pattern_destroy(across);
    // Spiral bands.
    for (int k = 0; k < 14; ++k) {
        double y = 40 + k * 64;
        cairo_move_to(cr, w * 0.2, y);
        cairo_curve_to(cr, w * 0.4, y - 24, w * 0.6, y + 24, w * 0.8, y);
    }
    stroke(cr, {1, 1, 1}, 4);
    for (int k = 0; k < 18; ++k) {
        double x = w * (0.25 + 0.5 * std::fmod(k * 0.618, 1.0)), y = 20 + k * 50;
        starPath(cr, x, y, 8, 2.5, 4, 0.3 * k, 0.1);
        setColor(cr, {1, 1, 1}, 0.95);
        cairo_fill(cr);
    }
    // A frosty splash where it lands.
    radialGlow(cr, w / 2.0, h - 30, 50, {1, 1, 1}, 0.8);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(along, 0.1, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(along, 0.17, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 1);
    cairo_mask(cr, along);
    cairo_pattern_destroy(along);
}

// A feather of the dying boss, 48 x 48.
void drawFeather(cairo_t* cr) {
    cairo_translate(cr, 24, 24);
    cairo_rotate(cr, 0.6);
    cairo_move_to(cr, 0, -20);
    cairo_curve_to(cr, 12, -10, 10, 12, 0, 20);
    cairo_curve_to(cr, -10, 12, -12, -10, 0, -20);
    cairo_close_path(cr);
    shadeFill(cr, kWing, 0, 0, 10, 20, 0.5, 0.2);
    stroke(cr, kWingInk, 2.5);
    cairo_move_to(cr, 0, -16);
    cairo_line_to(cr, 0, 22);
    stroke(cr, {1, 1, 1}, 2);
}

// ---- the cannon ----

// The barrel pointing up from its pivot at the bottom centre, 90 x 150.
void drawBarrel(cairo_t* cr) {
    cairo_translate(cr, 45, 0);
    roundRectPath(cr, -28, 18, 56, 110, 18);
    shadeFill(cr, hex(0x6a6fa8), 0, 70, 28, 60, 0.45, 0.25);
    stroke(cr, kInk, 6);
    roundRectPath(cr, -36, 8, 72, 26, 12);
    shadeFill(cr, hex(0xffc43a), 0, 20, 36, 13, 0.5, 0.2);
    stroke(cr, kInk, 5);
    ellipsePath(cr, 0, 14, 20, 6);
    setColor(cr, hex(0x1a1230));
    cairo_fill(cr);
    for (double y : {70.0, 100.0}) {
        cairo_rectangle(cr, -28, y, 56, 10);
        setColor(cr, hex(0xffc43a));
        cairo_fill_preserve(cr);
        stroke(cr, kInk, 3);
    }
    ellipsePath(cr, 0, 130, 30, 18);
    shadeFill(cr, hex(0x4a4f88), 0, 130, 30, 18, 0.4, 0.3);
    stroke(cr, kInk, 5);
}

// The platform under the barrel, 180 x 90: a snowy wooden drum.
void drawPlatform(cairo_t* cr) {
    roundRectPath(cr, 14, 26, 152, 56, 18);
    shadeFill(cr, hex(0xc98a4a), 90, 54, 76, 28, 0.4, 0.25);
    stroke(cr, inkOf(hex(0x8a4a2a)), 6);
    for (double x : {50.0, 90.0, 130.0}) {
        cairo_move_to(cr, x, 32);
        cairo_line_to(cr, x, 78);
    }
    stroke(cr, inkOf(hex(0x8a4a2a)), 3);
    cairo_move_to(cr, 12, 32);
    cairo_curve_to(cr, 40, 4, 140, 4, 168, 32);
    cairo_curve_to(cr, 150, 40, 120, 30, 100, 40);
    cairo_curve_to(cr, 80, 30, 40, 44, 12, 32);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    stroke(cr, hex(0x9fc4e8), 3);
}

// The ball, 56 x 56: a glowing star ball.
void drawBall(cairo_t* cr) {
    radialGlow(cr, 28, 28, 27, hex(0xfff2a0), 0.8);
    ellipsePath(cr, 28, 28, 17, 17);
    shadeFill(cr, hex(0xff8a3a), 28, 28, 17, 17, 0.5, 0.25);
    stroke(cr, kInk, 3);
    starPath(cr, 28, 28, 9, 4, 5, -M_PI / 2, 0.2);
    setColor(cr, hex(0xfff27a));
    cairo_fill(cr);
}

// The muzzle flash, 160 x 160, in three frames growing and fading.
void drawExplosion(cairo_t* cr, int frame) {
    const double c = 80, r = 34 + frame * 16, a = 1.0 - frame * 0.25;
    radialGlow(cr, c, c, r + 20, hex(0xfff2a0), a);
    starPath(cr, c, c, r, r * 0.55, 9, frame * 0.3, 0.3);
    setColor(cr, hex(0xffa63a), a);
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xc0501a), 4);
    starPath(cr, c, c, r * 0.6, r * 0.35, 9, frame * 0.3 + 0.2, 0.3);
    setColor(cr, hex(0xfff27a), a);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
        double ang = k * M_PI / 3 + frame, d = r + 8;
        ellipsePath(cr, c + std::cos(ang) * d, c + std::sin(ang) * d, 7, 7);
        setColor(cr, {1, 1, 1}, a * 0.8);
        cairo_fill(cr);
    }
}

// ---- ice and lives ----

// One half of the ice around the player, 160 x 340: the left half (the right one mirrored).
void drawIceHalf(cairo_t* cr, bool right) {
    if (right) {
        cairo_translate(cr, 160, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 160, 14);
    cairo_line_to(cr, 40, 6);
    cairo_line_to(cr, 12, 60);
    cairo_line_to(cr, 22, 160);
    cairo_line_to(cr, 6, 250);
    cairo_line_to(cr, 30, 330);
    cairo_line_to(cr, 160, 334);
    cairo_line_to(cr, 150, 240);
    cairo_line_to(cr, 160, 150);
    cairo_line_to(cr, 148, 80);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 160, 340);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.92, 0.99, 1, 0.78);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.62, 0.88, 1, 0.62);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.75, 0.98, 0.75);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke(cr, hex(0x3a8fd8), 6);
    // Glints and facets.
    cairo_move_to(cr, 40, 40);
    cairo_line_to(cr, 60, 130);
    cairo_move_to(cr, 36, 190);
    cairo_line_to(cr, 70, 260);
    stroke(cr, {1, 1, 1}, 7);
    cairo_move_to(cr, 100, 60);
    cairo_line_to(cr, 120, 200);
    cairo_line_to(cr, 90, 300);
    stroke(cr, hex(0xbfeaff), 3);
}

// A heart for the player's lives, 96 x 96.
void drawHeart(cairo_t* cr) {
    heartPath(cr, 48, 46, 42);
    shadeFill(cr, hex(0xff5a7a), 48, 48, 40, 40, 0.45, 0.2);
    stroke(cr, kInk, 5);
    ellipsePath(cr, 34, 36, 9, 6);
    setColor(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

// One of the boss's life pieces, 64 x 64: an ice crystal in a round socket.
void drawLifeArt(cairo_t* cr) {
    ellipsePath(cr, 32, 32, 28, 28);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    stroke(cr, kWingInk, 4);
    cairo_move_to(cr, 32, 8);
    cairo_line_to(cr, 48, 32);
    cairo_line_to(cr, 32, 56);
    cairo_line_to(cr, 16, 32);
    cairo_close_path(cr);
    shadeFill(cr, kIce, 32, 32, 16, 24, 0.6, 0.15);
    stroke(cr, hex(0x3a8fd8), 3);
}

// The boss's life bar, 480 x 80: a frosty frame with the bird's head on the left.
void drawLifeBar(cairo_t* cr) {
    roundRectPath(cr, 50, 14, 424, 56, 28);
    setColor(cr, hex(0x1f2a5a), 0.75);
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xbfeaff), 5);
    // Head badge.
    cairo_save(cr);
    cairo_translate(cr, 44, 42);
    eggPath(cr, 0, 0, 34, 36);
    shadeFill(cr, kBody, 0, 0, 34, 36, 0.4, 0.25);
    stroke(cr, kWingInk, 4);
    for (double x : {-14.0, 0.0, 14.0}) {
        cairo_move_to(cr, x - 6, -30);
        cairo_line_to(cr, x, -48);
        cairo_line_to(cr, x + 6, -30);
        cairo_close_path(cr);
        setColor(cr, hex(0xc8f0ff));
        cairo_fill_preserve(cr);
        stroke(cr, kWingInk, 3);
    }
    for (double sx : {-1.0, 1.0}) {
        ellipsePath(cr, sx * 12, -4, 7, 8);
        setColor(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        stroke(cr, kInk, 2);
        ellipsePath(cr, sx * 12 - sx * 2, -2, 3.5, 4);
        setColor(cr, kInk);
        cairo_fill(cr);
        cairo_move_to(cr, sx * 22, -16);
        cairo_line_to(cr, sx * 4, -10);
        stroke(cr, hex(0x1f4f8a), 4);
    }
    cairo_move_to(cr, -8, 6);
    cairo_line_to(cr, 8, 6);
    cairo_line_to(cr, 0, 18);
    cairo_close_path(cr);
    setColor(cr, kBeak);
    cairo_fill_preserve(cr);
    stroke(cr, kBeakInk, 2);
    cairo_restore(cr);
}

// The backing of the player's five hearts, 300 x 76: the boss's bar in the warm colours.
void drawLifeBack(cairo_t* cr) {
    roundRectPath(cr, 6, 8, 288, 60, 30);
    setColor(cr, hex(0x5a1f3a), 0.6);
    cairo_fill_preserve(cr);
    stroke(cr, hex(0xffc0d0), 5);
}

TextStyle labelStyle(double size, Rgb fill) {
    TextStyle st;
    st.size = size;
    st.fill = fill;
    st.outline = hex(0x3a2258);
    st.outlineWidth = size * 0.14;
    st.embolden = size * 0.03;
    return st;
}

// The easy-mode badge, 240 x 84: a green pill with a feather.
void drawEasyMode(cairo_t* cr) {
    glossyPill(cr, 6, 6, 228, 70, hex(0x5ad17a));
    drawTextCentredOnCaps(cr, "Easy mode", labelStyle(34, {1, 1, 1}), 128, 40);
}

// The video offer, 600 x 520: a frosty card, its title and the line for the counter.
void drawPanelVideos(cairo_t* cr) {
    const double m = 14;
    roundRectPath(cr, m, m + 10, 600 - 2 * m, 520 - 2 * m, 50);
    setColor(cr, kInk, 0.3);
    cairo_fill(cr);
    roundRectPath(cr, m, m, 600 - 2 * m, 520 - 2 * m, 50);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 0, 520 - m);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.99, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.88, 1.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke(cr, hex(0x3a6fb8), 10);
    for (int i = 0; i < 8; ++i) {
        double x = 50 + std::fmod(i * 131.0, 500), y = 40 + std::fmod(i * 89.0, 440);
        starPath(cr, x, y, 10, 3, 6, 0.2 * i, 0.1);
        setColor(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
    drawTextCentredOnCaps(cr, "Too tough?", labelStyle(56, hex(0xfff27a)), 300, 80);
    TextStyle body = labelStyle(34, {1, 1, 1});
    drawTextCentredOnCaps(cr, "Watch videos to skip", body, 300, 160);
    drawTextCentredOnCaps(cr, "this boss!", body, 300, 206);
    // "videos left:" stands before the counter digit, which the scene puts at its right.
    drawTextCentredOnCaps(cr, "Videos left:", labelStyle(38, hex(0xbfeaff)), 262, 284);
}

// The watch button, 320 x 120: a green pill with a play triangle and "Watch".
void drawButtonVideo(cairo_t* cr) {
    glossyPill(cr, 8, 8, 304, 100, hex(0x4cd16a));
    cairo_move_to(cr, 60, 34);
    cairo_line_to(cr, 96, 58);
    cairo_line_to(cr, 60, 82);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    stroke(cr, kInk, 4);
    drawTextCentredOnCaps(cr, "Watch", labelStyle(44, {1, 1, 1}), 196, 58);
}

// A floating ice crystal that drifts by the side of the valley, 90 x 130.
void drawCrystal(cairo_t* cr) {
    radialGlow(cr, 45, 65, 44, kIcePale, 0.6);
    cairo_move_to(cr, 45, 6);
    cairo_line_to(cr, 76, 50);
    cairo_line_to(cr, 45, 124);
    cairo_line_to(cr, 14, 50);
    cairo_close_path(cr);
    shadeFill(cr, kIce, 45, 60, 30, 60, 0.6, 0.15);
    stroke(cr, hex(0x3a8fd8), 4);
    cairo_move_to(cr, 45, 12);
    cairo_line_to(cr, 45, 118);
    cairo_move_to(cr, 16, 50);
    cairo_line_to(cr, 74, 50);
    stroke(cr, {1, 1, 1}, 3);
}


// ---- the picture story ----

// The whole bird, composed from its parts as the battle shows them, centred on (0, 0) at
// 100 px a unit: wings raised by `wingAngle` degrees, beak open or shut.
void drawWholeBoss(cairo_t* cr, double wingAngle, bool beakOpen) {
    auto part = [&](double x, double y, double w, double h, double rotate, double pivotX, double pivotY,
                    const std::function<void(cairo_t*)>& draw) {
        cairo_save(cr);
        cairo_translate(cr, pivotX, pivotY);
        cairo_rotate(cr, rotate * M_PI / 180);
        cairo_translate(cr, x - pivotX - w / 2, y - pivotY - h / 2);
        draw(cr);
        cairo_restore(cr);
    };
    part(70, 120, 160, 110, 0, 70, 120, [](cairo_t* c) { drawTail(c); });
    part(-200, -10, 240, 200, wingAngle, -100, -30, [](cairo_t* c) { drawWing(c, false); });
    part(200, -10, 240, 200, -wingAngle, 100, -30, [](cairo_t* c) { drawWing(c, true); });
    part(-45, 160, 80, 80, 0, -45, 160, [](cairo_t* c) { drawClaw(c); });
    part(45, 160, 80, 80, 0, 45, 160, [](cairo_t* c) { drawClaw(c); });
    part(0, 0, 300, 340, 0, 0, 0, [](cairo_t* c) { drawBody(c); });
    part(0, -35, 220, 110, 0, 0, 0, [](cairo_t* c) { drawEyes(c, true); });
    part(0, 30, 120, 130, 0, 0, 0, [beakOpen](cairo_t* c) { drawBeak(c, beakOpen); });
}

// Pictures 1 to 15: the quiet valley with the glowing egg; the sky darkens as the ice bird
// swoops in from afar (2 to 12); its face up close (13); its shout (14) and the flash of
// frost that flickers with it (15).
void drawStory(cairo_t* cr, int n) {
    const int w = 720, h = 1280;
    const double t = n <= 1 ? 0 : std::min(1.0, (n - 2) / 10.0);
    if (n <= 12) {
        drawBackground(cr, w, h);
        // Darkening sky.
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, hex(0x141a4a), 0.45 * t);
        cairo_fill(cr);
        // The egg the bird is after, on the path.
        cairo_save(cr);
        cairo_translate(cr, 360, 930);
        radialGlow(cr, 0, 0, 150, hex(0xfff2a0), 0.7);
        eggPath(cr, 0, 0, 70, 88);
        shadeFill(cr, hex(0xffd45a), 0, 0, 70, 88, 0.5, 0.2);
        stroke(cr, inkOf(hex(0xc07a10)), 6);
        for (int k = 0; k < 5; ++k) {
            starPath(cr, -30 + k * 15, -20 + (k % 2) * 30, 8, 3, 5, 0, 0.2);
            setColor(cr, {1, 1, 1}, 0.85);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        if (n > 1) {
            // The bird grows from a speck in the far sky to a looming shape over the egg.
            double scale = 0.12 + 1.5 * t * t, x = 560 - 200 * t, y = 220 + 260 * t;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            drawWholeBoss(cr, n % 2 ? -10 : 25, false);
            cairo_restore(cr);
            // Snow swirls blown by its wings.
            for (int k = 0; k < 24; ++k) {
                double sx = std::fmod(k * 131.0 + n * 37, w), sy = std::fmod(k * 211.0 + n * 53, h);
                starPath(cr, sx, sy, 6 + 6 * t, 2, 6, k, 0.1);
                setColor(cr, {1, 1, 1}, 0.5 + 0.4 * t);
                cairo_fill(cr);
            }
        } else {
            TextStyle st = labelStyle(50, {1, 1, 1});
            drawTextCentredOnCaps(cr, "Far in the frozen north...", st, 360, 150);
            drawTextCentredOnCaps(cr, "something stirs", labelStyle(44, hex(0xbfeaff)), 360, 220);
        }
        return;
    }
    // Close-ups on a frosty glow.
    cairo_pattern_t* bg = cairo_pattern_create_radial(360, 560, 40, 360, 560, 900);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.75, 0.92, 1.0);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.14, 0.18, 0.50);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, bg);
    cairo_fill(cr);
    cairo_pattern_destroy(bg);
    for (int k = 0; k < 36; ++k) {
        double a = 2 * M_PI * k / 36;
        cairo_move_to(cr, 360, 560);
        cairo_line_to(cr, 360 + std::cos(a - 0.03) * 1400, 560 + std::sin(a - 0.03) * 1400);
        cairo_line_to(cr, 360 + std::cos(a + 0.03) * 1400, 560 + std::sin(a + 0.03) * 1400);
        cairo_close_path(cr);
    }
    setColor(cr, {1, 1, 1}, 0.12);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 360, 620);
    cairo_scale(cr, 2.3, 2.3);
    drawWholeBoss(cr, n == 13 ? 10 : 40, n >= 14);
    cairo_restore(cr);
    if (n == 15) {
        // The frost flash: white with ice shards flying out.
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, {1, 1, 1}, 0.55);
        cairo_fill(cr);
        for (int k = 0; k < 16; ++k) {
            double a = 2 * M_PI * k / 16 + 0.2, d = 300 + (k % 3) * 90;
            starPath(cr, 360 + std::cos(a) * d, 620 + std::sin(a) * d, 30, 8, 4, a, 0.1);
            setColor(cr, kIce);
            cairo_fill_preserve(cr);
            stroke(cr, hex(0x3a8fd8), 3);
        }
    }
    if (n >= 14) {
        TextStyle st = labelStyle(96, hex(0xfff27a));
        drawTextCentredOnCaps(cr, "Glacorvane!", st, 360, 1130);
    }
}

}  // namespace

void addBattleJobs(std::vector<Job>& jobs, Output& out) {
    addPicture(jobs, out, "Sprites/Battle/Background", 720, 1280, [](cairo_t* cr) { drawBackground(cr, 720, 1280); });
    addPicture(jobs, out, "Sprites/Battle/Body", 300, 340, [](cairo_t* cr) { drawBody(cr); });
    addPicture(jobs, out, "Sprites/Battle/EyesOpened", 220, 110, [](cairo_t* cr) { drawEyes(cr, true); });
    addPicture(jobs, out, "Sprites/Battle/EyesClosed", 220, 110, [](cairo_t* cr) { drawEyes(cr, false); });
    addPicture(jobs, out, "Sprites/Battle/BeakClosed", 120, 130, [](cairo_t* cr) { drawBeak(cr, false); });
    addPicture(jobs, out, "Sprites/Battle/BeakOpened", 120, 130, [](cairo_t* cr) { drawBeak(cr, true); });
    addPicture(jobs, out, "Sprites/Battle/WingLeft", 240, 200, [](cairo_t* cr) { drawWing(cr, false); });
    addPicture(jobs, out, "Sprites/Battle/WingRight", 240, 200, [](cairo_t* cr) { drawWing(cr, true); });
    addPicture(jobs, out, "Sprites/Battle/Claw", 80, 80, [](cairo_t* cr) { drawClaw(cr); });
    addPicture(jobs, out, "Sprites/Battle/Tail", 160, 110, [](cairo_t* cr) { drawTail(cr); });
    addPicture(jobs, out, "Sprites/Battle/Power", 128, 128, [](cairo_t* cr) { drawPower(cr); });
    addPicture(jobs, out, "Sprites/Battle/Shot", 110, 920, [](cairo_t* cr) { drawShot(cr, 110, 920); });
    addPicture(jobs, out, "Sprites/Battle/Feather", 48, 48, [](cairo_t* cr) { drawFeather(cr); });
    addPicture(jobs, out, "Sprites/Battle/Barrel", 90, 150, [](cairo_t* cr) { drawBarrel(cr); });
    addPicture(jobs, out, "Sprites/Battle/Platform", 180, 90, [](cairo_t* cr) { drawPlatform(cr); });
    addPicture(jobs, out, "Sprites/Battle/Ball", 56, 56, [](cairo_t* cr) { drawBall(cr); });
    for (int f = 0; f < 3; ++f)
        addPicture(jobs, out, "Sprites/Battle/Explosion" + std::to_string(f + 1), 160, 160,
                   [f](cairo_t* cr) { drawExplosion(cr, f); });
    addPicture(jobs, out, "Sprites/Battle/IceLeft", 160, 340, [](cairo_t* cr) { drawIceHalf(cr, false); });
    addPicture(jobs, out, "Sprites/Battle/IceRight", 160, 340, [](cairo_t* cr) { drawIceHalf(cr, true); });
    addPicture(jobs, out, "Sprites/Battle/Heart", 96, 96, [](cairo_t* cr) { drawHeart(cr); });
    addPicture(jobs, out, "Sprites/Battle/LifeArt", 64, 64, [](cairo_t* cr) { drawLifeArt(cr); });
    addPicture(jobs, out, "Sprites/Battle/LifeBar", 480, 80, [](cairo_t* cr) { drawLifeBar(cr); });
    addPicture(jobs, out, "Sprites/Battle/LifeBack", 300, 76, [](cairo_t* cr) { drawLifeBack(cr); });
    addPicture(jobs, out, "Sprites/Battle/EasyMode", 240, 84, [](cairo_t* cr) { drawEasyMode(cr); });
    addPicture(jobs, out, "Sprites/Battle/PanelVideos", 600, 520, [](cairo_t* cr) { drawPanelVideos(cr); });
    addPicture(jobs, out, "Sprites/Battle/ButtonVideo", 320, 120, [](cairo_t* cr) { drawButtonVideo(cr); });
    addPicture(jobs, out, "Sprites/Battle/Crystal", 90, 130, [](cairo_t* cr) { drawCrystal(cr); });
    for (int n = 1; n <= 15; ++n)
        addPicture(jobs, out, "Sprites/Story/Image" + std::to_string(n), 720, 1280, [n](cairo_t* cr) { drawStory(cr, n); });
}

}  // namespace ag
