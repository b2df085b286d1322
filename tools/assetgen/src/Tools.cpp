// The breaking tools. Each picture is drawn in the tool's own units (100 px a unit, pivot at
// the picture's centre) so that the striking part lies where the tool's contact box is: the
// hammer head, the pick's point, the sword's blade and the axe's edge.
#include <cmath>

#include "Canvas.h"
#include "Jobs.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);

// Four tones of one substance: materialFill runs mid, light, mid, dark across a shape and outlines
// it with line.
struct Material {
    Rgb light, mid, dark, line;
};

Material wood() { return {hex(0xe3a76a), hex(0xb9783f), hex(0x7d4a22), hex(0x4a2a12)}; }
Material metal() { return {hex(0xf4f8ff), hex(0xb8c4d6), hex(0x7a889e), hex(0x39435a)}; }
Material gold() { return {hex(0xfff3a0), hex(0xffc928), hex(0xcf8a0a), hex(0x6e4300)}; }
Material rubber() { return {hex(0xff9fb0), hex(0xff5a78), hex(0xc8304f), hex(0x6e1428)}; }
Material handleYellow() { return {hex(0xfff0a0), hex(0xffd23a), hex(0xd9a010), hex(0x6e4a00)}; }

// Matches part of the name, with case, and tests gold before metal. A name with neither word in
// it, misspelt ones included, gives wood.
Material byName(const std::string& name) {
    if (name.find("Gold") != std::string::npos) return gold();
    if (name.find("Metal") != std::string::npos) return metal();
    return wood();
}

// Fills the current path with a material sheen along the direction (x0,y0)-(x1,y1), outlines it.
void materialFill(cairo_t* cr, const Material& m, double x0, double y0, double x1, double y1, double lw = 6) {
    // Only the direction and span of the two points matter, so callers pass 0 for the axis they
    // don't shade along: (x - 26, 0) to (x + 26, 0) shades from left to right at any height.
    // Beyond the ends the end colours carry on.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, m.mid.r, m.mid.g, m.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, m.light.r, m.light.g, m.light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, m.mid.r, m.mid.g, m.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, m.dark.r, m.dark.g, m.dark.b);
    cairo_set_source(cr, p);
    // The fill keeps the path for the outline, and the stroke then uses it up, so a caller must
    // build a new path before the next call. Half of lw lies over the fill and half outside the
    // shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, m.line);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
}

