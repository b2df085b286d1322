// The versus screen's pictures: its two-sided backdrop, the ice bird boss, the light beam
// that sweeps in along the diagonal, the ice shard of the burst and the two texts.
// The diagonal runs from the top-left to the bottom-right corner, as the beams travel
// (direction 5.08, -9.3 in world units); the boss's side is the upper right.
#include <cmath>

#include "Canvas.h"
#include "Jobs.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);
const Rgb kIce = hex(0x9fe4ff);
const Rgb kIceDeep = hex(0x3a8fd8);

// The beams' direction on the picture (y down).
const double kDirX = 5.08 / std::hypot(5.08, 9.3), kDirY = 9.3 / std::hypot(5.08, 9.3);

void drawBackground(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, far = h * 2.0;
    // Warm side (the player's, lower left), then the icy side over it.
    cairo_pattern_t* warm = cairo_pattern_create_radial(w * 0.25, h * 0.75, 0, w * 0.25, h * 0.75, h * 0.75);
    cairo_pattern_add_color_stop_rgb(warm, 0, 1.0, 0.86, 0.45);
    cairo_pattern_add_color_stop_rgb(warm, 0.55, 1.0, 0.55, 0.42);
    cairo_pattern_add_color_stop_rgb(warm, 1, 0.80, 0.28, 0.45);
    cairo_set_source(cr, warm);
    cairo_paint(cr);
    cairo_pattern_destroy(warm);

    cairo_move_to(cr, cx - kDirX * far, cy - kDirY * far);
    cairo_line_to(cr, cx + kDirX * far, cy + kDirY * far);
    cairo_line_to(cr, cx + kDirX * far + kDirY * far, cy + kDirY * far - kDirX * far);
    cairo_line_to(cr, cx - kDirX * far + kDirY * far, cy - kDirY * far - kDirX * far);
    cairo_close_path(cr);
    cairo_pattern_t* cold = cairo_pattern_create_radial(w * 0.75, h * 0.25, 0, w * 0.75, h * 0.25, h * 0.75);
    cairo_pattern_add_color_stop_rgb(cold, 0, 0.78, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(cold, 0.55, 0.35, 0.62, 0.95);
    cairo_pattern_add_color_stop_rgb(cold, 1, 0.22, 0.25, 0.62);
    cairo_set_source(cr, cold);
    cairo_fill(cr);
    cairo_pattern_destroy(cold);

    // Speed streaks fanning out from the centre, brighter near each side's own corner.
    for (int i = 0; i < 28; ++i) {
        double a = 2 * M_PI * i / 28 + 0.05, spread = 0.035;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - spread) * far, cy + std::sin(a - spread) * far);
        cairo_line_to(cr, cx + std::cos(a + spread) * far, cy + std::sin(a + spread) * far);
        cairo_close_path(cr);
    }
    cairo_pattern_t* streak = cairo_pattern_create_radial(cx, cy, h * 0.1, cx, cy, h * 0.7);
    cairo_pattern_add_color_stop_rgba(streak, 0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(streak, 1, 1, 1, 1, 0.22);
    cairo_set_source(cr, streak);
    cairo_fill(cr);
    cairo_pattern_destroy(streak);

    // Snowflakes on the cold side, little sparkles on the warm side.
    for (int i = 0; i < 26; ++i) {
        double t = (i * 0.618034) - std::floor(i * 0.618034);
        double s = ((i * 7 + 3) % 11) / 11.0;
        double x = t * w, y = s * h;
        bool icy = (x - cx) * kDirY - (y - cy) * kDirX > 0;
        double r = 6 + (i % 4) * 3;
        starPath(cr, x, y, r, r * (icy ? 0.25 : 0.35), icy ? 6 : 4, 0.2 * i, 0.1);
        setColor(cr, icy ? Rgb{1, 1, 1} : hex(0xfff6c0), 0.55);
        cairo_fill(cr);
    }
}

