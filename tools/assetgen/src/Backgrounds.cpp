// Stage backgrounds: seventeen soft landscapes plus a day and a night picture. Each is a
// layered scene (sky, far and near hills, props) built from a theme. The game scales the stage
// pictures up and lets them drift sideways, so the middle band of each picture (from about a
// quarter to three quarters of its height) is what the player sees: the horizon sits there.
#include <cmath>
#include <functional>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"

namespace ag {

namespace {

// Picture size in pixels. The y axis grows downwards, so subtracting from y raises a shape. The
// visible middle band runs from about y 384 to 1152, and the fractions of kH used below place
// things relative to it.
constexpr int kW = 1024, kH = 1536;

// RoundTrees, AutumnTrees and Blossoms share one drawing branch in prop() and differ only in leaf
// colour and petals. None leaves out the whole row of props.
enum class Prop { None, RoundTrees, Pines, Palms, Lollipops, Blossoms, Mushrooms, Cacti, AutumnTrees, Seaweed };
enum class Sky { Sun, Moon, None };

// The recipe for one picture. The name does double duty: it ends the output path and seeds both
// random streams in drawBackground, so renaming a theme also changes where its hills, clouds and
// props fall.
struct Theme {
    std::string name;
    Rgb skyTop, skyMid, skyLow;
    Sky body;
    // The rows in themes() fill these by position. Reordering them, or swapping two values in a
    // row, still compiles and silently turns on the wrong layer.
    bool stars, clouds, rainbow, aurora, bubbles, water, snowCaps, mountains, flowers, dunes;
    Rgb far, mid, near;
    // Used by round trees, blossoms, pines, palms, cacti and seaweed. Autumn trees, lollipops and
    // mushrooms draw their own hue at random and ignore it.
    Prop prop;
    Rgb propColor;
};

// A new row is enough to get a new picture, because addBackgroundJobs walks the whole list. Names
// must stay unique, since two rows with the same name would be saved under the same path.
std::vector<Theme> themes() {
    // name, sky (top, middle, horizon), sun/moon, stars, clouds, rainbow, aurora, bubbles, water,
    // snow caps, mountains, flowers, dunes, hills (far, middle, near), props, prop colour
    return {
        {"000001", hex(0x7cc8ff), hex(0xb4e2ff), hex(0xe8f8ff), Sky::Sun, false, true, false, false, false, false, false, false, true, false, hex(0x9fe0a8), hex(0x6fcf7c), hex(0x4fb85e), Prop::RoundTrees, hex(0x3f9e4e)},
        {"000002", hex(0xff9a76), hex(0xffc48a), hex(0xffe6b0), Sky::Sun, false, true, false, false, false, true, false, false, false, false, hex(0xffd39a), hex(0xf7c27a), hex(0xf0b060), Prop::Palms, hex(0x3fa860)},
        {"000003", hex(0x1a2360), hex(0x37408c), hex(0x6a64b8), Sky::Moon, true, false, false, false, false, false, false, false, false, false, hex(0x4a4e9c), hex(0x3a3f84), hex(0x2c306a), Prop::RoundTrees, hex(0x252a5c)},
        {"000004", hex(0x9cd4ff), hex(0xcfeaff), hex(0xf2fbff), Sky::Sun, false, true, false, false, false, false, true, true, false, false, hex(0xdfeefa), hex(0xf4fbff), hex(0xffffff), Prop::Pines, hex(0x2e8a6a)},
        {"000005", hex(0x8fd0ff), hex(0xffe0a8), hex(0xfff2d0), Sky::Sun, false, false, false, false, false, false, false, false, false, true, hex(0xf5cf8a), hex(0xedbd70), hex(0xe4a95a), Prop::Cacti, hex(0x5cb86a)},
        {"000006", hex(0xffa8d8), hex(0xffd0ea), hex(0xfff0f8), Sky::Sun, false, true, false, false, false, false, false, false, true, false, hex(0xc8f0e0), hex(0xffc0e0), hex(0xa8e8c8), Prop::Lollipops, hex(0xff6fae)},
        {"000007", hex(0x6cc8c0), hex(0xa8e8d8), hex(0xe0fff0), Sky::Sun, false, true, false, false, false, false, false, false, false, false, hex(0x5fb89a), hex(0x3f9e7e), hex(0x2f8a68), Prop::Pines, hex(0x1f6e50)},
        {"000008", hex(0xffb060), hex(0xffd08a), hex(0xfff0c8), Sky::Sun, false, true, false, false, false, false, false, false, false, false, hex(0xf0c070), hex(0xd89a50), hex(0xc47a3a), Prop::AutumnTrees, hex(0xff7a3a)},
        {"000009", hex(0xa88ce0), hex(0xd0b8f0), hex(0xf4e8ff), Sky::Sun, false, true, false, false, false, true, true, true, false, false, hex(0x9c88d8), hex(0x7e6ac0), hex(0x8fd0a0), Prop::Pines, hex(0x4a7e6a)},
        {"000010", hex(0x1a6ab8), hex(0x3a9ad8), hex(0x7fd0f0), Sky::None, false, false, false, false, true, false, false, false, false, false, hex(0xf0dca0), hex(0xe8cc88), hex(0xdcb870), Prop::Seaweed, hex(0x3fbf7f)},
        {"000011", hex(0x6ab8ff), hex(0xa8d8ff), hex(0xe0f2ff), Sky::Sun, false, true, true, false, false, false, false, false, false, false, hex(0xffffff), hex(0xf4f8ff), hex(0xe8f0ff), Prop::None, hex(0xffffff)},
        {"000012", hex(0xb0dcff), hex(0xffe4f0), hex(0xfff6fa), Sky::Sun, false, true, false, false, false, false, false, false, true, false, hex(0xb8e8b0), hex(0x98d890), hex(0x7cc878), Prop::Blossoms, hex(0xffa8c8)},
        {"000013", hex(0xff8a6a), hex(0xffb88a), hex(0xffe0b0), Sky::Sun, false, true, false, false, false, true, false, true, false, false, hex(0xa87a6a), hex(0x8ad07a), hex(0x6cbc5c), Prop::Palms, hex(0x2f9e58)},
        {"000014", hex(0x5ac0c8), hex(0x9ae0d8), hex(0xd8fff0), Sky::Sun, false, true, false, false, false, false, false, false, true, false, hex(0x88d8a0), hex(0x68c888), hex(0x50b070), Prop::Mushrooms, hex(0xff6a6a)},
        {"000015", hex(0x0c2a44), hex(0x1a4a64), hex(0x3a7a8a), Sky::Moon, true, false, false, true, false, false, false, false, false, false, hex(0xd8eaf4), hex(0xeaf4fa), hex(0xf8fcff), Prop::Pines, hex(0x1e4a50)},
        {"000016", hex(0xffd88a), hex(0xffeab8), hex(0xfff6e0), Sky::Sun, false, true, false, false, false, false, false, false, true, false, hex(0xb8a0e0), hex(0xa080d8), hex(0x8c68c8), Prop::RoundTrees, hex(0x6fae5a)},
        {"000017", hex(0x5ab0ff), hex(0x9ad4ff), hex(0xd8f0ff), Sky::Sun, false, true, true, false, false, true, false, false, true, false, hex(0x8fd8a0), hex(0x6cc888), hex(0x58b874), Prop::Blossoms, hex(0xffe070)},
        {"Day", hex(0x5ab8ff), hex(0x9ed8ff), hex(0xdaf2ff), Sky::Sun, false, true, false, false, false, false, false, false, true, false, hex(0xa8e4a0), hex(0x80d47e), hex(0x5cc060), Prop::RoundTrees, hex(0x44a850)},
        {"Night", hex(0x141c50), hex(0x2c3478), hex(0x5a5aa0), Sky::Moon, true, false, false, false, false, false, false, false, true, false, hex(0x3c4488), hex(0x303a76), hex(0x262e62), Prop::RoundTrees, hex(0x1e2656)},
    };
}

// About y 952. The sky gradient ends here and the base height of every hill layer is an offset
// from it, so moving it shifts the land as a whole.
const double kHorizon = kH * 0.62;

double ridge(double x, double base, double amp, Rng& rng, double phaseA, double phaseB) {
    (void)rng;
    // The weights 0.6 and 0.4 add up to 1, so the result stays within amp of base. With both
    // phases 0, x = 256 gives 0.6 * 1 + 0.4 * -0.45, about 0.42, so an amp of 34 puts the ridge
    // some 14 pixels below base.
    return base + amp * (0.6 * std::sin(x / kW * 2 * M_PI * 1.0 + phaseA) + 0.4 * std::sin(x / kW * 2 * M_PI * 2.3 + phaseB));
}

// Fills one opaque ridge down past the bottom edge, hiding whatever was drawn behind it, so layers
// must be drawn from far to near. It takes exactly two numbers from rng whatever the flags are,
// and hillY relies on that.
void hillLayer(cairo_t* cr, double base, double amp, Rgb color, Rng& rng, bool peaks = false, bool snow = false) {
    // hillY repeats these two draws in the same order and range. Change one place without the
    // other and the props no longer follow the ridge.
    double pa = rng.range(0, 6.28), pb = rng.range(0, 6.28);
    std::vector<Pt> top;
    // The points run from -20 to 1036, past both sides of the picture, so the ends of the rim
    // stroke fall outside it.
    for (int x = -20; x <= kW + 20; x += 16) {
        double y = ridge(x, base, amp, rng, pa, pb);
        // Mountains replace the sine ridge with two and a half arches across the width, rounded on
        // top and sharp in the valleys. Heights run from base + 0.6 amp to base - 1.6 amp: for
        // base 832 and amp 110, valleys at about 898 and tops at about 656.
        if (peaks) y = base - amp * std::fabs(std::sin(x / double(kW) * M_PI * 2.5 + pa)) * 2.2 + amp * 0.6;
        top.push_back({double(x), y});
    }
    cairo_move_to(cr, -20, kH + 10);
    for (const Pt& p : top) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, kW + 20, kH + 10);
    cairo_close_path(cr);
    // The gradient starts above the highest possible crest, 1.6 amp over base, so the lightest
    // tone sits near the top and the colour deepens towards the foot.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - amp * 2, 0, base + 400);
    Rgb hi = lighten(color, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, darken(color, 0.12).r, darken(color, 0.12).g, darken(color, 0.12).b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (snow) {
        for (size_t i = 0; i + 1 < top.size(); ++i) {
            // Only the left point of each segment is tested. Mountains reach 1.6 amp above base
            // and get broad caps, while a plain ridge never rises more than amp above it, so at
            // most its very top would turn white.
            if (top[i].y < base - amp * 0.9) {
                cairo_move_to(cr, top[i].x, top[i].y);
                cairo_line_to(cr, top[i + 1].x, top[i + 1].y);
                cairo_line_to(cr, top[i + 1].x, top[i + 1].y + 26);
                cairo_line_to(cr, top[i].x, top[i].y + 30);
                cairo_close_path(cr);
            }
        }
        setColor(cr, hex(0xffffff), 0.95);
        cairo_fill(cr);
    }
    // A light rim along the crest.
    cairo_move_to(cr, top[0].x, top[0].y + 3);
    // Three pixels down, a stroke 5 wide stays just inside the hill instead of spilling onto the
    // sky.
    for (const Pt& p : top) cairo_line_to(cr, p.x, p.y + 3);
    setColor(cr, lighten(color, 0.4), 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Finds the ground height at x on a ridge that hillLayer draws. It needs the same base and amp,
// and the generator as it stood before that hillLayer call. It follows the plain ridge only, not
// the mountain shape.
double hillY(double base, double amp, double x, Rng& rngCopy) {
    // Drawing from a local copy lets every prop in the row start from the same state and so get
    // the same two phases.
    Rng r = rngCopy;
    double pa = r.range(0, 6.28), pb = r.range(0, 6.28);
    return ridge(x, base, amp, r, pa, pb);
}

// The three puffs and the flat base are gathered into one path and filled once, so a translucent
// cloud has an even tone instead of denser patches where its parts overlap.
void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    ellipsePath(cr, x - s * 0.55, y + s * 0.1, s * 0.45, s * 0.32);
    ellipsePath(cr, x, y - s * 0.12, s * 0.55, s * 0.45);
    ellipsePath(cr, x + s * 0.55, y + s * 0.08, s * 0.42, s * 0.3);
    cairo_rectangle(cr, x - s * 0.6, y, s * 1.2, s * 0.38);
    // With the even-odd rule the overlaps between the puffs would become holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, hex(0xffffff), alpha);
    cairo_fill(cr);
}

// Draws one prop with its foot at (x, y) and all measures scaled by s. How many numbers it takes
// from rng depends on the kind, so changing a theme's prop also moves the flowers and grass drawn
// afterwards.
void prop(cairo_t* cr, Prop p, double x, double y, double s, Rgb c, Rng& rng) {
    Rgb trunk = hex(0x9a6a44);
    switch (p) {
        case Prop::RoundTrees: case Prop::AutumnTrees: case Prop::Blossoms: {
            cairo_rectangle(cr, x - s * 0.08, y - s * 0.5, s * 0.16, s * 0.5);
            setColor(cr, trunk);
            cairo_fill(cr);
            // Each autumn tree gets its own shade between red-orange and yellow-orange, so a row
            // of them looks mixed.
            Rgb leaf = p == Prop::AutumnTrees ? hsl(rng.range(0.02, 0.12), 0.85, 0.6) : c;
            ellipsePath(cr, x, y - s * 0.85, s * 0.5, s * 0.48);
            ellipsePath(cr, x - s * 0.3, y - s * 0.65, s * 0.32, s * 0.3);
            ellipsePath(cr, x + s * 0.3, y - s * 0.65, s * 0.32, s * 0.3);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            setColor(cr, leaf);
            cairo_fill(cr);
            ellipsePath(cr, x - s * 0.15, y - s * 1.0, s * 0.18, s * 0.12);
            setColor(cr, hex(0xffffff), 0.3);
            cairo_fill(cr);
            if (p == Prop::Blossoms)
                for (int k = 0; k < 6; ++k) {
                    ellipsePath(cr, x + rng.range(-0.4, 0.4) * s, y - s * rng.range(0.6, 1.2), s * 0.05, s * 0.05);
                    setColor(cr, hex(0xffffff), 0.9);
                    cairo_fill(cr);
                }
            break;
        }
        case Prop::Pines:
            cairo_rectangle(cr, x - s * 0.06, y - s * 0.3, s * 0.12, s * 0.3);
            setColor(cr, trunk);
            cairo_fill(cr);
            for (int k = 0; k < 3; ++k) {
                // Each tier is 0.55 s tall but starts only 0.35 s above the last, so they overlap
                // without gaps. For s = 100 the bottoms lie 25, 60 and 95 above the foot, the half
                // widths are 45, 35 and 25, and the tip is at 150.
                double ty = y - s * 0.25 - k * s * 0.35, w = s * (0.45 - k * 0.1);
                cairo_move_to(cr, x - w, ty);
                cairo_line_to(cr, x, ty - s * 0.55);
                cairo_line_to(cr, x + w, ty);
                cairo_close_path(cr);
            }
            setColor(cr, c);
            cairo_fill(cr);
            break;
        case Prop::Palms:
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + s * 0.1, y - s * 0.5, x + s * 0.2, y - s * 0.9, x + s * 0.1, y - s * 1.3);
            setColor(cr, trunk);
            cairo_set_line_width(cr, s * 0.1);
            cairo_stroke(cr);
            for (int k = 0; k < 5; ++k) {
                // Five fronds fan out in steps of 45 degrees. After the quarter turn added below,
                // k = 0 points left, k = 2 straight up and k = 4 right.
                double a = -M_PI + k * M_PI / 4;
                cairo_save(cr);
                // The same point where the trunk curve ends, so the two must change together.
                cairo_translate(cr, x + s * 0.1, y - s * 1.3);
                cairo_rotate(cr, a + M_PI / 2);
                ellipsePath(cr, 0, -s * 0.3, s * 0.1, s * 0.35);
                // Restoring brings back the transform but keeps the path, so all five fronds
                // collect for the single fill after the loop.
                cairo_restore(cr);
            }
            setColor(cr, c);
            cairo_fill(cr);
            break;
        case Prop::Lollipops:
            cairo_rectangle(cr, x - s * 0.04, y - s * 0.8, s * 0.08, s * 0.8);
            setColor(cr, hex(0xffffff));
            cairo_fill(cr);
            ellipsePath(cr, x, y - s * 0.95, s * 0.32, s * 0.32);
            setColor(cr, hsl(rng.uniform(), 0.8, 0.72));
            cairo_fill(cr);
            // An open arc of about 258 degrees, which reads as the swirl of the sweet. The fill
            // before it has emptied the path, so no stray line leads into the arc.
            cairo_arc(cr, x, y - s * 0.95, s * 0.18, 0, 4.5);
            setColor(cr, hex(0xffffff), 0.8);
            cairo_set_line_width(cr, s * 0.05);
            cairo_stroke(cr);
            break;
        case Prop::Mushrooms:
            roundRectPath(cr, x - s * 0.12, y - s * 0.6, s * 0.24, s * 0.6, s * 0.08);
            setColor(cr, hex(0xfff4e0));
            cairo_fill(cr);
            // The cap's lower edge lies 0.05 s below the top of the stem and is painted over it,
            // hiding the join.
            cairo_move_to(cr, x - s * 0.5, y - s * 0.55);
            cairo_curve_to(cr, x - s * 0.5, y - s * 1.1, x + s * 0.5, y - s * 1.1, x + s * 0.5, y - s * 0.55);
            cairo_close_path(cr);
            setColor(cr, hsl(rng.pick(std::vector<double>{0.0, 0.08, 0.55, 0.8}), 0.75, 0.65));
            cairo_fill(cr);
            for (int k = -1; k <= 1; ++k) {
                // The comparison counts as 1 for the middle spot, lifting it to 0.9 s while its
                // neighbours stay at 0.75 s, following the curve of the cap.
                ellipsePath(cr, x + k * s * 0.25, y - s * (0.75 + (k == 0) * 0.15), s * 0.07, s * 0.06);
                setColor(cr, hex(0xffffff));
                cairo_fill(cr);
            }
            break;
        case Prop::Cacti:
            roundRectPath(cr, x - s * 0.12, y - s * 0.9, s * 0.24, s * 0.9, s * 0.12);
            roundRectPath(cr, x - s * 0.36, y - s * 0.6, s * 0.16, s * 0.34, s * 0.08);
            roundRectPath(cr, x + s * 0.2, y - s * 0.7, s * 0.16, s * 0.3, s * 0.08);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            setColor(cr, c);
            cairo_fill(cr);
            ellipsePath(cr, x, y - s * 0.92, s * 0.08, s * 0.06);
            setColor(cr, hex(0xff8ab8));
            cairo_fill(cr);
            break;
        case Prop::Seaweed:
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, x + k * s * 0.12, y);
                // The two control points pull to opposite sides and give each strand an S bend.
                // The middle strand is 1.3 s tall, the outer two 1.1 s.
                cairo_curve_to(cr, x + k * s * 0.12 + s * 0.2, y - s * 0.4, x + k * s * 0.12 - s * 0.2, y - s * 0.8,
                               x + k * s * 0.12, y - s * (1.1 + 0.2 * (k == 0)));
            }
            setColor(cr, c);
            cairo_set_line_width(cr, s * 0.09);
            cairo_stroke(cr);
            break;
        case Prop::None: break;
    }
}