// Draws thin lines parallel to the axis from (x0, y0) to (x1, y1), spread sideways over at most 18
// px. Two lines sit at -3 and +3 px, three at -4.5, 0 and +4.5. The end points must differ, as the
// normal is divided by their distance.
void woodGrain(cairo_t* cr, double x0, double y0, double x1, double y1, int lines) {
    for (int i = 0; i < lines; ++i) {
        double t = (i + 1.0) / (lines + 1);
        double nx = -(y1 - y0), ny = x1 - x0, l = std::hypot(nx, ny);
        nx /= l;
        ny /= l;
        double off = (t - 0.5) * 18;
        // Each line runs from 10% to 80% of the length, so the grain stays clear of the ends.
        cairo_move_to(cr, x0 + nx * off + (x1 - x0) * 0.1, y0 + ny * off + (y1 - y0) * 0.1);
        cairo_line_to(cr, x0 + nx * off + (x1 - x0) * 0.8, y0 + ny * off + (y1 - y0) * 0.8);
    }
    setColor(cr, hex(0x4a2a12), 0.35);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A straight handle from a to b.
void handle(cairo_t* cr, const Material& m, double ax, double ay, double bx, double by, double width, bool grain) {
    // (nx, ny) is half the width at right angles to the axis; a and b must differ or the division
    // fails. The round caps lie beyond a and b, so the handle is longer than their distance by its
    // width: a width of 34 adds 17 px at each end.
    double dx = bx - ax, dy = by - ay, l = std::hypot(dx, dy);
    double nx = -dy / l * width / 2, ny = dx / l * width / 2;
    cairo_move_to(cr, ax + nx, ay + ny);
    cairo_line_to(cr, bx + nx, by + ny);
    // Going the negative way from +n to -n takes the half circle that faces away from a; the
    // positive way would cut a bite into the handle instead. The cap at a works the same way with
    // the signs turned.
    cairo_arc_negative(cr, bx, by, width / 2, std::atan2(ny, nx), std::atan2(ny, nx) - M_PI);
    cairo_line_to(cr, ax - nx, ay - ny);
    cairo_arc_negative(cr, ax, ay, width / 2, std::atan2(-ny, -nx), std::atan2(-ny, -nx) - M_PI);
    cairo_close_path(cr);
    // The sheen runs across the handle, from one long side to the other, so it looks round
    // whatever its slope.
    materialFill(cr, m, ax + nx, ay + ny, ax - nx, ay - ny);
    if (grain) woodGrain(cr, ax, ay, bx, by, 2);
}

// W and H repeat the picture size given in addToolJobs, and nearly all positions are fractions of
// them. The parts are painted from back to front, later ones hiding the joins of earlier ones.
void drawHand(cairo_t* cr) {
    const double W = 160, H = 520;
    // Sleeve with stripes from the bottom up to the wrist.
    Rgb sleeve = hex(0x6fc3ff), stripe = hex(0xffffff);
    roundRectPath(cr, W * 0.2, H * 0.42, W * 0.6, H * 0.56, 30);
    cairo_pattern_t* p = cairo_pattern_create_linear(W * 0.2, 0, W * 0.8, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, darken(sleeve, 0.1).r, darken(sleeve, 0.1).g, darken(sleeve, 0.1).b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, lighten(sleeve, 0.3).r, lighten(sleeve, 0.3).g, lighten(sleeve, 0.3).b);
    cairo_pattern_add_color_stop_rgb(p, 1, darken(sleeve, 0.25).r, darken(sleeve, 0.25).g, darken(sleeve, 0.25).b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 0, H * (0.5 + 0.12 * k), W, H * 0.04);
    }
    setColor(cr, stripe, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Cuff.
    roundRectPath(cr, W * 0.14, H * 0.38, W * 0.72, H * 0.07, 14);
    setColor(cr, hex(0xffffff));
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_stroke(cr);
    // The hand: a friendly glove pointing with its index finger, which stands at the side of
    // the hand with the other fingers curled and the thumb across them, so it reads as a
    // pointing finger and nothing else.
    Rgb glove = hex(0xfff4e8);
    // Shades and outlines the path that is current when it is called. The four numbers only place
    // the shading; the shape comes from the path, so the fist is a rounded rectangle lit as if it
    // were an ellipse. The stroke relies on shadeFill leaving the path in place.
    auto part = [&](double cx, double cy, double rx, double ry) {
        shadeFill(cr, glove, cx, cy, rx, ry, 0.4, 0.12);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    };
    // The three curled fingers, as knuckles along the top of the fist.
    for (int k = 0; k < 3; ++k) {
        // The centres lie on the fist's top edge, at 0.215 of the height, so the fist painted next
        // hides the lower halves and leaves three bumps. They are 22.4 px apart and 32 px wide, so
        // they overlap.
        double cx = W * (0.47 + 0.14 * k), cy = H * 0.215;
        cairo_new_path(cr);
        ellipsePath(cr, cx, cy, W * 0.1, H * 0.03);
        part(cx, cy, W * 0.1, H * 0.03);
    }
    // The fist.
    cairo_new_path(cr);
    roundRectPath(cr, W * 0.15, H * 0.215, W * 0.72, H * 0.18, 26);
    part(W * 0.5, H * 0.3, W * 0.36, H * 0.09);
    // The index finger, up from the fist's left edge.
    cairo_new_path(cr);
    // The finger reaches about 26 px below the fist's top edge and is painted over it, so the two
    // read as joined.
    roundRectPath(cr, W * 0.15, H * 0.035, W * 0.23, H * 0.23, 18);
    part(W * 0.265, H * 0.15, W * 0.12, H * 0.11);
    // The thumb, folded across the front of the fist.
    cairo_new_path(cr);
    cairo_move_to(cr, W * 0.86, H * 0.27);
    cairo_curve_to(cr, W * 0.84, H * 0.33, W * 0.6, H * 0.335, W * 0.4, H * 0.325);
    cairo_curve_to(cr, W * 0.3, H * 0.32, W * 0.3, H * 0.285, W * 0.4, H * 0.28);
    cairo_curve_to(cr, W * 0.56, H * 0.275, W * 0.72, H * 0.27, W * 0.86, H * 0.27);
    cairo_close_path(cr);
    part(W * 0.6, H * 0.3, W * 0.26, H * 0.03);
}

// W and H must match the 140 x 300 picture in addToolJobs. The guard goes first, then its cuff,
// the palm and the knuckles, each covering the edge of the one before. isWood adds the grain on
// top.
void drawFist(cairo_t* cr, const Material& m, bool isWood) {
    const double W = 140, H = 300;
    // Forearm guard.
    roundRectPath(cr, W * 0.22, H * 0.5, W * 0.56, H * 0.46, 24);
    materialFill(cr, isWood ? wood() : m, W * 0.22, 0, W * 0.78, 0);
    roundRectPath(cr, W * 0.14, H * 0.44, W * 0.72, H * 0.1, 14);
    materialFill(cr, m, 0, H * 0.44, 0, H * 0.54);
    // Fist: four knuckles over a palm block.
    roundRectPath(cr, W * 0.1, H * 0.08, W * 0.8, H * 0.4, 34);
    materialFill(cr, m, W * 0.1, H * 0.08, W * 0.9, H * 0.48);
    for (int k = 0; k < 4; ++k) {
        // The knuckles touch, each 28 px wide from x 25.2 on. The last ends at 137.2, and half of
        // its 5 px outline brings it to 139.7, just inside the 140 px picture; anything wider
        // would be cut off.
        double x = W * (0.18 + 0.2 * k);
        roundRectPath(cr, x, H * 0.04, W * 0.2, H * 0.14, 14);
        materialFill(cr, m, x, H * 0.04, x + W * 0.2, H * 0.18, 5);
    }
    // A crease across the palm: an open curve that is only stroked.
    cairo_move_to(cr, W * 0.16, H * 0.34);
    cairo_curve_to(cr, W * 0.3, H * 0.28, W * 0.5, H * 0.3, W * 0.62, H * 0.36);
    setColor(cr, m.line);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    if (isWood) woodGrain(cr, W * 0.3, H * 0.15, W * 0.7, H * 0.45, 3);
}

// Local y points up and pixel y down, with the pivot at (200, 200): 200 - 63 = 137 and 200 - 29 =
// 171. The handle is painted first so that the head hides its upper end. drawOffer also calls this
// under its own scale, so transforms here must stay relative and be restored.
void drawRubberHammer(cairo_t* cr) {
    // Head centred at local (-0.63, 0.29): pixels (137, 171) in a 400 px picture.
    const double hx = 137, hy = 171;
    handle(cr, handleYellow(), hx + 30, hy + 30, 340, 345, 34, false);
    for (int k = 0; k < 3; ++k) {  // grip stripes
        double t = 0.55 + 0.12 * k;
        double x = hx + 30 + (340 - hx - 30) * t, y = hy + 30 + (345 - hy - 30) * t;
        // The radius of 14 is the handle's half width of 17 less the 3 px of outline that lie
        // inside it, so the stripes don't paint over the outline.
        ellipsePath(cr, x, y, 14, 14);
        setColor(cr, hex(0xff5a78), 0.9);
        cairo_fill(cr);
    }
    cairo_save(cr);
    // Moving the origin to the head's centre before turning makes the head rotate about that
    // point, so it stays on the contact box.
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, M_PI / 4);
    roundRectPath(cr, -72, -58, 144, 116, 46);
    materialFill(cr, rubber(), 0, -58, 0, 58);
    // One end cap at each side, centred on the head's ends at -72 and +72. They are 128 high
    // against the head's 116, so they stand out as rims.
    for (int k = -1; k <= 1; k += 2) {
        roundRectPath(cr, k * 72 - 16, -64, 32, 128, 16);
        materialFill(cr, handleYellow(), 0, -64, 0, 64);
    }
    ellipsePath(cr, -20, -30, 30, 10);
    setColor(cr, hex(0xffffff), 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The outline starts and ends at the point, 200 - 156.8 = 43 across and 200 + 73 = 273 down.
// Moving it would part the picture from the contact box. The handle goes under the head, and the
// socket over both.
void drawPickaxe(cairo_t* cr, const Material& m) {
    // Point at local (-1.568, -0.73): pixels (43, 273).
    handle(cr, wood(), 165, 140, 330, 350, 30, true);
    cairo_move_to(cr, 43, 273);
    cairo_curve_to(cr, 70, 180, 120, 120, 175, 95);
    cairo_curve_to(cr, 230, 70, 290, 70, 340, 85);
    cairo_curve_to(cr, 290, 100, 240, 115, 205, 140);
    cairo_curve_to(cr, 150, 175, 95, 230, 43, 273);
    cairo_close_path(cr);
    materialFill(cr, m, 100, 100, 180, 200);
    roundRectPath(cr, 140, 95, 60, 60, 16);  // the socket over the handle
    materialFill(cr, m, 140, 95, 200, 155, 5);
    ellipsePath(cr, 110, 160, 20, 6);
    setColor(cr, hex(0xffffff), 0.5);
    cairo_fill(cr);
}

// Paints blade, guard, grip and pommel in that order, each overlapping the last by a few pixels:
// the guard starts at 228 while the blade ends at 232, and the pommel's top at 316 covers the end
// of the grip at 326.
void drawShortSword(cairo_t* cr, const Material& m, bool isWood) {
    // Blade along x = 133 px, from y 40 to 232 (local x -0.67, y 1.53 ... -0.27).
    const double x = 133;
    cairo_move_to(cr, x, 30);
    cairo_line_to(cr, x + 26, 70);
    cairo_line_to(cr, x + 24, 232);
    cairo_line_to(cr, x - 24, 232);
    cairo_line_to(cr, x - 26, 70);
    cairo_close_path(cr);
    materialFill(cr, m, x - 26, 0, x + 26, 0);
    cairo_move_to(cr, x, 60);
    cairo_line_to(cr, x, 220);
    // The centre line is dark on wood, like a groove, and light on the other materials, like a
    // gleam.
    setColor(cr, isWood ? m.dark : m.light, 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundRectPath(cr, x - 62, 228, 124, 26, 13);  // guard
    materialFill(cr, isWood ? wood() : gold(), 0, 228, 0, 254, 5);
    roundRectPath(cr, x - 14, 250, 28, 76, 12);  // grip
    materialFill(cr, wood(), x - 14, 0, x + 14, 0, 5);
    ellipsePath(cr, x, 336, 20, 20);  // pommel
    materialFill(cr, isWood ? wood() : gold(), x - 20, 316, x + 20, 356, 5);
}

// The handle goes in first; the blade and then the socket cover it. The socket starts at x 205, so
// it hides the blade's inner edge at 215 to 220.
void drawAxe(cairo_t* cr, const Material& m) {
    // Edge across x 58 ... 180 px near y 170 (local (-0.81, 0.29), 1.22 x 0.27).
    handle(cr, wood(), 230, 60, 275, 370, 30, true);
    cairo_move_to(cr, 215, 70);
    cairo_curve_to(cr, 170, 70, 120, 50, 80, 30);
    cairo_curve_to(cr, 40, 80, 40, 140, 58, 185);
    cairo_curve_to(cr, 110, 170, 160, 160, 220, 165);
    cairo_close_path(cr);
    materialFill(cr, m, 60, 40, 200, 180);
    // A light line just inside the cutting edge, following its curve.
    cairo_move_to(cr, 78, 40);
    cairo_curve_to(cr, 52, 90, 54, 140, 66, 175);
    setColor(cr, m.light, 0.9);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    roundRectPath(cr, 205, 60, 52, 112, 14);
    materialFill(cr, m, 205, 0, 257, 0, 5);
}

// The bow, pointing right. pull: 0 resting with an arrow, 1 drawn, 2 released (no arrow).
void drawBow(cairo_t* cr, int pull) {
    // The limb tips are at x 260. At rest and after release stringX is 260 too, so the string is
    // straight; drawn, it is pulled back to 150 and bends.
    const double cx = 300, cy = 300;
    double stringX = pull == 1 ? cx - 150 : cx - 40;
    // Limbs.
    cairo_move_to(cr, cx - 40, cy - 250);
    cairo_curve_to(cr, cx + 120, cy - 200, cx + 150, cy - 60, cx + 150, cy);
    cairo_curve_to(cr, cx + 150, cy + 60, cx + 120, cy + 200, cx - 40, cy + 250);
    // The same curve is stroked twice, 46 px dark and then 34 px brown, which leaves a 6 px rim on
    // both sides.
    cairo_set_line_width(cr, 46);
    setColor(cr, hex(0x4a2a12));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 34);
    setColor(cr, hex(0xc98a4a));
    cairo_stroke(cr);
    roundRectPath(cr, cx + 125, cy - 45, 50, 90, 18);
    materialFill(cr, rubber(), cx + 125, 0, cx + 175, 0, 5);
    // String.
    cairo_move_to(cr, cx - 40, cy - 250);
    cairo_line_to(cr, stringX, cy);
    cairo_line_to(cr, cx - 40, cy + 250);
    setColor(cr, hex(0xfff6e6));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    if (pull == 2) return;
    // Arrow on the string.
    double tail = stringX, tip = pull == 1 ? cx + 170 : cx + 250;
    // The shaft stops short of the tip and the head covers its end. The head's point is 20 px past
    // tip: at rest 550 + 20 = 570, inside the 600 px picture.
    handle(cr, wood(), tail + 20, cy, tip - 30, cy, 16, false);
    cairo_move_to(cr, tip + 20, cy);
    cairo_line_to(cr, tip - 40, cy - 30);
    cairo_line_to(cr, tip - 40, cy + 30);
    cairo_close_path(cr);
    materialFill(cr, metal(), tip - 40, cy - 30, tip - 40, cy + 30, 5);
    // The two feathers mirror each other about the shaft, k giving the side.
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, tail + 10, cy);
        cairo_line_to(cr, tail - 10, cy + k * 30);
        cairo_line_to(cr, tail + 50, cy + k * 30);
        cairo_line_to(cr, tail + 70, cy);
        cairo_close_path(cr);
        materialFill(cr, rubber(), 0, cy, 0, cy + k * 30, 4);
    }
}