// A long beam lying along x: a white core in a cyan glow, fading out at both ends.
void drawLight(cairo_t* cr, int w, int h) {
    cairo_push_group(cr);
    const double cy = h / 2.0;
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(across, 0, 0.55, 0.9, 1, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.3, 0.6, 0.92, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(across, 0.45, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(across, 0.55, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(across, 0.7, 1, 0.9, 0.6, 0.55);
    cairo_pattern_add_color_stop_rgba(across, 1, 1, 0.8, 0.5, 0);
    cairo_move_to(cr, 0, cy);
    cairo_curve_to(cr, w * 0.2, 0, w * 0.8, 0, w, cy);
    cairo_curve_to(cr, w * 0.8, h, w * 0.2, h, 0, cy);
    cairo_close_path(cr);
    cairo_set_source(cr, across);
    cairo_fill(cr);
    cairo_pattern_destroy(across);
    // Twinkles along the core.
    for (int i = 1; i < 6; ++i) {
        double x = w * i / 6.0, r = h * (i % 2 ? 0.42 : 0.3);
        starPath(cr, x, cy, r, r * 0.14, 4, 0, 0.1);
        setColor(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(along, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(along, 0.12, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 0.88, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(along, 1, 0, 0, 0, 0);
    cairo_mask(cr, along);
    cairo_pattern_destroy(along);
}

void drawIceShard(cairo_t* cr, double s) {
    radialGlow(cr, s / 2, s / 2, s * 0.48, hex(0xd8f6ff), 0.55);
    cairo_move_to(cr, s * 0.5, s * 0.08);
    cairo_line_to(cr, s * 0.72, s * 0.45);
    cairo_line_to(cr, s * 0.5, s * 0.92);
    cairo_line_to(cr, s * 0.28, s * 0.45);
    cairo_close_path(cr);
    shadeFill(cr, kIce, s * 0.5, s * 0.5, s * 0.22, s * 0.42, 0.6, 0.15);
    setColor(cr, kIceDeep);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    cairo_move_to(cr, s * 0.5, s * 0.14);
    cairo_line_to(cr, s * 0.6, s * 0.45);
    cairo_line_to(cr, s * 0.5, s * 0.5);
    cairo_close_path(cr);
    setColor(cr, {1, 1, 1}, 0.85);
    cairo_fill(cr);
}

void wingPath(cairo_t* cr, double sx) {
    // One wing, spread up and out; sx = -1 mirrors it.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, sx * 40, -70, sx * 110, -120, sx * 168, -130);
    cairo_curve_to(cr, sx * 150, -104, sx * 160, -92, sx * 176, -84);
    cairo_curve_to(cr, sx * 148, -70, sx * 152, -56, sx * 168, -40);
    cairo_curve_to(cr, sx * 136, -34, sx * 136, -20, sx * 148, 0);
    cairo_curve_to(cr, sx * 110, 2, sx * 70, 24, sx * 30, 40);
    cairo_close_path(cr);
}

// The boss: a round, proud ice bird with spread wings and an icicle crest, facing left at
// the player. Drawn about its centre on a 400 x 400 picture.
void drawBoss(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_translate(cr, s / 2, s / 2 + 10);
    cairo_scale(cr, s / 400 * 0.88, s / 400 * 0.88);
    radialGlow(cr, 0, -10, 190, hex(0xe6f8ff), 0.55);

    const Rgb wing = hex(0x6cc6f4), wingInk = inkOf(hex(0x3a8fd8));
    for (double sx : {1.0, -1.0}) {
        cairo_save(cr);
        cairo_translate(cr, sx * 40, -10);
        wingPath(cr, sx);
        shadeFill(cr, wing, sx * 90, -60, 100, 80, 0.45, 0.2);
        setColor(cr, wingInk);
        cairo_set_line_width(cr, 7);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // Feather lines.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, sx * (30 + k * 10), 10 - k * 30);
            cairo_line_to(cr, sx * (120 + k * 8), -30 - k * 36);
        }
        setColor(cr, lighten(wing, 0.55));
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // Tail feathers behind the body.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, k * 18, 80);
        cairo_curve_to(cr, k * 40 - 10, 130, k * 50, 150, k * 40, 170);
        cairo_curve_to(cr, k * 20 + 14, 150, k * 10 + 18, 120, k * 18 + 14, 80);
        cairo_close_path(cr);
        shadeFill(cr, hex(0x8fd8ff), k * 30, 130, 30, 50, 0.4, 0.2);
        setColor(cr, wingInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }

    // Icicle crest.
    const double crest[][3] = {{-46, -118, -168}, {-14, -124, -196}, {18, -120, -172}};
    for (const auto& c : crest) {
        cairo_move_to(cr, c[0] - 20, c[1] + 20);
        cairo_line_to(cr, c[0], c[2]);
        cairo_line_to(cr, c[0] + 20, c[1] + 20);
        cairo_close_path(cr);
        shadeFill(cr, hex(0xc8f0ff), c[0], c[1] - 20, 22, 40, 0.6, 0.15);
        setColor(cr, wingInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }

    // Body: a plump egg shape with a pale chest.
    eggPath(cr, 0, 0, 112, 128);
    shadeFill(cr, hex(0x4fb0ec), 0, 0, 112, 128, 0.4, 0.25);
    setColor(cr, wingInk);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    ellipsePath(cr, -8, 46, 70, 70);
    shadeFill(cr, hex(0xeaf9ff), -8, 46, 70, 70, 0.5, 0.1);
    cairo_new_path(cr);
    // Chest scallops.
    for (int row = 0; row < 2; ++row)
        for (int k = -1; k <= 1; ++k) {
            double x = -8 + k * 30 + row * 15 - 7, y = 30 + row * 30;
            cairo_arc(cr, x, y, 13, 0.15 * M_PI, 0.85 * M_PI);
            cairo_new_sub_path(cr);
        }
    setColor(cr, hex(0x9fd6f2));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);

    // Eyes: big and bright, with bold frosty brows for a boss's frown.
    for (int side = 0; side < 2; ++side) {
        double ex = side == 0 ? -50 : 10, ey = -44;
        ellipsePath(cr, ex, ey, 24, 28);
        setColor(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        ellipsePath(cr, ex - 6, ey + 4, 13, 16);
        setColor(cr, hex(0x1a2a5a));
        cairo_fill(cr);
        ellipsePath(cr, ex - 10, ey - 3, 5, 6);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        double inner = side == 0 ? 1 : -1;  // brows slant down toward the beak
        cairo_move_to(cr, ex - 26, ey - 34 - inner * 8);
        cairo_line_to(cr, ex + 26, ey - 34 + inner * 8);
        setColor(cr, hex(0x1f4f8a));
        cairo_set_line_width(cr, 11);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }

    // Beak, pointing left.
    cairo_move_to(cr, -36, -14);
    cairo_curve_to(cr, -70, -16, -96, -6, -110, 4);
    cairo_curve_to(cr, -90, 14, -62, 18, -34, 12);
    cairo_close_path(cr);
    shadeFill(cr, hex(0xffc43a), -70, 0, 40, 16, 0.5, 0.2);
    setColor(cr, inkOf(hex(0xc07a10)));
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, -104, 4);
    cairo_line_to(cr, -40, 2);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);

    // Cheek blush and feet.
    ellipsePath(cr, 38, -6, 16, 9);
    setColor(cr, hex(0xff9ac0), 0.55);
    cairo_fill(cr);
    for (double fx : {-38.0, 26.0}) {
        cairo_move_to(cr, fx - 18, 128);
        cairo_line_to(cr, fx + 18, 128);
        cairo_line_to(cr, fx + 22, 146);
        cairo_line_to(cr, fx + 6, 140);
        cairo_line_to(cr, fx, 150);
        cairo_line_to(cr, fx - 6, 140);
        cairo_line_to(cr, fx - 22, 146);
        cairo_close_path(cr);
        shadeFill(cr, hex(0xffb43a), fx, 138, 22, 12, 0.4, 0.2);
        setColor(cr, inkOf(hex(0xc07a10)));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

TextStyle titleStyle(double size) {
    TextStyle st;
    st.size = size;
    st.fill = hex(0xfff27a);
    st.outline = hex(0x3a2258);
    st.outlineWidth = size * 0.12;
    st.embolden = size * 0.04;
    return st;
}

TextStyle lineStyle(double size) {
    TextStyle st = titleStyle(size);
    st.fill = hex(0xffffff);
    return st;
}

// 660 x 230 at 100 px a unit; the text object stands at y = 0.1, so its second line's
// capitals centre on y = -0.42, where the level digits stand.
constexpr int kTextW = 660, kTextH = 230;
constexpr double kLine1Y = 62, kLine2Y = 115 + 52;

void drawPlayBattle(cairo_t* cr) {
    // Shown up to stage 10, before the first boss: its level is always 10.
    drawTextCentredOnCaps(cr, "Next boss", titleStyle(80), kTextW / 2.0, kLine1Y);
    drawTextCentredOnCaps(cr, "at level 10", lineStyle(58), kTextW / 2.0, kLine2Y);
}

// The second line ends 0.58 units right of the centre; the first digit stands at 0.82.
void drawPlayBattleNext(cairo_t* cr) {
    drawTextCentredOnCaps(cr, "Next boss", titleStyle(80), kTextW / 2.0, kLine1Y);
    TextStyle st = lineStyle(58);
    TextExtent e = measureText(cr, "at level", st);
    const double right = kTextW / 2.0 + 58;
    drawTextCentredOnCaps(cr, "at level", st, right - e.width / 2, kLine2Y);
}

}  // namespace

void addVersusJobs(std::vector<Job>& jobs, Output& out) {
    addPicture(jobs, out, "Sprites/Versus/Background", 720, 1280, [](cairo_t* cr) { drawBackground(cr, 720, 1280); });
    addPicture(jobs, out, "Sprites/Versus/Boss", 400, 400, [](cairo_t* cr) { drawBoss(cr, 400); });
    addPicture(jobs, out, "Sprites/Versus/Light", 760, 110, [](cairo_t* cr) { drawLight(cr, 760, 110); });
    addPicture(jobs, out, "Sprites/Versus/IceShard", 64, 64, [](cairo_t* cr) { drawIceShard(cr, 64); });
    addPicture(jobs, out, "Sprites/Versus/TextPlayBattle", kTextW, kTextH, [](cairo_t* cr) { drawPlayBattle(cr); });
    addPicture(jobs, out, "Sprites/Versus/TextPlayBattleNext", kTextW, kTextH, [](cairo_t* cr) { drawPlayBattleNext(cr); });
}

}  // namespace ag