// Paints one theme from back to front, each layer over the last. Scattered things draw from rng
// and ridges from a second stream, so changing the number of stars or clouds leaves the hills as
// they were.
void drawBackground(cairo_t* cr, const Theme& t) {
    Rng rng = Rng::fromName("background-" + t.name);
    // Cap and join stay set for the strokes that follow, giving seaweed, grass and water glints
    // their rounded ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Below the horizon the gradient simply continues in its last colour, so the paint covers the
    // whole picture.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHorizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, t.skyTop.r, t.skyTop.g, t.skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, t.skyMid.r, t.skyMid.g, t.skyMid.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, t.skyLow.r, t.skyLow.g, t.skyLow.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    if (t.stars) {
        for (int i = 0; i < 160; ++i) {
            double x = rng.range(0, kW), y = rng.range(0, kHorizon * 0.95), s = rng.range(1.5, 4.5);
            // Every ninth star, 18 of the 160, is a larger four-pointed one; the rest are dots.
            if (i % 9 == 0) starPath(cr, x, y, s * 2.2, s * 0.5, 4, 0, 0.1);
            else ellipsePath(cr, x, y, s * 0.6, s * 0.6);
            setColor(cr, hex(0xfffbe0), rng.range(0.5, 1.0));
            cairo_fill(cr);
        }
    }
    if (t.aurora) {
        for (int band = 0; band < 3; ++band) {
            // The bands start at about y 461, 568 and 676 and get thinner downwards. The 1.7 in
            // the phase keeps their waves from running parallel.
            double y0 = kH * (0.3 + 0.07 * band);
            cairo_move_to(cr, -20, y0);
            for (int x = 0; x <= kW + 20; x += 32) cairo_line_to(cr, x, y0 + 60 * std::sin(x * 0.006 + band * 1.7));
            cairo_set_line_width(cr, 70 - band * 12);
            setColor(cr, band == 1 ? hex(0x9affc8) : hex(0x6ae8ff), 0.28);
            cairo_stroke(cr);
        }
    }
    if (t.body == Sky::Sun) {
        double sx = rng.range(kW * 0.25, kW * 0.75), sy = kH * rng.range(0.36, 0.44);
        radialGlow(cr, sx, sy, 260, hex(0xfff6c0), 0.7);
        ellipsePath(cr, sx, sy, 70, 70);
        setColor(cr, hex(0xfff2a0));
        cairo_fill(cr);
    } else if (t.body == Sky::Moon) {
        double mx = rng.range(kW * 0.3, kW * 0.7), my = kH * 0.36;
        radialGlow(cr, mx, my, 220, hex(0xe0e8ff), 0.45);
        ellipsePath(cr, mx, my, 64, 64);
        setColor(cr, hex(0xfff8dc));
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k) {
            // An offset of at most 30 each way is about 42 from the centre, and with a radius of
            // up to 13 that makes 55, so the spots stay inside the disc of 64.
            ellipsePath(cr, mx + rng.range(-30, 30), my + rng.range(-30, 30), rng.range(7, 13), rng.range(7, 13));
            setColor(cr, hex(0xe8dcb8), 0.7);
            cairo_fill(cr);
        }
    }
    if (t.rainbow) {
        double rx = kW * 0.5, ry = kHorizon + 80;
        Rgb bands[] = {hex(0xff7a7a), hex(0xffb45a), hex(0xfff07a), hex(0x8ae08a), hex(0x7ac0ff), hex(0xb48aff)};
        for (int k = 0; k < 6; ++k) {
            // From pi to 2 pi is the upper half circle, as y grows downwards. The radius shrinks
            // by 26, the same as the line width, so the bands touch without gaps. The feet end at
            // about y 1032, where the hills cover them.
            cairo_arc(cr, rx, ry, 520 - k * 26, M_PI, 2 * M_PI);
            setColor(cr, bands[k], 0.55);
            cairo_set_line_width(cr, 26);
            cairo_stroke(cr);
        }
    }
    if (t.clouds) {
        // Drawn after the sun and the rainbow so that clouds can drift in front of them.
        for (int i = 0; i < 9; ++i) cloud(cr, rng.range(-40, kW + 40), kH * rng.range(0.22, 0.52), rng.range(60, 130), rng.range(0.7, 0.95));
    }
    if (t.bubbles) {
        for (int i = 0; i < 60; ++i) {
            double x = rng.range(0, kW), y = rng.range(kH * 0.2, kH * 0.8), r = rng.range(5, 22);
            ellipsePath(cr, x, y, r, r);
            setColor(cr, hex(0xffffff), 0.45);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            ellipsePath(cr, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.2);
            setColor(cr, hex(0xffffff), 0.6);
            cairo_fill(cr);
        }
        // Light shafts from above.
        for (int i = 0; i < 5; ++i) {
            double x = rng.range(0, kW);
            cairo_move_to(cr, x - 30, 0);
            cairo_line_to(cr, x + 30, 0);
            cairo_line_to(cr, x + 160, kH * 0.75);
            // The shafts widen from 60 to 120 pixels and end at y 1152. The near hill's crest
            // never lies lower than about 1128, so their cut-off ends are hidden.
            cairo_line_to(cr, x + 40, kH * 0.75);
            cairo_close_path(cr);
            setColor(cr, hex(0xffffff), 0.07);
            cairo_fill(cr);
        }
    }

    // Hills: far (mountains when asked), middle, near.
    Rng hills = Rng::fromName("hills-" + t.name);
    // Both branches use up two numbers from hills, so the middle and near ridges keep their shape
    // when a theme switches its mountains on or off.
    if (t.mountains) hillLayer(cr, kHorizon - 120, 110, t.far, hills, true, t.snowCaps);
    else hillLayer(cr, kHorizon - 60, 50, t.far, hills, false, t.snowCaps);
    if (t.water) {
        // The water starts at about y 942, the lowest a plain far ridge can dip, so no sky shows
        // between them. The rectangle runs past the bottom and is clipped there.
        cairo_rectangle(cr, 0, kHorizon - 10, kW, kH);
        cairo_pattern_t* w = cairo_pattern_create_linear(0, kHorizon, 0, kH);
        cairo_pattern_add_color_stop_rgb(w, 0, 0.45, 0.78, 0.95);
        cairo_pattern_add_color_stop_rgb(w, 1, 0.2, 0.5, 0.85);
        cairo_set_source(cr, w);
        cairo_fill(cr);
        cairo_pattern_destroy(w);
        for (int i = 0; i < 40; ++i) {
            double x = rng.range(0, kW), y = rng.range(kHorizon, kH * 0.75);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.range(20, 60), y);
            setColor(cr, hex(0xffffff), 0.5);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
    // This copy must be taken after the far hills and before the middle ones, as it holds the
    // state from which the next hillLayer draws its phases. Taken anywhere else, the props would
    // float or sink.
    Rng midRng = hills;
    // Water pushes the middle hills down by another 50 pixels. Their crest then lies no higher
    // than about y 988, leaving at least 46 pixels of water in view.
    double midBase = kHorizon + (t.water ? 70 : 20), midAmp = t.dunes ? 40 : 34;
    hillLayer(cr, midBase, midAmp, t.mid, hills);
    // Props stand on the middle hills, a row of them, small with distance.
    if (t.prop != Prop::None) {
        int count = 9;
        for (int i = 0; i < count; ++i) {
            // Each prop keeps to its own ninth of the width, about 114 pixels, and away from its
            // edges, so neighbouring feet are at least 23 pixels apart.
            double x = (i + rng.range(0.1, 0.9)) * kW / count;
            // The 12 extra pixels set the foot a little below the crest, so that no gap shows
            // under it on a slope.
            double y = hillY(midBase, midAmp, x, midRng) + 12;
            prop(cr, t.prop, x, y, rng.range(70, 110), t.propColor, rng);
        }
    }
    double nearBase = kHorizon + 150;
    // The near crest lies at about y 1076 at its highest and the lowest prop foot above at about
    // 1068, so this layer does not cut off the props.
    hillLayer(cr, nearBase, 26, t.near, hills);
    if (t.flowers) {
        for (int i = 0; i < 70; ++i) {
            double x = rng.range(0, kW), y = rng.range(nearBase + 20, kH * 0.78);
            Rgb c = hsl(rng.pick(std::vector<double>{0.0, 0.12, 0.9, 0.6, 0.14}), 0.85, 0.75);
            for (int k = 0; k < 5; ++k) {
                double a = k * 2 * M_PI / 5;
                // The petal centres are about 7 pixels apart and the petals 10 wide, so the five
                // merge into one flower.
                ellipsePath(cr, x + std::cos(a) * 6, y + std::sin(a) * 6, 5, 5);
            }
            setColor(cr, c);
            cairo_fill(cr);
            ellipsePath(cr, x, y, 4, 4);
            setColor(cr, hex(0xfff4a0));
            cairo_fill(cr);
        }
    }
    // Grass tufts and pebbles on the near ground for texture.
    for (int i = 0; i < 50; ++i) {
        // Starting 30 below nearBase keeps the foot of each tuft on the ground, since the crest
        // dips at most 26.
        double x = rng.range(0, kW), y = rng.range(nearBase + 30, kH - 20);
        cairo_move_to(cr, x - 8, y);
        cairo_line_to(cr, x - 3, y - 14);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + 4, y - 16);
        cairo_line_to(cr, x + 8, y);
        setColor(cr, darken(t.near, 0.15), 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // A soft vignette keeps the eyes on the middle of the screen.
    cairo_pattern_t* v = cairo_pattern_create_radial(kW / 2, kH / 2, kH * 0.25, kW / 2, kH / 2, kH * 0.75);
    // Fully clear up to 384 pixels from the centre, then slowly darker. A corner is about 923
    // away, 70 percent along the ramp, and gets an alpha of about 0.13. It has to be painted last
    // to tint every layer.
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0.2, 0.18);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

}  // namespace

// Queues one job per theme without drawing anything yet. The jobs keep a reference to out, so it
// must outlive them.
void addBackgroundJobs(std::vector<Job>& jobs, Output& out) {
    // Static because the jobs hold references to these themes and run after this function has
    // returned. A local list would be gone by then.
    static const std::vector<Theme> all = themes();
    for (const Theme& t : all) {
        std::string name = "Sprites/Backgrounds/" + t.name;
        // The name is captured by value, as the local string ends with each pass of the loop.
        // Every job makes its own canvas and seeds its own streams, so a picture does not depend
        // on which jobs ran before it.
        jobs.push_back({name, [&out, &t, name] {
                            Canvas c(kW, kH);
                            drawBackground(c.cr(), t);
                            c.save(out, name);
                        }});
    }
}

}  // namespace ag