// w and h must be the picture's size. Flying, at 300 wide, the point is at 290; stuck, at 200
// wide, the burst around x 170 covers the shaft's end near 157.
void drawArrow(cairo_t* cr, int w, int h, bool stuck) {
    double cy = h / 2.0;
    double tip = stuck ? w - 10 : w - 20;
    handle(cr, wood(), 40, cy, tip - 40, cy, 14, false);
    if (!stuck) {
        cairo_move_to(cr, tip + 10, cy);
        cairo_line_to(cr, tip - 45, cy - 24);
        cairo_line_to(cr, tip - 45, cy + 24);
        cairo_close_path(cr);
        materialFill(cr, metal(), tip - 45, cy - 24, tip - 45, cy + 24, 4);
    } else {  // the point is in the egg: a little burst of shell where it entered
        starPath(cr, tip - 20, cy, 26, 12, 6, 0.2, 0.1);
        setColor(cr, hex(0x4a3a30), 0.8);
        cairo_fill(cr);
    }
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, 30, cy);
        cairo_line_to(cr, 10, cy + k * 24);
        cairo_line_to(cr, 60, cy + k * 24);
        cairo_line_to(cr, 80, cy);
        cairo_close_path(cr);
        materialFill(cr, rubber(), 0, cy, 0, cy + k * 24, 4);
    }
}

// The tool offer that slides in from the right: the rubber hammer on a card, free or for a video.
void drawOffer(cairo_t* cr, bool video) {
    // The card is painted twice: first as a faint dark shape 8 px lower, for the shadow, then in
    // colour.
    const double W = 300, H = 300;
    roundRectPath(cr, 12, 18, W - 24, H - 24, 44);
    setColor(cr, kInk, 0.3);
    cairo_fill(cr);
    roundRectPath(cr, 12, 10, W - 24, H - 24, 44);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 10, 0, H - 14);
    Rgb a = video ? hex(0xb8e0ff) : hex(0xd4ffc0), b = video ? hex(0x5aa8f0) : hex(0x6ccf5a);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, video ? hex(0x1f4a7a) : hex(0x1f5a2a));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 60, 18);
    // Halves the 400 px hammer picture, outlines included, so it fills x 60 to 260 and y 18 to
    // 218. The restore brings back card pixels for the badge or the text below.
    cairo_scale(cr, 0.5, 0.5);
    drawRubberHammer(cr);
    cairo_restore(cr);
    if (video) {  // a film badge with a play triangle
        roundRectPath(cr, 80, 200, 140, 70, 18);
        setColor(cr, hex(0xff5a5a));
        cairo_fill_preserve(cr);
        setColor(cr, hex(0x6e1428));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_move_to(cr, 135, 215);
        cairo_line_to(cr, 172, 235);
        cairo_line_to(cr, 135, 255);
        cairo_close_path(cr);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    } else {
        TextStyle st;
        st.size = 56;
        st.fill = hex(0xffffff);
        st.outline = hex(0x1f5a2a);
        st.outlineWidth = 6;
        drawTextCentred(cr, "Free!", st, W / 2, 236);
    }
}

// Nothing is drawn here: the canvas is made when the job runs. The job keeps copies of the name,
// size and draw function but only a reference to out, so out must outlive the jobs.
template <class F> void add(std::vector<Job>& jobs, Output& out, const std::string& name, int w, int h, F draw) {
    jobs.push_back({name, [&out, name, w, h, draw] {
                        Canvas c(w, h);
                        cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
                        draw(c.cr());
                        c.save(out, name);
                    }});
}

}  // namespace

void addToolJobs(std::vector<Job>& jobs, Output& out) {
    const std::string dir = "Sprites/ItemBreaker/";
    add(jobs, out, dir + "hand", 160, 520, [](cairo_t* cr) { drawHand(cr); });
    add(jobs, out, dir + "rubberHammer", 400, 400, [](cairo_t* cr) { drawRubberHammer(cr); });
    for (std::string mat : {"Wood", "Metal", "Gold"}) {
        // The material is found once for each name and copied into the lambdas, which outlive this
        // pass of the loop.
        Material m = byName(mat);
        bool isWood = mat == "Wood";
        add(jobs, out, dir + "fist" + mat, 140, 300, [m, isWood](cairo_t* cr) { drawFist(cr, m, isWood); });
        add(jobs, out, dir + "pickaxe" + mat, 400, 400, [m](cairo_t* cr) { drawPickaxe(cr, m); });
        add(jobs, out, dir + "shortSword" + mat, 400, 400, [m, isWood](cairo_t* cr) { drawShortSword(cr, m, isWood); });
        add(jobs, out, dir + "axe" + mat, 400, 400, [m](cairo_t* cr) { drawAxe(cr, m); });
    }
    // The same picture as arrow_1 below, where k - 1 is also 0; arrow_2 is the drawn bow and
    // arrow_3 the released one.
    add(jobs, out, dir + "arrow", 600, 600, [](cairo_t* cr) { drawBow(cr, 0); });
    for (int k = 1; k <= 3; ++k)
        add(jobs, out, dir + "arrow_" + std::to_string(k), 600, 600, [k](cairo_t* cr) { drawBow(cr, k - 1); });
    add(jobs, out, dir + "ArrowFlying", 300, 64, [](cairo_t* cr) { drawArrow(cr, 300, 64, false); });
    add(jobs, out, dir + "ArrowStuck", 200, 64, [](cairo_t* cr) { drawArrow(cr, 200, 64, true); });
    add(jobs, out, dir + "OfferFree", 300, 300, [](cairo_t* cr) { drawOffer(cr, false); });
    add(jobs, out, dir + "OfferVideo", 300, 300, [](cairo_t* cr) { drawOffer(cr, true); });
}

}  // namespace ag
