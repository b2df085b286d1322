// Drawing a creature design. The figure is drawn into a recording surface with the ground at
// y = 0 and up negative, then fitted into the square: every part gets a soft outline, bodies get
// ball shading and a highlight, faces get blush. Parts behind the body are drawn first.
#include <cmath>

#include "Canvas.h"
#include "Creature.h"
#include "Rng.h"

namespace ag {

namespace {

constexpr double kLine = 5.5;  // outline width in pixels of a 384 px picture
const Rgb kEyeDark = hex(0x2a1f3d);
const Rgb kWhite{1, 1, 1};
const Rgb kGold = hex(0xffc936);
const Rgb kGoldDeep = hex(0xe09a12);

// The measurements shared by the drawing functions: layout() fills it once per figure and the
// others read it, so parts meet because they take their anchors from the same numbers. y grows
// downwards and the ground is 0, which makes heights above the ground negative.
struct Geo {
    double cx, cy, rx, ry;      // body
    // True when a head ellipse is drawn over the body as a second shape. It also decides whether
    // the surface pattern goes on the head or on the body, and whether the face scale gets its
    // 0.92 reduction in layout().
    bool headBody = false;
    double hx, hy, hrx, hry;    // head (the body itself for one-piece shapes)
    double fx, fy, fr;          // face centre and scale
    double R;                   // the size unit
    int dir = 1;                // where a long build's head is
    // Multiplies the wing length in drawWings. layout() raises it to 1.55 for a Flyer.
    double wingK = 1;           // wing size
    // Zero means "not set yet": layout() replaces it with a point below the body's centre unless
    // the plan chose its own height first.
    double tailY = 0;           // where the tail leaves the body
    // The smallest y of the head ellipse, which is its highest point because up is negative.
    double top() const { return hy - hry; }
    // A point on the head ellipse, or `out` units beyond it; a negative `out` lies inside the
    // outline. Angle 0 is the crown, pi/2 the right side, and a negative angle mirrors to the
    // left, which is why the ears pass side * angle.
    Pt head(double t, double out = 0) const {  // t: angle from the top, clockwise
        return {hx + (hrx + out) * std::sin(t), hy - (hry + out) * std::cos(t)};
    }
};

// Works in three steps whose order matters: the shape sets the body and a default head, the plan
// then overrides what it needs, and the tail, face centre and face scale are derived last from
// whatever resulted. The value initialisation of g matters too, since the tail test below relies
// on a zero.
Geo layout(const CreatureDesign& d) {
    Geo g{};
    // The unit most parts are measured in: a size of 1 gives 118 units, so a round body is about
    // 236 wide in the 384 pixel picture before fitting.
    g.R = 118.0 * d.size;
    double R = g.R;
    double w = d.widthK, h = d.heightK;
    g.dir = d.facing;
    const double dir = g.dir;
    // The gap between the ground and the underside of the body. With R = 118 ordinary feet lift it
    // by 14.16 and a Biped's legs by 42.48.
    double feetLift = d.feet == Feet::None ? 0 : R * 0.12;
    if (d.plan == BodyPlan::Biped) feetLift = R * 0.36;  // legs show under the body
    switch (d.shape) {
        case BodyShape::Round: g.rx = R * 1.0 * w; g.ry = R * 0.96 * h; break;
        case BodyShape::Pear: g.rx = R * 1.0 * w; g.ry = R * 1.04 * h; break;
        case BodyShape::Bean: g.rx = R * 0.9 * w; g.ry = R * 1.06 * h; break;
        case BodyShape::Mochi: g.rx = R * 1.2 * w; g.ry = R * 0.8 * h; break;
        case BodyShape::Tall: g.rx = R * 0.84 * w; g.ry = R * 1.14 * h; break;
        case BodyShape::Wide: g.rx = R * 1.26 * w; g.ry = R * 0.86 * h; break;
        case BodyShape::HeadBody: g.rx = R * 0.74 * w; g.ry = R * 0.6 * h; break;
        case BodyShape::Count: break;
    }
    g.cx = 0;
    // Puts the underside at -feetLift. A Round body with R = 118 and neutral factors has ry =
    // 113.28, so with feet its centre lies at -127.44 and its lowest point at -14.16.
    g.cy = -(g.ry + feetLift);
    if (d.shape == BodyShape::HeadBody) {
        g.headBody = true;
        g.hrx = R * 0.86 * w;
        g.hry = R * 0.78;
        g.hx = d.lean * R * 0.05;
        // The head has to sink into the body, or a gap would show at the neck. With R = 118 and h
        // = 1 the centres are about 108 apart while the two vertical radii add up to about 163, an
        // overlap of some 55 units.
        g.hy = g.cy - g.ry * 0.72 - g.hry * 0.62;
    } else {
        g.hx = g.cx;
        g.hy = g.cy;
        // bodyPath narrows a pear towards the top, so its head ellipse is narrower than the body
        // as well; otherwise ears and crests placed with Geo::head would float beside the outline.
        g.hrx = g.rx * (d.shape == BodyShape::Pear ? 0.86 : 1.0);
        g.hry = g.ry;
    }
    // How far the face sits above the head's centre, as a fraction of the head's vertical radius.
    // Later assignments win: a Sprout with a Pear shape ends at 0.08, not 0.3, and a plan with a
    // separate head resets it to 0.
    double faceUp = 0.14;
    if (d.shape == BodyShape::Pear || d.shape == BodyShape::Tall) faceUp = 0.3;
    if (d.shape == BodyShape::Bean) faceUp = 0.26;
    if (d.shape == BodyShape::HeadBody) faceUp = 0.02;
    if (d.plan == BodyPlan::Sprout) faceUp = 0.08;

    // The builds with a separate head somewhere else, or a body of another proportion.
    auto separateHead = [&](double hx, double hy, double hrx, double hry) {
        // Besides moving the head, this clears faceUp, which it captures by reference. The face
        // then sits at the head's own centre, shifted just by faceDrop, whatever the shape had
        // asked for above.
        g.headBody = true;
        g.hx = hx, g.hy = hy, g.hrx = hrx, g.hry = hry;
        faceUp = 0.0;
    };
    switch (d.plan) {
        case BodyPlan::Quadruped: {
            // The underside hangs below the nominal leg height so that the leg tops end inside the
            // body: with R = 118 and h = 1 the legs count as 49.56, yet the body's lowest point is
            // at about -39.3.
            const double leg = R * 0.42;
            g.rx = R * 1.05 * w, g.ry = R * 0.58 * h;
            // The trunk moves back, away from the facing side, to make room for the head that
            // reaches forward.
            g.cx = -dir * R * 0.18, g.cy = -(leg + g.ry * 0.85);
            separateHead(g.cx + dir * g.rx * 0.86, g.cy - g.ry * 0.8, R * 0.7, R * 0.64);
            // A four-legged body carries its tail above the middle; the fallback further down
            // would hang it below.
            g.tailY = g.cy - g.ry * 0.15;
            break;
        }
        case BodyPlan::Flyer:
            g.rx = R * 0.84 * w, g.ry = R * 0.8 * h;
            // The vertical radius has just changed, so the centre must be worked out again or the
            // body would no longer stand feetLift above the ground. The head is copied from the
            // body afterwards for the same reason.
            g.cy = -(g.ry + feetLift);
            g.hx = g.cx, g.hy = g.cy, g.hrx = g.rx, g.hry = g.ry;
            g.wingK = 1.55;
            break;
        case BodyPlan::Serpent:  // a coiled base, a neck rising out of it, the head on top
            // The coil's height ignores heightK; the factor lengthens the neck on the next lines
            // instead, so a tall serpent rises higher from the same flat base.
            g.rx = R * 0.98 * w, g.ry = R * 0.44;
            g.cy = -g.ry - R * 0.02;
            separateHead(dir * R * 0.42, g.cy - g.ry - R * 1.1 * h, R * 0.64, R * 0.58);
            break;
        case BodyPlan::Fish: {
            // Three kinds of swimmer: long and slim, round, or a tall disc with high fins.
            const double kinds[3][2] = {{1.2, 0.55}, {0.9, 0.8}, {0.8, 0.9}};
            // drawPlanBehind derives the same kind from the same seed to choose the fins. Both
            // expressions must stay alike, or a slim fish would get the fins of a disc.
            const int kind = int(d.detailSeed % 3);
            g.rx = R * kinds[kind][0] * w, g.ry = R * kinds[kind][1] * h;
            // The clearance matches the belly fin drawn in drawPlanBehind: a disc floats 0.45 R up
            // and its fin hangs 0.5 R, the others 0.16 R and 0.2 R, so in both cases the fin's tip
            // ends within 0.05 R of the ground line.
            g.cx = -dir * R * 0.15, g.cy = -(g.ry + R * (kind == 2 ? 0.45 : 0.16));
            g.hx = g.cx, g.hy = g.cy, g.hrx = g.rx, g.hry = g.ry;
            break;
        }
        case BodyPlan::Crawler:  // a row of segments rising to the head, little feet under each
            g.rx = R * 0.58, g.ry = R * 0.55;
            // The underside is 0.1 R above the ground, the same height the trailing segments use
            // in drawPlanBehind, so the row looks level.
            g.cx = -dir * R * 0.2, g.cy = -(g.ry + R * 0.1);
            separateHead(dir * R * 0.45, -R * 1.28 * h, R * 0.68, R * 0.63);
            break;
        case BodyPlan::Sprout:
            // This changes something just for a HeadBody shape, whose head shrinks from 0.86 R to
            // the body's 0.74 R at neutral width. The one-piece shapes already hold this value.
            g.hrx = g.rx * (d.shape == BodyShape::Pear ? 0.86 : 1.0);
            break;
        case BodyPlan::Bloom: {  // a bulb on the ground, a stem, the face in a ring of petals
            g.rx = R * 0.62 * w, g.ry = R * 0.42;
            g.cy = -g.ry;
            double hr = R * 0.64;
            // The stem's length is what heightK stretches here, while lean moves the flower
            // sideways over a bulb that stays at x = 0.
            separateHead(d.lean * R * 0.2, g.cy - g.ry - R * 0.95 * h - hr * 0.5, hr, hr * 0.96);
            break;
        }
        case BodyPlan::Snail:  // a low foot, the shell on its back, the head up at the front
            g.rx = R * 1.25 * w, g.ry = R * 0.28;
            g.cy = -g.ry;
            // An odd detailSeed raises the head from 1.0 R to 1.25 R above the foot's centre,
            // which also lengthens the neck that is drawn up to it.
            separateHead(dir * R * 1.2, g.cy - R * (1.0 + 0.25 * (d.detailSeed % 2)), R * 0.5, R * 0.48);
            break;
        case BodyPlan::Jelly:
            g.rx = R * 0.9 * w, g.ry = R * 0.64 * h;
            // Leaves 1.15 R of air under the bell for the tentacles, which start inside it and
            // hang down towards the ground.
            g.cy = -(g.ry + R * 1.15);
            g.hx = g.cx, g.hy = g.cy, g.hrx = g.rx, g.hry = g.ry;
            break;
        default: break;
    }
    // Runs after the plan's switch so that a height chosen there, as for a Quadruped, is kept.
    if (g.tailY == 0) g.tailY = g.cy + g.ry * 0.45;
    // The smaller radius sets the face scale, so eyes and mouth fit a wide, flat head as well as a
    // tall one. A one-piece body gives 8 percent less, since it is not all face.
    g.fr = std::min(g.hrx, g.hry) * (g.headBody ? 1.0 : 0.92);
    g.fx = g.hx + d.lean * g.R * (d.shape == BodyShape::Bean ? -0.12 : 0.04);
    g.fy = g.hy - g.hry * (faceUp - d.faceDrop);
    if (d.plan == BodyPlan::Fish) {  // the face towards the front of the body
        // A fish has no separate head, so its face is scaled from the body's height and pushed
        // forward. This must follow the general face placement above, which it overwrites.
        g.fr = g.ry * 0.9;
        g.fx = g.cx + dir * g.rx * 0.3;
    }
    if (d.plan == BodyPlan::Quadruped || d.plan == BodyPlan::Snail || d.plan == BodyPlan::Crawler ||
        d.plan == BodyPlan::Serpent)
        g.fx = g.hx + dir * g.R * 0.07;  // looking a little towards where it goes
    return g;
}

// The mouth's lowest point: paws and jewels go below it.
double mouthBottom(const CreatureDesign& d, const Geo& g) {
    // Repeats the arithmetic of drawFace: eye line, then 1.1 eye sizes and 0.12 fr down to the
    // mouth's centre, then 1.2 mouth sizes. With fr = 100, eyeSize 1 and eyeHeight 0 that is 20.9
    // + 12 + 16.2 = 49.1 below fy. Change the factors in both places together. A baby's smaller
    // mouth is not taken into account, which merely leaves more room under it.
    return g.fy + g.fr * d.eyeHeight + g.fr * 0.19 * d.eyeSize * 1.1 + g.fr * 0.12 + g.fr * 0.135 * 1.2;
}

void bodyPath(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    // Twenty points around a squarish ellipse are bent by the shape and joined into a smooth
    // curve. Nothing is painted here; callers fill, clip or stroke the path.
    const int n = 20;
    std::vector<Pt> pts;
    Rng wob(d.detailSeed);
    // The path is rebuilt for the fill, the clip and the golden rim, so the generator restarts
    // from detailSeed on each call. A phase that differed between calls would make the clip miss
    // the outline.
    double phase = wob.range(0, 6.28);
    for (int i = 0; i < n; ++i) {
        double t = 2 * M_PI * i / n;  // 0 = right, pi/2 = bottom
        double c = std::cos(t), s = std::sin(t);
        double ex = 2.0 / 2.35;       // a little squarish: chubbier than an ellipse
        // The sign is taken apart because pow of a negative base with a fractional exponent gives
        // NaN. The exponent is about 0.85: at 45 degrees 0.707 becomes about 0.745, which pushes
        // the corners outwards.
        double x = (c < 0 ? -1 : 1) * std::pow(std::fabs(c), ex);
        double y = (s < 0 ? -1 : 1) * std::pow(std::fabs(s), ex);
        switch (d.shape) {
            // s is 1 at the bottom and -1 at the top, so the pear widens below and narrows above:
            // at 45 degrees the factors are about 1.12 and 0.88.
            case BodyShape::Pear: x *= 1.0 + 0.17 * s; break;
            case BodyShape::Bean: x += d.lean * -0.13 * s + d.lean * 0.06 * (1 - std::fabs(s)); break;
            case BodyShape::Mochi:
                // An exponent below 1 makes the lower half drop early and then run flat, like
                // dough settling on a table: s = 0.5 gives about 0.73 instead of 0.55. The test
                // keeps negative values away from pow.
                if (s > 0) y = std::pow(s, 0.45);
                x *= 1.0 + 0.04 * std::sin(3 * t + phase);
                break;
            case BodyShape::Wide: if (s > 0) y = std::pow(s, 0.7); break;
            case BodyShape::Tall: x *= 1.0 + 0.06 * s; break;
            default: break;
        }
        pts.push_back({g.cx + g.rx * x, g.cy + g.ry * y});
    }
    smoothClosedPath(cr, pts);
}

// A plain ellipse, unlike the squarish body, so points from Geo::head(t) lie exactly on a separate
// head's outline.
void headPath(cairo_t* cr, const Geo& g) { ellipsePath(cr, g.hx, g.hy, g.hrx, g.hry); }

// A thick limb or tail: an ink stroke under a coloured stroke, so it reads as an outlined tube.
void tube(cairo_t* cr, Rgb color, Rgb ink, double width) {
    // Strokes the path the caller has built and uses it up. The ink stroke must come first and
    // keep the path for the coloured one on top: a limb 16.5 wide is laid over ink 27.5 wide,
    // leaving 5.5 visible on each side. The round caps stay set on the context afterwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, ink);
    cairo_set_line_width(cr, width + 2 * kLine);
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void outlined(cairo_t* cr, Rgb color, Rgb ink, bool shaded = false, double cx = 0, double cy = 0, double r = 1) {
    // Paints the caller's current path and uses it up with the final stroke, so the path has to be
    // built again for anything drawn on the same shape. The centre and radius matter just for
    // shaded fills, and are read in the coordinates in force at the time of the call.
    if (shaded) shadeFill(cr, color, cx, cy, r, r, 0.3, 0.18);
    else {
        setColor(cr, color);
        cairo_fill_preserve(cr);
    }
    setColor(cr, ink);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

void sparkle(cairo_t* cr, double x, double y, double s, Rgb c, double alpha = 1.0) {
    // The inner radius is about a quarter of the outer one, which gives four thin points instead
    // of a plump star.
    starPath(cr, x, y, s, s * 0.28, 4, 0, 0.15);
    setColor(cr, c, alpha);
    cairo_fill(cr);
}

// ---- parts behind the body ----

void drawWings(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    if (d.wings == BackWings::None) return;
    // Both wings use the outline of the right one: the negative horizontal scale mirrors the left
    // wing together with its shading. The root lies at 0.55 of the body's half width, where the
    // body drawn later covers it.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        double bx = g.cx + side * g.rx * 0.55, by = g.cy - g.ry * 0.25;
        cairo_translate(cr, bx, by);
        cairo_scale(cr, side, 1);
        // With R = 118 a wing unit is about 112, and about 174 for a Flyer.
        double W = g.R * 0.95 * g.wingK;
        if (d.wings == BackWings::Feather) {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, W * 0.3, -W * 0.75, W * 0.95, -W * 0.8, W * 1.05, -W * 0.45);
            cairo_curve_to(cr, W * 0.95, -W * 0.35, W * 0.9, -W * 0.3, W * 0.82, -W * 0.25);
            cairo_curve_to(cr, W * 0.88, -W * 0.12, W * 0.8, -W * 0.05, W * 0.66, -W * 0.03);
            cairo_curve_to(cr, W * 0.7, W * 0.1, W * 0.55, W * 0.18, W * 0.42, W * 0.15);
            cairo_curve_to(cr, W * 0.3, W * 0.3, W * 0.1, W * 0.25, 0, W * 0.15);
            cairo_close_path(cr);
            outlined(cr, lighten(d.belly, 0.4), d.ink, true, W * 0.4, -W * 0.3, W);
        } else if (d.wings == BackWings::Bat) {
            cairo_move_to(cr, 0, -W * 0.1);
            cairo_curve_to(cr, W * 0.4, -W * 0.7, W * 0.85, -W * 0.75, W * 1.05, -W * 0.55);
            cairo_curve_to(cr, W * 0.95, -W * 0.3, W * 0.95, -W * 0.1, W * 1.0, W * 0.05);
            cairo_curve_to(cr, W * 0.85, -W * 0.05, W * 0.75, 0, W * 0.7, W * 0.12);
            cairo_curve_to(cr, W * 0.55, W * 0.02, W * 0.45, W * 0.05, W * 0.4, W * 0.18);
            cairo_curve_to(cr, W * 0.25, W * 0.1, W * 0.12, W * 0.12, 0, W * 0.2);
            cairo_close_path(cr);
            outlined(cr, d.accent2, d.ink, true, W * 0.5, -W * 0.3, W);
        } else {
            // The remaining kind is two see-through lobes, one turned up by 0.7 radians and one
            // turned down by 0.35, both starting at the wing's root.
            for (int lobe = 0; lobe < 2; ++lobe) {
                cairo_save(cr);
                cairo_rotate(cr, lobe == 0 ? -0.7 : 0.35);
                ellipsePath(cr, W * (lobe == 0 ? 0.55 : 0.4), 0, W * (lobe == 0 ? 0.55 : 0.38), W * 0.24);
                // cairo_restore brings back the transformation but leaves the path alone, so the
                // turned ellipse can be filled and stroked after it.
                cairo_restore(cr);
                setColor(cr, lighten(d.accent, 0.55), 0.85);
                cairo_fill_preserve(cr);
                setColor(cr, d.ink, 0.8);
                cairo_set_line_width(cr, kLine * 0.8);
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
    }
}

// Element tip of a long tail: the motif again, smaller.
void tailTip(cairo_t* cr, const CreatureDesign& d, double x, double y, double s) {
    // The caller has already drawn the tail's stem; the tip goes over its end and hides the round
    // cap. Elements without a motif of their own here get a soft six-pointed shape in the accent
    // colour.
    switch (d.element) {
        case Element::Fire: {
            cairo_move_to(cr, x, y - s * 1.5);
            cairo_curve_to(cr, x + s * 0.9, y - s * 0.6, x + s * 0.9, y + s * 0.6, x, y + s * 0.7);
            cairo_curve_to(cr, x - s * 0.9, y + s * 0.6, x - s * 0.9, y - s * 0.4, x - s * 0.2, y - s * 0.9);
            cairo_close_path(cr);
            outlined(cr, hex(0xff7a3d), d.ink);
            ellipsePath(cr, x, y + s * 0.1, s * 0.35, s * 0.45);
            setColor(cr, hex(0xffe066));
            cairo_fill(cr);
            break;
        }
        case Element::Leaf: case Element::Ever: {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.6);
            ellipsePath(cr, 0, -s * 0.6, s * 0.45, s * 0.9);
            cairo_restore(cr);
            outlined(cr, d.element == Element::Ever ? hex(0x2f8f6a) : hex(0x6cc551), d.ink);
            break;
        }
        case Element::Water: dropletPath(cr, x, y - s * 0.2, s * 0.9); outlined(cr, hex(0x8fd8ff), d.ink); break;
        default: {
            starPath(cr, x, y, s * 0.85, s * 0.5, 6, 0.2, 0.6);
            outlined(cr, d.accent, d.ink);
        }
    }
}

void drawTail(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    if (d.tail == Tail::None) return;
    // The side comes from tailLeft and not from `facing`, and the root lies at 0.78 of the body's
    // half width so that the body, drawn later, hides where the tail begins.
    double s = d.tailLeft ? -1 : 1;
    double bx = g.cx + s * g.rx * 0.78, by = g.tailY;
    double R = g.R;
    switch (d.tail) {
        case Tail::Puff:
            starPath(cr, bx + s * R * 0.22, by, R * 0.3, R * 0.24, 7, 0.3, 0.7);
            outlined(cr, d.belly, d.ink);
            break;
        case Tail::Curl:
            cairo_move_to(cr, bx, by);
            cairo_curve_to(cr, bx + s * R * 0.5, by + R * 0.05, bx + s * R * 0.75, by - R * 0.35, bx + s * R * 0.5, by - R * 0.5);
            cairo_curve_to(cr, bx + s * R * 0.3, by - R * 0.6, bx + s * R * 0.25, by - R * 0.35, bx + s * R * 0.42, by - R * 0.33);
            tube(cr, d.body, d.ink, R * 0.14);
            break;
        case Tail::Tipped: {
            double tx = bx + s * R * 0.75, ty = by - R * 0.55;
            // Thunder replaces the curved stem by a zigzag and leaves the switch at once, so it
            // gets no separate tip.
            if (d.element == Element::Thunder) {
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + s * R * 0.35, by - R * 0.05);
                cairo_line_to(cr, bx + s * R * 0.3, by - R * 0.3);
                cairo_line_to(cr, bx + s * R * 0.65, by - R * 0.35);
                cairo_line_to(cr, bx + s * R * 0.6, by - R * 0.62);
                cairo_line_to(cr, bx + s * R * 0.95, by - R * 0.7);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                tube(cr, d.accent2, d.ink, R * 0.15);
                break;
            }
            cairo_move_to(cr, bx, by);
            // The curve ends at (tx, ty), which with R = 118 is 88.5 outwards and 64.9 above the
            // root; the tip is centred slightly higher, over that end.
            cairo_curve_to(cr, bx + s * R * 0.45, by + R * 0.1, bx + s * R * 0.7, by - R * 0.1, tx, ty);
            tube(cr, d.body, d.ink, R * 0.12);
            tailTip(cr, d, tx, ty - R * 0.08, R * 0.2);
            break;
        }
        case Tail::Fish: {
            double tx = bx + s * R * 0.45, ty = by - R * 0.05;
            // A short stem carries the fin. It is drawn first, so the fin's outline closes over
            // its end.
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, tx, ty);
            tube(cr, d.body, d.ink, R * 0.16);
            cairo_move_to(cr, tx, ty);
            cairo_curve_to(cr, tx + s * R * 0.1, ty - R * 0.3, tx + s * R * 0.35, ty - R * 0.45, tx + s * R * 0.45, ty - R * 0.42);
            cairo_curve_to(cr, tx + s * R * 0.32, ty - R * 0.2, tx + s * R * 0.32, ty + R * 0.1, tx + s * R * 0.45, ty + R * 0.25);
            cairo_curve_to(cr, tx + s * R * 0.3, ty + R * 0.28, tx + s * R * 0.1, ty + R * 0.18, tx, ty);
            cairo_close_path(cr);
            outlined(cr, d.accent, d.ink);
            break;
        }
        case Tail::Fluffy: {
            // Starts and ends inside the body, which later covers the open side of the brush. The
            // lighter streak afterwards follows its outer edge.
            cairo_move_to(cr, bx - s * R * 0.1, by + R * 0.2);
            cairo_curve_to(cr, bx + s * R * 0.9, by + R * 0.3, bx + s * R * 1.05, by - R * 0.8, bx + s * R * 0.55, by - R * 1.05);
            cairo_curve_to(cr, bx + s * R * 0.25, by - R * 1.15, bx + s * R * 0.05, by - R * 0.9, bx + s * R * 0.25, by - R * 0.75);
            cairo_curve_to(cr, bx + s * R * 0.55, by - R * 0.55, bx + s * R * 0.35, by - R * 0.1, bx - s * R * 0.1, by - R * 0.1);
            cairo_close_path(cr);
            outlined(cr, d.accent2, d.ink, true, bx + s * R * 0.5, by - R * 0.5, R * 0.7);
            cairo_move_to(cr, bx + s * R * 0.6, by - R * 0.95);
            cairo_curve_to(cr, bx + s * R * 0.85, by - R * 0.6, bx + s * R * 0.7, by - R * 0.1, bx + s * R * 0.3, by + R * 0.1);
            setColor(cr, lighten(d.accent2, 0.45));
            cairo_set_line_width(cr, R * 0.08);
            cairo_stroke(cr);
            break;
        }
        default: break;
    }
}

void drawRays(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    // Twelve triangles go into one path and are painted together. The inner radius is a little
    // less than the larger head radius, so the head drawn later covers the bases: for a Round body
    // with R = 118 the rays run from 112 to 157. Each base spans 0.34 radians of a 0.52 step,
    // which leaves gaps between them.
    const int n = 12;
    double r0 = std::max(g.hrx, g.hry) * 0.95, r1 = r0 + g.R * 0.38;
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n + 0.13;
        double w = 0.17;
        cairo_move_to(cr, g.hx + r0 * std::cos(a - w), g.hy + r0 * std::sin(a - w) * 0.95);
        cairo_line_to(cr, g.hx + r1 * std::cos(a), g.hy + r1 * std::sin(a) * 0.95);
        cairo_line_to(cr, g.hx + r0 * std::cos(a + w), g.hy + r0 * std::sin(a + w) * 0.95);
        cairo_close_path(cr);
    }
    Rgb c = mix(d.accent, kGold, 0.5);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    setColor(cr, darken(c, 0.35));
    cairo_set_line_width(cr, kLine * 0.8);
    cairo_stroke(cr);
}


// Ears and other things on the head. `front` selects the ones drawn over the body.
void drawEars(cairo_t* cr, const CreatureDesign& d, const Geo& g, bool front) {
    // From here R includes earScale, so one factor resizes length, width and distance from the
    // head alike. earSpread changes the angle alone.
    const double R = g.R * d.earScale;
    const double sp = d.earSpread;
    Rgb inner = lighten(mix(d.cheek, d.belly, 0.4), 0.15);
    for (int side = -1; side <= 1; side += 2) {
        switch (d.ears) {
            case Ears::Round: {
                if (front) break;
                // The centre lies almost on the outline, so about half of the disc disappears
                // behind the head and the ear looks attached.
                Pt p = g.head(side * 0.72 * sp, -R * 0.02);
                ellipsePath(cr, p.x, p.y, R * 0.3, R * 0.3);
                outlined(cr, d.body, d.ink, true, p.x, p.y, R * 0.3);
                ellipsePath(cr, p.x + side * R * 0.02, p.y + R * 0.02, R * 0.16, R * 0.16);
                setColor(cr, inner);
                cairo_fill(cr);
                break;
            }
            case Ears::Cat: {
                if (front) break;
                // The two base corners lie 0.1 R inside the head and are hidden by it later; the
                // tip stands 0.62 R outside, between them in angle. The inner triangle uses a
                // narrower span of angles and a lower tip, which leaves an even rim of fur.
                Pt a = g.head(side * 0.30 * sp, -R * 0.1), b = g.head(side * 1.0 * sp, -R * 0.1);
                Pt tip = g.head(side * 0.62 * sp, R * 0.62);
                cairo_move_to(cr, a.x, a.y);
                cairo_curve_to(cr, a.x, a.y - R * 0.2, tip.x - side * R * 0.08, tip.y + R * 0.05, tip.x, tip.y);
                cairo_curve_to(cr, tip.x + side * R * 0.1, tip.y + R * 0.1, b.x + side * R * 0.05, b.y - R * 0.15, b.x, b.y);
                cairo_close_path(cr);
                outlined(cr, d.body, d.ink, true, tip.x, tip.y + R * 0.3, R * 0.5);
                Pt ia = g.head(side * 0.42 * sp, 0), ib = g.head(side * 0.88 * sp, 0), it = g.head(side * 0.63 * sp, R * 0.42);
                cairo_move_to(cr, ia.x, ia.y);
                cairo_line_to(cr, it.x, it.y);
                cairo_line_to(cr, ib.x, ib.y);
                cairo_close_path(cr);
                setColor(cr, inner);
                cairo_fill(cr);
                break;
            }
            case Ears::Bunny: {
                if (front) break;
                // The ellipse's centre is 0.6 R beyond the outline and its half length 0.62 R, so
                // the lower end just dips behind the head.
                Pt p = g.head(side * 0.36 * sp, R * 0.45);
                cairo_save(cr);
                cairo_translate(cr, p.x, p.y);
                // The right ear leans 0.32 radians and the left one 0.22, so the pair is not a
                // stiff mirror image.
                cairo_rotate(cr, side * 0.22 + (side > 0 ? 0.1 : 0));
                ellipsePath(cr, 0, -R * 0.15, R * 0.22, R * 0.62);
                outlined(cr, d.body, d.ink, true, 0, -R * 0.2, R * 0.5);
                ellipsePath(cr, 0, -R * 0.12, R * 0.1, R * 0.45);
                setColor(cr, inner);
                cairo_fill(cr);
                cairo_restore(cr);
                break;
            }
            case Ears::Floppy: {
                // Behind the head, hanging out at the sides: in front they would cover the eyes.
                if (front) break;
                // Hangs from about 66 degrees off the crown, where the drop falls past the side of
                // the head.
                Pt p = g.head(side * 1.15 * sp, -R * 0.12);
                cairo_save(cr);
                cairo_translate(cr, p.x, p.y);
                cairo_rotate(cr, side * -0.35);
                cairo_move_to(cr, 0, -R * 0.12);
                cairo_curve_to(cr, side * R * 0.4, -R * 0.1, side * R * 0.38, R * 0.6, side * R * 0.16, R * 0.66);
                cairo_curve_to(cr, -side * R * 0.05, R * 0.7, -side * R * 0.14, R * 0.3, 0, -R * 0.12);
                cairo_close_path(cr);
                outlined(cr, d.accent2, d.ink, true, side * R * 0.1, R * 0.1, R * 0.5);
                cairo_restore(cr);
                break;
            }
            case Ears::Fins: {
                if (front) break;
                // At 83 degrees from the crown, nearly level with the head's centre. earSpread is
                // left out here, so these fins keep their place.
                Pt p = g.head(side * 1.45, -R * 0.1);
                cairo_move_to(cr, p.x, p.y - R * 0.22);
                cairo_curve_to(cr, p.x + side * R * 0.3, p.y - R * 0.5, p.x + side * R * 0.55, p.y - R * 0.45, p.x + side * R * 0.62, p.y - R * 0.38);
                cairo_curve_to(cr, p.x + side * R * 0.5, p.y - R * 0.1, p.x + side * R * 0.45, p.y + R * 0.1, p.x + side * R * 0.2, p.y + R * 0.22);
                cairo_close_path(cr);
                outlined(cr, d.accent, d.ink);
                for (int k = 0; k < 2; ++k) {
                    cairo_move_to(cr, p.x + side * R * 0.08, p.y - R * (0.05 - 0.12 * k));
                    cairo_line_to(cr, p.x + side * R * (0.42 - 0.06 * k), p.y - R * (0.3 - 0.12 * k));
                }
                setColor(cr, darken(d.accent, 0.25));
                cairo_set_line_width(cr, kLine * 0.6);
                cairo_stroke(cr);
                break;
            }
            case Ears::Nubs: case Ears::Horns: {
                if (front) break;
                Rgb horn = hsl(0.1, 0.45, 0.86);
                Pt p = g.head(side * 0.42 * sp, -R * 0.06);
                if (d.ears == Ears::Nubs) {
                    // The base runs 0.05 R below the anchor, which itself lies inside the outline,
                    // so the horn seems to grow out of the head.
                    cairo_move_to(cr, p.x - R * 0.13, p.y + R * 0.05);
                    cairo_curve_to(cr, p.x - R * 0.12, p.y - R * 0.25, p.x + side * R * 0.02, p.y - R * 0.32, p.x + side * R * 0.06, p.y - R * 0.32);
                    cairo_curve_to(cr, p.x + side * R * 0.12, p.y - R * 0.3, p.x + R * 0.14, p.y - R * 0.2, p.x + R * 0.13, p.y + R * 0.05);
                    cairo_close_path(cr);
                    outlined(cr, horn, d.ink, true, p.x, p.y - R * 0.1, R * 0.2);
                } else {
                    cairo_move_to(cr, p.x - side * R * 0.12, p.y + R * 0.05);
                    cairo_curve_to(cr, p.x - side * R * 0.05, p.y - R * 0.4, p.x + side * R * 0.4, p.y - R * 0.55, p.x + side * R * 0.5, p.y - R * 0.35);
                    cairo_curve_to(cr, p.x + side * R * 0.3, p.y - R * 0.38, p.x + side * R * 0.15, p.y - R * 0.2, p.x + side * R * 0.14, p.y + R * 0.05);
                    cairo_close_path(cr);
                    outlined(cr, horn, d.ink, true, p.x, p.y - R * 0.2, R * 0.4);
                }
                break;
            }
            case Ears::Antennae: {
                if (front) break;
                Pt p = g.head(side * 0.28 * sp, -R * 0.15);
                double tx = p.x + side * R * 0.28, ty = p.y - R * 0.62;
                cairo_move_to(cr, p.x, p.y);
                cairo_curve_to(cr, p.x, p.y - R * 0.3, tx - side * R * 0.15, ty + R * 0.1, tx, ty);
                // The stalk comes first so that the ball hides its upper end.
                tube(cr, d.accent2, d.ink, R * 0.05);
                ellipsePath(cr, tx, ty, R * 0.13, R * 0.13);
                outlined(cr, d.accent, d.ink, true, tx, ty, R * 0.13);
                break;
            }
            case Ears::Tuft: {
                // A tuft sits in the middle and must not be drawn twice, so the pass for the right
                // side is skipped. Its three drops are fanned by k, with the middle one larger.
                if (front || side > 0) break;
                for (int k = -1; k <= 1; ++k) {
                    Pt p = g.head(k * 0.18, -R * 0.15);
                    cairo_save(cr);
                    cairo_translate(cr, p.x, p.y);
                    cairo_rotate(cr, k * 0.45);
                    dropletPath(cr, 0, -R * 0.16, R * (k == 0 ? 0.3 : 0.22));
                    cairo_restore(cr);
                    outlined(cr, d.accent2, d.ink);
                }
                break;
            }
            case Ears::LeafEars: {
                if (front) break;
                Pt p = g.head(side * 0.75 * sp, -R * 0.05);
                cairo_save(cr);
                cairo_translate(cr, p.x, p.y);
                cairo_rotate(cr, side * 0.85);
                cairo_move_to(cr, 0, R * 0.05);
                cairo_curve_to(cr, R * 0.3, -R * 0.15, R * 0.2, -R * 0.55, 0, -R * 0.7);
                cairo_curve_to(cr, -R * 0.2, -R * 0.55, -R * 0.3, -R * 0.15, 0, R * 0.05);
                cairo_close_path(cr);
                // The fill happens before the restore, so the shading centre is given in the
                // leaf's own turned coordinates.
                outlined(cr, d.element == Element::Leaf ? hex(0x7ccf5a) : d.accent, d.ink, true, 0, -R * 0.3, R * 0.4);
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 0, -R * 0.55);
                setColor(cr, d.ink, 0.5);
                cairo_set_line_width(cr, kLine * 0.6);
                cairo_stroke(cr);
                cairo_restore(cr);
                break;
            }
            case Ears::Wings: {
                if (front) break;
                // Like the fins, these keep a fixed angle and ignore earSpread; the horizontal
                // scale mirrors the left one.
                Pt p = g.head(side * 1.25, -R * 0.1);
                cairo_save(cr);
                cairo_translate(cr, p.x, p.y);
                cairo_scale(cr, side, 1);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, R * 0.2, -R * 0.45, R * 0.5, -R * 0.5, R * 0.62, -R * 0.4);
                cairo_curve_to(cr, R * 0.5, -R * 0.3, R * 0.55, -R * 0.2, R * 0.42, -R * 0.14);
                cairo_curve_to(cr, R * 0.45, -R * 0.05, R * 0.3, 0, R * 0.2, R * 0.05);
                cairo_close_path(cr);
                outlined(cr, lighten(d.belly, 0.5), d.ink);
                cairo_restore(cr);
                break;
            }
            default: break;
        }
    }
}

void drawFeet(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    if (d.feet == Feet::None) return;
    Rgb c = d.feet == Feet::Toes ? d.accent2 : lighten(d.accent2, 0.1);
    for (int side = -1; side <= 1; side += 2) {
        // A foot's centre is 0.14 R up and its half height 0.15 R, so the sole touches the ground
        // line. Its top reaches 0.29 R, above the 0.12 R gap left by layout(), and the body drawn
        // afterwards covers the difference.
        double x = g.cx + side * g.rx * 0.46, y = -g.R * 0.14;
        if (d.plan == BodyPlan::Biped) {  // short sturdy legs between body and feet
            // The leg starts well inside the body and ends at the foot's centre, so both of its
            // ends are hidden by later shapes.
            cairo_move_to(cr, x, g.cy + g.ry * 0.4);
            cairo_line_to(cr, x, y);
            tube(cr, d.body, d.ink, g.R * 0.24);
        }
        ellipsePath(cr, x, y, g.R * 0.25, g.R * 0.15);
        outlined(cr, c, d.ink, true, x, y, g.R * 0.25);
        if (d.feet == Feet::Toes) {
            // Two short lines divide the foot into three toes.
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr, x + k * g.R * 0.08, y + g.R * 0.03);
                cairo_line_to(cr, x + k * g.R * 0.08, y + g.R * 0.13);
            }
            setColor(cr, d.ink);
            cairo_set_line_width(cr, kLine * 0.6);
            cairo_stroke(cr);
        }
    }
}

// ---- crests: the element motif ----

bool crestIsHat(Crest c) { return c == Crest::Mushroom || c == Crest::Flower || c == Crest::Bow || c == Crest::Cloud; }

void flamePath(cairo_t* cr, double x, double y, double s) {  // base at (x, y), rising
    // The outline is lopsided on purpose of its numbers: the highest tongue stands 1.55 s above
    // the base and 0.25 s to the right. It just adds to the path, so the caller can fill it twice
    // in different sizes.
    cairo_move_to(cr, x - s * 0.55, y);
    cairo_curve_to(cr, x - s * 0.8, y - s * 0.5, x - s * 0.45, y - s * 0.8, x - s * 0.35, y - s * 1.05);
    cairo_curve_to(cr, x - s * 0.2, y - s * 0.8, x - s * 0.1, y - s * 0.75, x - s * 0.05, y - s * 0.85);
    cairo_curve_to(cr, x - s * 0.05, y - s * 1.2, x + s * 0.15, y - s * 1.45, x + s * 0.25, y - s * 1.55);
    cairo_curve_to(cr, x + s * 0.3, y - s * 1.2, x + s * 0.45, y - s * 0.95, x + s * 0.6, y - s * 0.85);
    cairo_curve_to(cr, x + s * 0.7, y - s * 0.5, x + s * 0.75, y - s * 0.3, x + s * 0.55, y);
    cairo_close_path(cr);
}

void boltPath(cairo_t* cr, double x, double y, double s) {  // centred
    // Two units of s tall and a little under one wide, wound so that the middle steps form the
    // notch.
    cairo_move_to(cr, x + s * 0.15, y - s * 1.0);
    cairo_line_to(cr, x - s * 0.45, y + s * 0.1);
    cairo_line_to(cr, x - s * 0.02, y + s * 0.1);
    cairo_line_to(cr, x - s * 0.2, y + s * 1.0);
    cairo_line_to(cr, x + s * 0.48, y - s * 0.2);
    cairo_line_to(cr, x + s * 0.05, y - s * 0.2);
    cairo_line_to(cr, x + s * 0.35, y - s * 1.0);
    cairo_close_path(cr);
}

void crescentPath(cairo_t* cr, double x, double y, double s, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // Without a new subpath the first arc would be joined by a line to whatever point the path
    // ended on.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, s, 0.5, 2 * M_PI - 0.5);
    // Runs backwards along a smaller circle shifted to the right, cutting the bite out of the
    // disc. At its thickest the moon spans from -s to -0.23 s; `tilt` then turns the opening.
    cairo_arc_negative(cr, s * 0.55, 0, s * 0.78, 2 * M_PI - 1.05, 1.05);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void drawCrest(cairo_t* cr, const CreatureDesign& d, const Geo& g, bool forehead) {
    // Two placements share this code. On the crown the motif is 0.3 R in scale and starts slightly
    // inside the head, because most kinds are drawn before the body and need a hidden root; as a
    // forehead mark it is 0.14 R and goes on after the face.
    const double R = g.R;
    // Top position sits on the crown of the head; forehead marks sit between and above the eyes.
    double x = forehead ? g.fx : g.hx, y = forehead ? g.fy - g.fr * 0.45 : g.top() + R * 0.08;
    double s = forehead ? R * 0.14 : R * 0.3;
    if (forehead && d.eyes == Eyes::Mono) {  // above the one big eye, not over it
        // drawFace draws the single eye 0.2 e above the eye line with a half height of 1.6 e, so
        // its upper edge is 1.8 e up. With fr = 100, eyeSize 1 and R = 118 the mark moves from 45
        // to about 49 above fy.
        double e = g.fr * 0.19 * d.eyeSize;
        y = std::min(y, g.fy + g.fr * d.eyeHeight - e * 1.8 - s * 0.9);
    }
    switch (d.crest) {
        case Crest::Droplet:
            dropletPath(cr, x, y - s * 0.6, s);
            outlined(cr, hex(0x7fd0ff), d.ink, true, x, y - s * 0.5, s);
            ellipsePath(cr, x - s * 0.22, y - s * 0.3, s * 0.12, s * 0.2);
            setColor(cr, kWhite, 0.8);
            cairo_fill(cr);
            break;
        case Crest::Sprout: {
            if (forehead) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                for (int k = -1; k <= 1; k += 2) {
                    cairo_save(cr);
                    cairo_rotate(cr, k * 0.9);
                    ellipsePath(cr, 0, -s * 0.7, s * 0.35, s * 0.7);
                    cairo_restore(cr);
                    outlined(cr, hex(0x6cc551), d.ink);
                }
                cairo_restore(cr);
                break;
            }
            cairo_move_to(cr, x, y + s * 0.3);
            cairo_curve_to(cr, x, y - s * 0.3, x + s * 0.1, y - s * 0.6, x + s * 0.05, y - s * 0.9);
            tube(cr, hex(0x5aa83f), d.ink, s * 0.14);
            for (int k = -1; k <= 1; k += 2) {
                cairo_save(cr);
                cairo_translate(cr, x + s * 0.05, y - s * 0.85);
                cairo_rotate(cr, k * 1.0);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, s * 0.35, -s * 0.2, s * 0.3, -s * 0.8, 0, -s * 0.95);
                cairo_curve_to(cr, -s * 0.3, -s * 0.8, -s * 0.35, -s * 0.2, 0, 0);
                cairo_close_path(cr);
                outlined(cr, k < 0 ? hex(0x7ed957) : hex(0x5cc24a), d.ink, true, 0, -s * 0.5, s * 0.5);
                cairo_restore(cr);
            }
            break;
        }
        case Crest::Flame: {
            // The flame path is anchored at its base, so on the forehead it is lowered by 0.75 of
            // its scale: rising 1.55, it then reaches about as far above the mark's centre as
            // below it. The smaller yellow flame shares nearly the same base.
            double fs = forehead ? s * 1.1 : s * 1.05;
            flamePath(cr, x, y + (forehead ? fs * 0.75 : s * 0.35), fs);
            outlined(cr, hex(0xff6b3d), d.ink);
            flamePath(cr, x + fs * 0.05, y + (forehead ? fs * 0.72 : s * 0.32), fs * 0.6);
            setColor(cr, hex(0xffd84d));
            cairo_fill(cr);
            break;
        }
        case Crest::Bolt:
            boltPath(cr, x, y - (forehead ? 0 : s * 0.55), forehead ? s * 1.1 : s * 0.95);
            outlined(cr, hex(0xffe23d), d.ink);
            break;
        case Crest::Crescent:
            crescentPath(cr, x, y - (forehead ? 0 : s * 0.7), forehead ? s * 1.1 : s * 0.8, forehead ? -0.3 : -0.6);
            outlined(cr, d.accent, d.ink, true, x, y, s);
            break;
        case Crest::Rays: break;  // drawn behind the head
        case Crest::Cloud: {
            double cy = y - s * 0.15;
            // Three overlapping ellipses are collected in one path. Stroking them first at double
            // width and filling afterwards covers the inner half of the ink and the lines where
            // they cross, so what remains is one outline, 5.5 wide, around the whole cloud.
            cairo_new_path(cr);
            ellipsePath(cr, x - s * 0.45, cy, s * 0.4, s * 0.34);
            ellipsePath(cr, x + s * 0.05, cy - s * 0.25, s * 0.5, s * 0.45);
            ellipsePath(cr, x + s * 0.5, cy, s * 0.38, s * 0.32);
            // With the winding rule the overlaps are filled; the even-odd rule would leave holes
            // in them.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            setColor(cr, d.ink);
            cairo_set_line_width(cr, kLine * 2);
            cairo_stroke_preserve(cr);
            setColor(cr, hsl(0.97, 0.8, 0.93));
            cairo_fill(cr);
            ellipsePath(cr, x - s * 0.05, cy - s * 0.35, s * 0.2, s * 0.12);
            setColor(cr, kWhite, 0.9);
            cairo_fill(cr);
            break;
        }
        case Crest::BatStar: {
            starPath(cr, x, y - (forehead ? 0 : s * 0.5), forehead ? s * 1.0 : s * 0.6, forehead ? s * 0.45 : s * 0.28, 5, 0, 0.2);
            outlined(cr, hex(0xffe98a), d.ink);
            break;
        }
        case Crest::Pine: {
            double py = y + s * 0.2;
            double ps = forehead ? s * 0.9 : s;
            cairo_rectangle(cr, x - ps * 0.08, py - ps * 0.2, ps * 0.16, ps * 0.25);
            outlined(cr, hex(0x8a5a3b), d.ink);
            // Tiers go from the bottom up and get narrower, with half widths of 0.55, 0.43 and
            // 0.31. Each is 0.55 tall but starts just 0.32 above the last, so the next one covers
            // its point.
            for (int k = 0; k < 3; ++k) {
                double ty = py - ps * 0.15 - k * ps * 0.32, w = ps * (0.55 - k * 0.12);
                cairo_move_to(cr, x - w, ty);
                cairo_line_to(cr, x, ty - ps * 0.55);
                cairo_line_to(cr, x + w, ty);
                cairo_close_path(cr);
                outlined(cr, k % 2 ? hex(0x2e9e6b) : hex(0x27865c), d.ink);
            }
            break;
        }
        case Crest::Pearl: {
            double py = y - s * (forehead ? 0 : 0.35), ps = forehead ? s * 0.8 : s * 0.55;
            ellipsePath(cr, x, py, ps, ps);
            cairo_pattern_t* p = cairo_pattern_create_radial(x - ps * 0.35, py - ps * 0.4, ps * 0.05, x, py, ps);
            cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(p, 0.5, 0.93, 0.9, 1.0);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.78, 0.85, 0.98);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            // The context keeps its own reference to a pattern set as source, so ours can be
            // dropped as soon as it is set. The other gradients here follow the same rule, and
            // leaving out the destroy would leak one pattern for every figure drawn.
            cairo_pattern_destroy(p);
            setColor(cr, d.ink);
            cairo_set_line_width(cr, kLine);
            cairo_stroke(cr);
            break;
        }
        case Crest::Flower: {
            // Worn to the right of the crown, 0.55 radians round the head, unless it is a forehead
            // mark.
            double fx = forehead ? x : g.head(0.55).x, fy = forehead ? y : g.head(0.55).y - s * 0.1;
            double fs = forehead ? s * 0.8 : s * 0.55;
            for (int k = 0; k < 5; ++k) {
                double a = k * 2 * M_PI / 5 - M_PI / 2;
                ellipsePath(cr, fx + std::cos(a) * fs * 0.75, fy + std::sin(a) * fs * 0.75, fs * 0.5, fs * 0.5);
            }
            // Same trick as for the cloud: a wide ink stroke under the fill leaves one outline
            // round the five petals. The centre is drawn last and hides where they meet.
            setColor(cr, d.ink);
            cairo_set_line_width(cr, kLine * 2);
            cairo_stroke_preserve(cr);
            setColor(cr, lighten(d.accent, 0.25));
            cairo_fill(cr);
            ellipsePath(cr, fx, fy, fs * 0.42, fs * 0.42);
            outlined(cr, hex(0xffd84d), d.ink);
            break;
        }
        case Crest::StarMark:
            starPath(cr, x, y - (forehead ? 0 : s * 0.5), forehead ? s * 1.05 : s * 0.65, forehead ? s * 0.5 : s * 0.32, 5, 0, 0.25);
            outlined(cr, d.accent, d.ink, true, x, y, s);
            break;
        case Crest::Mushroom: {
            // The cap is 1.6 s to each side but no more than three quarters of the head's half
            // width, so that it does not overhang a narrow head.
            double my = y + s * 0.15, mw = std::min(g.hrx * 0.75, s * 1.6);
            cairo_move_to(cr, x - mw, my);
            cairo_curve_to(cr, x - mw, my - s * 1.3, x + mw, my - s * 1.3, x + mw, my);
            cairo_curve_to(cr, x + mw * 0.5, my + s * 0.18, x - mw * 0.5, my + s * 0.18, x - mw, my);
            cairo_close_path(cr);
            outlined(cr, hsl(0.99, 0.75, 0.62), d.ink, true, x, my - s * 0.5, mw);
            // A separate generator, offset from detailSeed, so the spots come out the same on each
            // drawing and do not disturb the numbers used for the body.
            Rng spots(d.detailSeed + 7);
            for (int k = 0; k < 3; ++k) {
                ellipsePath(cr, x + (k - 1) * mw * 0.5 + spots.range(-4, 4), my - s * (0.5 + (k == 1) * 0.3), s * 0.16, s * 0.13);
                setColor(cr, kWhite, 0.95);
                cairo_fill(cr);
            }
            break;
        }
        case Crest::Bow: {
            // The bow is tied at 0.6 radians round the head in either placement; the forehead case
            // changes just its size through s.
            Pt p = g.head(0.6);
            double bs = s * 0.75;
            // The two loops both start and end at the knot's centre, and the knot is painted over
            // them last.
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr, p.x, p.y);
                cairo_curve_to(cr, p.x + k * bs * 0.8, p.y - bs * 0.9, p.x + k * bs * 1.3, p.y - bs * 0.2, p.x + k * bs * 1.1, p.y + bs * 0.4);
                cairo_curve_to(cr, p.x + k * bs * 0.8, p.y + bs * 0.6, p.x + k * bs * 0.3, p.y + bs * 0.2, p.x, p.y);
                cairo_close_path(cr);
                outlined(cr, d.accent, d.ink, true, p.x + k * bs * 0.7, p.y - bs * 0.1, bs);
            }
            ellipsePath(cr, p.x, p.y, bs * 0.3, bs * 0.32);
            outlined(cr, darken(d.accent, 0.1), d.ink);
            break;
        }
        case Crest::Heart:
            heartPath(cr, x, y - (forehead ? 0 : s * 0.45), forehead ? s * 0.95 : s * 0.6);
            outlined(cr, hsl(0.97, 0.8, 0.68), d.ink);
            break;
        case Crest::Swirl: {
            double sx = x, sy = y - s * 0.1;
            cairo_move_to(cr, sx - s * 0.3, sy + s * 0.2);
            cairo_curve_to(cr, sx - s * 0.5, sy - s * 0.6, sx + s * 0.6, sy - s * 0.7, sx + s * 0.35, sy - s * 0.1);
            cairo_curve_to(cr, sx + s * 0.2, sy + s * 0.2, sx - s * 0.15, sy - s * 0.05, sx + s * 0.05, sy - s * 0.3);
            tube(cr, d.accent2, d.ink, s * 0.28);
            break;
        }
        case Crest::None: case Crest::Count: break;
    }
}

// ---- the body's surface ----

void drawPattern(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    // Relies on the caller's clip: several patterns run past the outline on purpose and would
    // spill over without it. The generator restarts from detailSeed, so a creature gets the same
    // marks at any picture size.
    Rng rng(d.detailSeed);
    Rgb mark = mix(d.accent2, d.body, 0.25);
    switch (d.pattern) {
        case Pattern::Spots:
            for (int k = 0; k < 6; ++k) {
                // Places marks in a ring between 0.55 and 0.85 of the body's radii. One that lands
                // within 0.6 fr of the face centre is dropped and not tried again, so a creature
                // may show fewer than six.
                double a = rng.range(0, 2 * M_PI), r = rng.range(0.55, 0.85);
                double x = g.cx + g.rx * r * std::cos(a), y = g.cy + g.ry * r * std::sin(a) * 0.9;
                if (std::hypot(x - g.fx, y - g.fy) < g.fr * 0.6) continue;  // keep the face clear
                ellipsePath(cr, x, y, g.R * rng.range(0.09, 0.15), g.R * rng.range(0.08, 0.13));
                setColor(cr, mark, 0.85);
                cairo_fill(cr);
            }
            break;
        case Pattern::Stripes:
            for (int k = -1; k <= 1; ++k) {
                double x = g.hx + k * g.hrx * 0.28;
                // Starts 4 units above the head's top so that the clip, not the stripe's own end,
                // forms the upper edge.
                cairo_move_to(cr, x - g.R * 0.08, g.top() - 4);
                cairo_curve_to(cr, x - g.R * 0.02, g.top() + g.R * 0.1, x + g.R * 0.02, g.top() + g.R * 0.18, x, g.top() + g.R * 0.26);
                cairo_curve_to(cr, x + g.R * 0.05, g.top() + g.R * 0.16, x + g.R * 0.08, g.top() + g.R * 0.08, x + g.R * 0.1, g.top() - 4);
                cairo_close_path(cr);
            }
            setColor(cr, mark);
            cairo_fill(cr);
            break;
        case Pattern::Freckles:
            for (int side = -1; side <= 1; side += 2)
                for (int k = 0; k < 3; ++k) {
                    // Outside the eyes and slightly below the face centre. The dots are a fixed
                    // 2.8 units and do not grow with the creature's size.
                    ellipsePath(cr, g.fx + side * g.fr * (0.52 + 0.09 * k), g.fy + g.fr * (0.14 + 0.06 * (k % 2)), 2.8, 2.8);
                    setColor(cr, darken(d.body, 0.3), 0.7);
                    cairo_fill(cr);
                }
            break;
        case Pattern::Cap: {
            double y = g.hy - g.hry * 0.55;
            // The shape reaches 1.2 half widths to each side and 10 units above the head, leaving
            // the clip to cut it to the outline. The lower edge is then walked from right to left,
            // with odd steps hanging 0.1 R lower.
            cairo_move_to(cr, g.hx - g.hrx * 1.2, g.top() - 10);
            cairo_line_to(cr, g.hx + g.hrx * 1.2, g.top() - 10);
            cairo_line_to(cr, g.hx + g.hrx * 1.2, y);
            for (int k = 6; k >= 0; --k) {
                double x = g.hx + g.hrx * (-1.2 + 2.4 * k / 6.0);
                cairo_line_to(cr, x, y + ((k % 2) ? g.R * 0.1 : 0));
            }
            cairo_close_path(cr);
            setColor(cr, mark);
            cairo_fill(cr);
            break;
        }
        case Pattern::Stars:
            for (int k = 0; k < 5; ++k) {
                // Placed like the spots, with the same clear zone around the face.
                double a = rng.range(0, 2 * M_PI), r = rng.range(0.55, 0.85);
                double x = g.cx + g.rx * r * std::cos(a), y = g.cy + g.ry * r * std::sin(a);
                if (std::hypot(x - g.fx, y - g.fy) < g.fr * 0.6) continue;
                starPath(cr, x, y, g.R * 0.1, g.R * 0.045, 5, rng.range(0, 1), 0.2);
                setColor(cr, lighten(d.accent, 0.3), 0.95);
                cairo_fill(cr);
            }
            break;
        case Pattern::Band: {
            double y = g.cy + g.ry * 0.42;
            cairo_move_to(cr, g.cx - g.rx * 1.2, y);
            for (int k = 0; k <= 12; ++k) cairo_line_to(cr, g.cx - g.rx * 1.2 + k * g.rx * 0.2, y + ((k % 2) ? -g.R * 0.08 : g.R * 0.04));
            cairo_line_to(cr, g.cx + g.rx * 1.2, y + g.R * 0.2);
            // The lower edge is the upper one moved down by 0.2 R and walked backwards, so the
            // path closes as a ribbon of even width instead of crossing itself.
            for (int k = 12; k >= 0; --k) cairo_line_to(cr, g.cx - g.rx * 1.2 + k * g.rx * 0.2, y + g.R * 0.2 + ((k % 2) ? -g.R * 0.08 : g.R * 0.04));
            cairo_close_path(cr);
            setColor(cr, d.accent, 0.9);
            cairo_fill(cr);
            break;
        }
        case Pattern::Patches:
            for (int side = -1; side <= 1; side += 2) {
                // The generator is asked on both sides because chance() is evaluated before the
                // side test. The left patch is always painted, while the right one is left out
                // when the draw succeeds.
                if (rng.chance(0.3) && side > 0) break;
                std::vector<Pt> pts;
                double px = g.cx + side * g.rx * 0.78, py = g.cy + g.ry * rng.range(0.35, 0.6);  // low: not cheeks
                for (int k = 0; k < 7; ++k) {
                    double a = k * 2 * M_PI / 7;
                    // Seven points at uneven distances from the centre, smoothed into a blot
                    // instead of a circle.
                    double r = g.R * rng.range(0.22, 0.32);
                    pts.push_back({px + r * std::cos(a), py + r * std::sin(a)});
                }
                smoothClosedPath(cr, pts);
                setColor(cr, mark);
                cairo_fill(cr);
            }
            break;
        default: break;
    }
}

void drawBodySurface(cairo_t* cr, const CreatureDesign& d, const Geo& g, bool head) {
    // Expects the base colour and outline to be painted already and adds layers on top: belly,
    // pattern, sheen and shade inside the clip, then the highlight. The clip follows the middle of
    // the outline, so layers that reach the edge also tint the inner half of the ink.
    cairo_save(cr);
    if (head) headPath(cr, g);
    else bodyPath(cr, d, g);
    cairo_clip(cr);
    double cx = head ? g.hx : g.cx, cy = head ? g.hy : g.cy, rx = head ? g.hrx : g.rx, ry = head ? g.hry : g.ry;
    if (!head && d.hasBelly) {
        // The lighter patch is centred 0.42 ry below the middle with a half height of 0.56 ry, so
        // it ends at 0.98 ry, just inside the outline. Heads do not get one.
        ellipsePath(cr, cx, cy + ry * 0.42, rx * 0.62, ry * 0.56);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy + ry * 0.3, 0, cx, cy + ry * 0.42, rx * 0.7);
        Rgb b = d.belly, be = mix(d.belly, d.body, 0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, b.r, b.g, b.b);
        cairo_pattern_add_color_stop_rgb(p, 0.8, b.r, b.g, b.b);
        cairo_pattern_add_color_stop_rgb(p, 1, be.r, be.g, be.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // In a figure with its own head the pattern belongs to the head's pass; in a one-piece figure
    // it belongs to the body's pass. It is therefore painted once per figure.
    if (head == g.headBody || !g.headBody) drawPattern(cr, d, g);
    if (d.pastel) {  // pearly sheen across the body
        cairo_pattern_t* p = cairo_pattern_create_linear(cx - rx, cy - ry, cx + rx, cy + ry);
        cairo_pattern_add_color_stop_rgba(p, 0.0, 1.0, 0.8, 0.95, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 0.35, 0.8, 0.95, 1.0, 0.3);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 0.95, 1.0, 0.8, 0.3);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 1.0, 0.85, 0.9, 0.35);
        cairo_set_source(cr, p);
        // Paints the whole clip region; the gradient's low alpha lets the colours and marks below
        // show through.
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    // Shade towards the bottom, then a soft highlight on the upper left.
    cairo_pattern_t* sh = cairo_pattern_create_linear(0, cy, 0, cy + ry);
    // Fully transparent at the centre line and 16 percent dark at the bottom. Above the centre the
    // gradient continues its first stop, so the upper half stays unchanged.
    cairo_pattern_add_color_stop_rgba(sh, 0, 0.1, 0.05, 0.2, 0.0);
    cairo_pattern_add_color_stop_rgba(sh, 1, 0.1, 0.05, 0.2, 0.16);
    cairo_set_source(cr, sh);
    cairo_paint(cr);
    cairo_pattern_destroy(sh);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_translate(cr, cx - rx * 0.45, cy - ry * 0.58);
    cairo_rotate(cr, -0.6);
    // The gradient and the circle are both defined with radius 1 and stretched here to 0.26 rx by
    // 0.14 ry, so the fade follows the ellipse. A circular gradient would end in a hard edge along
    // the short axis.
    cairo_scale(cr, rx * 0.26, ry * 0.14);
    cairo_pattern_t* hl = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(hl, 1, 1, 1, 1, 0);
    cairo_set_source(cr, hl);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(hl);
    cairo_restore(cr);
}

void drawArms(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    if (d.arms == Arms::None) return;
    const double R = g.R;
    Rgb c = d.body;
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        if (d.arms == Arms::Hold) {  // little paws resting on the tummy
            double x = g.cx + side * g.rx * 0.52;
            // Paws go at least 0.14 R under the mouth, but the outer limit of 0.75 ry wins so that
            // they stay on the body. For a Round body with R = 118, feet and a neutral face the
            // choices are -88.9 and -75.6 with a limit of -42.5, giving -75.6.
            double y = std::min(std::max(g.cy + g.ry * 0.34, mouthBottom(d, g) + R * 0.14), g.cy + g.ry * 0.75);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * -0.5);
            ellipsePath(cr, 0, 0, R * 0.12, R * 0.15);
            outlined(cr, c, d.ink, true, 0, 0, R * 0.15);
            // Two short lines mark the fingers, in the paw's own turned coordinates.
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr, k * R * 0.04, R * 0.08);
                cairo_line_to(cr, k * R * 0.04, R * 0.14);
            }
            setColor(cr, d.ink);
            cairo_set_line_width(cr, kLine * 0.5);
            cairo_stroke(cr);
        } else {
            // The raised arm is the one on the side away from the tail, so the two do not crowd
            // each other.
            bool up = d.arms == Arms::Wave && side == (d.tailLeft ? 1 : -1);
            double x = g.cx + side * g.rx * 0.93, y = g.cy + g.ry * (up ? -0.05 : 0.22);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * (up ? -0.9 : 0.5));
            ellipsePath(cr, 0, up ? -R * 0.12 : R * 0.08, R * 0.13, R * 0.22);
            outlined(cr, c, d.ink, true, 0, 0, R * 0.22);
        }
        cairo_restore(cr);
    }
}

// ---- the face ----

void eyeHighlights(cairo_t* cr, double x, double y, double e) {
    // Offsets are not mirrored between the eyes: both catch the light from the upper left, like
    // the highlight on the body.
    ellipsePath(cr, x - e * 0.3, y - e * 0.35, e * 0.32, e * 0.32);
    setColor(cr, kWhite);
    cairo_fill(cr);
    ellipsePath(cr, x + e * 0.28, y + e * 0.3, e * 0.14, e * 0.14);
    setColor(cr, kWhite, 0.9);
    cairo_fill(cr);
}

void closedEye(cairo_t* cr, double x, double y, double e, bool happy, Rgb ink) {
    // cairo_arc draws a line from the current point to its start, so leftovers must be cleared
    // first. The happy arc passes over the top and makes an arch; the other one runs through the
    // bottom and makes a cup.
    cairo_new_path(cr);
    if (happy) cairo_arc(cr, x, y + e * 0.3, e * 0.7, M_PI * 1.12, M_PI * 1.88);
    else cairo_arc_negative(cr, x, y - e * 0.2, e * 0.7, M_PI * 0.88, M_PI * 0.12);
    setColor(cr, ink);
    cairo_set_line_width(cr, e * 0.32);
    cairo_stroke(cr);
}

void drawEye(cairo_t* cr, const CreatureDesign& d, double x, double y, double e, int side) {
    // e is the eye's half height, and the kinds scale their widths and strokes from it. side is -1
    // for the left eye, 1 for the right and 0 for the single one; Wink, Goofy and Lashes depend on
    // it.
    switch (d.eyes) {
        case Eyes::Bead:
            ellipsePath(cr, x, y, e * 0.78, e);
            setColor(cr, kEyeDark);
            cairo_fill(cr);
            eyeHighlights(cr, x, y, e);
            break;
        case Eyes::Shiny: case Eyes::Mono: {
            ellipsePath(cr, x, y, e * 0.86, e);
            // The upper half stays dark because the first two stops are equal; the iris colour
            // comes in just below the middle, as if light collected there.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, y - e, 0, y + e);
            Rgb top = kEyeDark, bottom = lighten(d.iris, 0.15);
            cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
            cairo_pattern_add_color_stop_rgb(p, 0.5, top.r, top.g, top.b);
            cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            setColor(cr, kEyeDark);
            cairo_set_line_width(cr, kLine * 0.6);
            cairo_stroke(cr);
            eyeHighlights(cr, x, y, e * 1.05);
            break;
        }
        case Eyes::Happy: closedEye(cr, x, y, e, true, kEyeDark); break;
        case Eyes::Sleepy:
            cairo_save(cr);
            // The clip keeps what lies below a line slightly above the eye's centre. The lid is
            // then stroked along that same line after the clip is lifted, which covers the cut
            // edge.
            cairo_rectangle(cr, x - e * 2, y - e * 0.1, e * 4, e * 3);
            cairo_clip(cr);
            ellipsePath(cr, x, y, e * 0.8, e * 0.95);
            setColor(cr, kEyeDark);
            cairo_fill(cr);
            ellipsePath(cr, x - e * 0.25, y + e * 0.25, e * 0.2, e * 0.2);
            setColor(cr, kWhite);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_move_to(cr, x - e * 0.95, y - e * 0.1);
            cairo_line_to(cr, x + e * 0.95, y - e * 0.1);
            setColor(cr, kEyeDark);
            cairo_set_line_width(cr, e * 0.28);
            cairo_stroke(cr);
            break;
        case Eyes::Sparkle:
            ellipsePath(cr, x, y, e * 0.85, e);
            setColor(cr, kEyeDark);
            cairo_fill(cr);
            ellipsePath(cr, x, y + e * 0.45, e * 0.55, e * 0.35);
            setColor(cr, d.iris, 0.8);
            cairo_fill(cr);
            sparkle(cr, x - e * 0.25, y - e * 0.3, e * 0.55, kWhite);
            ellipsePath(cr, x + e * 0.35, y + e * 0.35, e * 0.12, e * 0.12);
            setColor(cr, kWhite);
            cairo_fill(cr);
            break;
        case Eyes::Wink:
            // The right eye closes into a happy arch and the left one stays open.
            if (side > 0) closedEye(cr, x, y, e, true, kEyeDark);
            else {
                ellipsePath(cr, x, y, e * 0.8, e);
                setColor(cr, kEyeDark);
                cairo_fill(cr);
                eyeHighlights(cr, x, y, e);
            }
            break;
        case Eyes::Goofy:
            ellipsePath(cr, x, y, e * 0.95, e * 1.1);
            outlined(cr, kWhite, kEyeDark);
            // Pupils are pushed outwards on both sides through `side`, which gives the silly look;
            // their highlights move with them.
            ellipsePath(cr, x + side * e * 0.12, y + e * 0.15, e * 0.48, e * 0.55);
            setColor(cr, kEyeDark);
            cairo_fill(cr);
            ellipsePath(cr, x + side * e * 0.12 - e * 0.15, y - e * 0.05, e * 0.15, e * 0.15);
            setColor(cr, kWhite);
            cairo_fill(cr);
            break;
        case Eyes::Lashes:
            ellipsePath(cr, x, y, e * 0.75, e * 0.95);
            setColor(cr, kEyeDark);
            cairo_fill(cr);
            eyeHighlights(cr, x, y, e);
            for (int k = 0; k < 2; ++k) {
                // Angles start from straight up and lean towards the outer corner, by 0.55 and 0.9
                // radians, so the lashes mirror between the eyes.
                double a = -M_PI / 2 + side * (0.55 + 0.35 * k);
                cairo_move_to(cr, x + std::cos(a) * e * 0.8, y + std::sin(a) * e * 0.95);
                cairo_line_to(cr, x + std::cos(a) * e * 1.25, y + std::sin(a) * e * 1.35);
            }
            setColor(cr, kEyeDark);
            cairo_set_line_width(cr, e * 0.18);
            cairo_stroke(cr);
            break;
        case Eyes::Dots:
            ellipsePath(cr, x, y, e * 0.45, e * 0.5);
            setColor(cr, kEyeDark);
            cairo_fill(cr);
            ellipsePath(cr, x - e * 0.12, y - e * 0.15, e * 0.14, e * 0.14);
            setColor(cr, kWhite);
            cairo_fill(cr);
            break;
        case Eyes::Count: break;
    }
}

void drawMouth(cairo_t* cr, const CreatureDesign& d, double x, double y, double m) {
    // m is the mouth's scale, roughly its half width, and (x, y) its centre. Lines use a darker
    // ink than the body's outline.
    const Rgb line = darken(d.ink, 0.2);
    const Rgb inside = hex(0x8a2d3f), tongue = hex(0xff8fa3);
    cairo_new_path(cr);
    switch (d.mouth) {
        case Mouth::Smile:
            // Centred 0.6 m above the mouth with radius m, this arc passes through its lowest
            // point 0.4 m below y. Drawn in the positive direction it would take the long way over
            // the top.
            cairo_arc_negative(cr, x, y - m * 0.6, m, M_PI * 0.8, M_PI * 0.2);
            setColor(cr, line);
            cairo_set_line_width(cr, m * 0.3);
            cairo_stroke(cr);
            break;
        case Mouth::Open: case Mouth::Tongue:
            cairo_move_to(cr, x - m, y - m * 0.3);
            cairo_curve_to(cr, x - m * 0.9, y + m * 1.2, x + m * 0.9, y + m * 1.2, x + m, y - m * 0.3);
            cairo_close_path(cr);
            setColor(cr, inside);
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            ellipsePath(cr, x, y + m * 0.85, m * 0.6, m * 0.45);
            setColor(cr, tongue);
            cairo_fill(cr);
            cairo_restore(cr);
            setColor(cr, line);
            cairo_set_line_width(cr, m * 0.22);
            cairo_stroke(cr);
            if (d.mouth == Mouth::Tongue) {
                ellipsePath(cr, x + m * 0.3, y + m * 0.9, m * 0.35, m * 0.45);
                outlined(cr, tongue, line);
            }
            break;
        case Mouth::Cat:
            // The first cup ends at (x, y - 0.2 m), exactly where the second begins, so the two
            // form one continuous line that a single stroke can paint.
            cairo_arc_negative(cr, x - m * 0.45, y - m * 0.2, m * 0.45, M_PI, 0);
            cairo_arc_negative(cr, x + m * 0.45, y - m * 0.2, m * 0.45, M_PI, 0);
            setColor(cr, line);
            cairo_set_line_width(cr, m * 0.28);
            cairo_stroke(cr);
            break;
        case Mouth::Oh:
            ellipsePath(cr, x, y, m * 0.35, m * 0.42);
            setColor(cr, inside);
            cairo_fill_preserve(cr);
            setColor(cr, line);
            cairo_set_line_width(cr, m * 0.2);
            cairo_stroke(cr);
            break;
        case Mouth::Fang:
            cairo_arc_negative(cr, x, y - m * 0.6, m, M_PI * 0.8, M_PI * 0.2);
            setColor(cr, line);
            cairo_set_line_width(cr, m * 0.3);
            cairo_stroke(cr);
            // One tooth on the right, its base tucked against the smile's line and its point 0.75
            // m down.
            cairo_move_to(cr, x + m * 0.25, y + m * 0.3);
            cairo_line_to(cr, x + m * 0.45, y + m * 0.75);
            cairo_line_to(cr, x + m * 0.62, y + m * 0.22);
            cairo_close_path(cr);
            outlined(cr, kWhite, line);
            break;
        case Mouth::Beak:
            cairo_move_to(cr, x - m * 0.7, y - m * 0.3);
            cairo_curve_to(cr, x - m * 0.4, y + m * 0.8, x + m * 0.4, y + m * 0.8, x + m * 0.7, y - m * 0.3);
            cairo_curve_to(cr, x + m * 0.3, y - m * 0.55, x - m * 0.3, y - m * 0.55, x - m * 0.7, y - m * 0.3);
            cairo_close_path(cr);
            outlined(cr, hex(0xffb347), line);
            break;
        case Mouth::Grin:
            cairo_move_to(cr, x - m * 1.1, y - m * 0.2);
            cairo_curve_to(cr, x - m * 0.8, y + m * 0.9, x + m * 0.8, y + m * 0.9, x + m * 1.1, y - m * 0.2);
            cairo_curve_to(cr, x + m * 0.5, y + m * 0.05, x - m * 0.5, y + m * 0.05, x - m * 1.1, y - m * 0.2);
            cairo_close_path(cr);
            outlined(cr, kWhite, line);
            break;
        case Mouth::Count: break;
    }
}

void drawFace(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    // The lengths come from fr. With fr = 100 and neutral factors the eyes are 19 in half height
    // and 40 from the middle, the blush is 58 out, and the mouth is centred 32.9 below the eye
    // line. mouthBottom and drawCrest repeat parts of this, so the factors must change together.
    const double fr = g.fr;
    double e = fr * 0.19 * d.eyeSize;
    double sp = fr * 0.4 * d.eyeSpacing;
    double ey = g.fy + fr * d.eyeHeight;
    // Blush first, under the eyes' outer corners.
    for (int side = -1; side <= 1; side += 2) {
        double bx = g.fx + side * sp * 1.45, by = ey + e * 1.25 + fr * 0.05;
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        // Stretches a unit circle with a fading gradient into a flat ellipse, so the blush dies
        // out evenly in each direction.
        cairo_scale(cr, fr * 0.17, fr * 0.11);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 0, d.cheek.r, d.cheek.g, d.cheek.b, d.cheekAlpha);
        cairo_pattern_add_color_stop_rgba(p, 1, d.cheek.r, d.cheek.g, d.cheek.b, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    if (d.eyes == Eyes::Mono) {
        // The single eye is 1.6 times as large and moved up by 0.2 e to keep clear of the mouth.
        // drawCrest counts on both numbers when it places a mark above it.
        drawEye(cr, d, g.fx, ey - e * 0.2, e * 1.6, 0);
    } else {
        for (int side = -1; side <= 1; side += 2) drawEye(cr, d, g.fx + side * sp, ey, e, side);
    }
    double m = fr * 0.135 * (d.rarity == Rarity::Baby ? 0.8 : 1.0);
    drawMouth(cr, d, g.fx, ey + e * 1.1 + fr * 0.12, m);
}

// ---- rarity ornaments ----

void drawCrown(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    // Limited by the head and by the creature's size: a Round body with R = 118 allows 73.2 and
    // 68.4, so the smaller one is used. The base lies 0.12 R under the head's top, and the crown
    // is drawn late enough to cover it.
    double w = std::min(g.hrx * 0.62, g.R * 0.58), h = g.R * 0.42;
    double x = g.hx, y = g.top() + g.R * 0.12;
    cairo_move_to(cr, x - w, y);
    cairo_line_to(cr, x - w * 1.08, y - h);
    cairo_line_to(cr, x - w * 0.5, y - h * 0.55);
    cairo_line_to(cr, x, y - h * 1.2);
    cairo_line_to(cr, x + w * 0.5, y - h * 0.55);
    cairo_line_to(cr, x + w * 1.08, y - h);
    cairo_line_to(cr, x + w, y);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlined(cr, kGold, darken(kGoldDeep, 0.35), true, x, y - h * 0.5, w);
    for (int k = -1; k <= 1; ++k) {
        // The middle point stands 1.2 h high and the outer ones h, so the balls follow the path's
        // tips.
        double bx = x + k * w * 1.04 * (k != 0), by = y - h * (k == 0 ? 1.2 : 1.0);
        ellipsePath(cr, bx, by, g.R * 0.06, g.R * 0.06);
        outlined(cr, lighten(kGold, 0.5), darken(kGoldDeep, 0.35));
    }
    ellipsePath(cr, x, y - h * 0.35, g.R * 0.085, g.R * 0.085);
    // hsl() keeps just the fraction of the hue, so the number can be multiplied freely: number 25
    // gives 9.25, which is hue 0.25.
    outlined(cr, hsl(d.number * 0.37, 0.8, 0.6), darken(kGoldDeep, 0.35));
}

void drawGem(cairo_t* cr, double x, double y, double s, Rgb c, Rgb ink) {
    // A kite 1.5 s wide and 2 s tall whose widest point is above the middle, so it reads as a
    // hanging jewel. The white stroke afterwards is its glint.
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x + s * 0.75, y - s * 0.2);
    cairo_line_to(cr, x, y + s);
    cairo_line_to(cr, x - s * 0.75, y - s * 0.2);
    cairo_close_path(cr);
    outlined(cr, c, ink, true, x, y, s);
    cairo_move_to(cr, x - s * 0.25, y - s * 0.45);
    cairo_line_to(cr, x + s * 0.05, y - s * 0.5);
    setColor(cr, kWhite, 0.9);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke(cr);
}

void drawEggshellCap(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    // A little over half the head wide, with the rim 0.1 R under the head's top. The control
    // points stand 0.6 R high, but a curve of this form reaches three quarters of that, so the
    // dome rises 0.45 R above the rim.
    double w = g.hrx * 0.55, y = g.top() + g.R * 0.1;
    cairo_move_to(cr, g.hx - w, y);
    cairo_curve_to(cr, g.hx - w, y - g.R * 0.6, g.hx + w, y - g.R * 0.6, g.hx + w, y);
    const int teeth = 7;
    for (int k = 1; k <= teeth * 2; ++k) {
        // Walks the jagged edge from right to left in 14 steps. The last step is even and lands at
        // hx - w on the rim, which is where the dome began, so the path closes without a jump.
        double x = g.hx + w - k * (2 * w) / (teeth * 2);
        cairo_line_to(cr, x, y + ((k % 2) ? g.R * 0.1 : 0));
    }
    cairo_close_path(cr);
    outlined(cr, hex(0xfff8ec), d.ink, true, g.hx, y - g.R * 0.3, w);
    Rng rng(d.detailSeed + 3);
    for (int k = 0; k < 3; ++k) {
        ellipsePath(cr, g.hx + rng.range(-w * 0.6, w * 0.6), y - g.R * rng.range(0.2, 0.4), g.R * 0.06, g.R * 0.05);
        setColor(cr, hsl(d.number * 0.21, 0.7, 0.78));
        cairo_fill(cr);
    }
}

// ---- the build's own parts ----

const Rgb kLeafGreen = hex(0x7ccf5a);
// Paired with kLeafGreen so that neighbouring leaves stay distinct where they overlap.
const Rgb kLeafDeep = hex(0x4fae45);

// A leaf with its base at the origin, pointing up, `len` long.
void leafPath(cairo_t* cr, double len, double width) {
    // `width` places the control points and is not the final half width: the curve reaches about
    // two thirds of it. A leaf 100 long, drawn with 42, swells to roughly 28 on each side.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, width, -len * 0.2, width * 0.8, -len * 0.75, 0, -len);
    cairo_curve_to(cr, -width * 0.8, -len * 0.75, -width, -len * 0.2, 0, 0);
    cairo_close_path(cr);
}

void drawLeaf(cairo_t* cr, const CreatureDesign& d, double x, double y, double angle, double len, Rgb c) {
    // The base is at (x, y) and the angle counts clockwise from straight up, so a positive angle
    // leans right. Fill, outline and vein are painted while the turn is in force, because their
    // coordinates run along the leaf.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    leafPath(cr, len, len * 0.42);
    outlined(cr, c, d.ink, true, 0, -len * 0.5, len * 0.5);
    cairo_move_to(cr, 0, -len * 0.08);
    cairo_curve_to(cr, len * 0.04, -len * 0.4, len * 0.02, -len * 0.6, 0, -len * 0.82);
    setColor(cr, darken(c, 0.3), 0.7);
    cairo_set_line_width(cr, kLine * 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A leg seen from the side: a tube from the body down to a round paw on the ground.
void drawLeg(cairo_t* cr, const CreatureDesign& d, const Geo& g, double x, double yTop, Rgb c, double width) {
    // yTop should lie inside the body, which is drawn later and hides the open end. The paw is 0.1
    // R up with a half height of 0.1 R, so it rests on the ground, and it points a little towards
    // the facing side.
    cairo_move_to(cr, x, yTop);
    cairo_line_to(cr, x, -g.R * 0.14);
    tube(cr, c, d.ink, width);
    double px = x + g.dir * g.R * 0.05;
    ellipsePath(cr, px, -g.R * 0.1, width * 0.75, g.R * 0.1);
    outlined(cr, darken(c, 0.04), d.ink, true, px, -g.R * 0.1, width);
}

// A body-coloured ball with outline and shading: a segment of a crawler.
void ball(cairo_t* cr, const CreatureDesign& d, double x, double y, double r, Rgb c) {
    // A touch lower than wide, with a glint made from a unit circle that is turned and flattened
    // in the ball's upper left.
    ellipsePath(cr, x, y, r, r * 0.96);
    outlined(cr, c, d.ink, true, x, y, r);
    cairo_save(cr);
    cairo_translate(cr, x - r * 0.4, y - r * 0.5);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, r * 0.28, r * 0.15);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    setColor(cr, kWhite, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

void finPath(cairo_t* cr, double ax, double ay, double bx, double by, double px, double py) {
    // a and b are the two roots on the body and p is the tip. The first edge leaves a straight up
    // or down before bending to the tip, and the second curves back to b, so the same code serves
    // fins above and below.
    cairo_move_to(cr, ax, ay);
    cairo_curve_to(cr, ax, ay + (py - ay) * 0.6, px - (bx - ax) * 0.15, py, px, py);
    cairo_curve_to(cr, px + (bx - px) * 0.6, py + (by - py) * 0.2, bx, by + (py - by) * 0.4, bx, by);
    cairo_close_path(cr);
}

// Everything of the build that lies behind the body: legs, segments, fins, leaves, stems,
// necks and tentacles.
void drawPlanBehind(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    const double R = g.R, dir = g.dir;
    Rng rng(d.detailSeed + 21);
    switch (d.plan) {
        case BodyPlan::Quadruped: {
            const double xs[] = {-0.62, 0.3, -0.3, 0.62};  // far pair first, then the near pair
            for (int k = 0; k < 4; ++k) {
                bool far = k < 2;
                // The far legs are shifted forward by 0.1 R and darkened by 12 percent, which sets
                // them apart from the near pair. With R = 118 and neutral width the pairs stand at
                // -76.8 and 37.2, and at -37.2 and 76.8, before that shift.
                double x = g.cx + xs[k] * g.rx + (far ? dir * R * 0.1 : 0);
                drawLeg(cr, d, g, x, g.cy + g.ry * 0.3, far ? darken(d.body, 0.12) : d.body, R * 0.27);
            }
            break;
        }
        case BodyPlan::Serpent: {
            // The tail's tip peeks out behind the coil; the neck rises out of it.
            cairo_move_to(cr, g.cx - dir * g.rx * 0.6, g.cy + g.ry * 0.4);
            cairo_curve_to(cr, g.cx - dir * (g.rx + R * 0.15), g.cy + g.ry * 0.5, g.cx - dir * (g.rx + R * 0.4),
                           g.cy + g.ry * 0.1, g.cx - dir * (g.rx + R * 0.32), g.cy - g.ry * 0.55);
            tube(cr, d.body, d.ink, R * 0.2);
            // The neck starts at the coil's centre and ends inside the head, both painted later,
            // so its ends stay hidden.
            cairo_move_to(cr, g.cx - dir * R * 0.1, g.cy);
            cairo_curve_to(cr, g.cx - dir * R * 0.6, g.cy - g.ry - R * 0.35, g.hx - dir * R * 0.45,
                           g.hy + g.hry + R * 0.25, g.hx, g.hy + g.hry * 0.2);
            tube(cr, d.body, d.ink, R * 0.52);
            // tube() has used up the path, so the same curve is traced again for the belly stripe.
            // The two copies must stay equal, or the stripe would wander off the neck.
            cairo_move_to(cr, g.cx - dir * R * 0.1, g.cy);
            cairo_curve_to(cr, g.cx - dir * R * 0.6, g.cy - g.ry - R * 0.35, g.hx - dir * R * 0.45,
                           g.hy + g.hry + R * 0.25, g.hx, g.hy + g.hry * 0.2);
            setColor(cr, d.belly, 0.9);
            cairo_set_line_width(cr, R * 0.18);
            cairo_stroke(cr);
            break;
        }
        case BodyPlan::Fish: {
            double bx = g.cx - dir * g.rx * 0.8, by = g.cy;
            // The tail fin starts inside the body at 0.8 of its half length and spreads away from
            // the facing side.
            cairo_move_to(cr, bx, by - R * 0.18);
            cairo_curve_to(cr, bx - dir * R * 0.3, by - R * 0.3, bx - dir * R * 0.55, by - R * 0.75, bx - dir * R * 0.82, by - R * 0.7);
            cairo_curve_to(cr, bx - dir * R * 0.62, by - R * 0.3, bx - dir * R * 0.62, by + R * 0.3, bx - dir * R * 0.82, by + R * 0.7);
            cairo_curve_to(cr, bx - dir * R * 0.55, by + R * 0.75, bx - dir * R * 0.3, by + R * 0.3, bx, by + R * 0.18);
            cairo_close_path(cr);
            outlined(cr, d.accent, d.ink, true, bx - dir * R * 0.4, by, R * 0.6);
            // Must match the choice in layout(), which also left the room under the body that the
            // belly fin needs.
            const int kind = int(d.detailSeed % 3);
            const double high = kind == 2 ? 0.6 : kind == 0 ? 0.3 : 0.45;  // fin height
            // The back fin rises 1.2 * high * R above the body: with R = 118 about 85 for the
            // disc, 64 for the round kind and 42 for the slim one. Both roots lie inside the
            // outline.
            finPath(cr, g.cx - dir * R * 0.5, g.cy - g.ry * 0.75, g.cx + dir * R * 0.25, g.cy - g.ry * 0.9,
                    g.cx - dir * R * (0.45 + high * 0.5), g.cy - g.ry - R * high * 1.2);
            outlined(cr, d.accent, d.ink, true, g.cx, g.cy - g.ry, R * 0.5);
            finPath(cr, g.cx - dir * R * 0.35, g.cy + g.ry * 0.8, g.cx + dir * R * 0.05, g.cy + g.ry * 0.9,
                    g.cx - dir * R * (0.4 + high * 0.4), g.cy + g.ry + R * (kind == 2 ? 0.5 : 0.2));
            outlined(cr, d.accent, d.ink);
            break;
        }
        case BodyPlan::Crawler: {
            // Distances behind the body and radii, from the tail end forward. Neighbours overlap,
            // as 1.5 - 1.02 = 0.48 is less than 0.36 + 0.42, and drawing in this order puts the
            // larger front segment on top.
            const double xs[] = {1.5, 1.02, 0.55}, rs[] = {0.36, 0.42, 0.5};
            for (int k = 0; k < 4; ++k) {  // two little feet under each segment and the body
                double x = k < 3 ? g.cx - dir * R * xs[k] : g.cx, r = k < 3 ? R * rs[k] : g.ry;
                for (int f = -1; f <= 1; f += 2) {
                    // Feet start at the height of the segment's centre or lower and are drawn
                    // before the balls, so the balls and the body hide their upper ends.
                    cairo_move_to(cr, x + f * r * 0.35, -r);
                    cairo_line_to(cr, x + f * r * 0.45 + dir * R * 0.03, -R * 0.07);
                    tube(cr, f < 0 ? darken(d.accent2, 0.1) : d.accent2, d.ink, R * 0.11);
                }
            }
            for (int k = 0; k < 3; ++k) {
                double r = R * rs[k];
                ball(cr, d, g.cx - dir * R * xs[k], -(r + R * 0.1), r, k % 2 ? mix(d.body, d.accent, 0.3) : d.body);
            }
            break;
        }
        case BodyPlan::Sprout: {
            // Leaves start 0.14 R below the head's top, so the body painted afterwards covers
            // their stems.
            double bx = g.hx, by = g.top() + R * 0.14;
            if (d.shape == BodyShape::Tall) {  // one big leaf arching forward, a small one behind
                // The short leaf leans back and the long one, 1.55 R, leans towards the facing
                // side, so a tall sprout shows its direction in the outline.
                drawLeaf(cr, d, bx - dir * R * 0.05, by, -dir * 0.45, R * 0.62, kLeafDeep);
                drawLeaf(cr, d, bx + dir * R * 0.05, by, dir * 0.75, R * 1.55, kLeafGreen);
                break;
            }
            if (d.shape == BodyShape::Round || d.shape == BodyShape::Wide) {  // leaves for arms too
                for (int side = -1; side <= 1; side += 2) {
                    drawLeaf(cr, d, bx + side * R * 0.08, by, side * 0.5, R * 0.6, side < 0 ? kLeafGreen : kLeafDeep);
                    // The second pair grows from the sides of the body, turned about 60 degrees
                    // outwards; the greens are swapped between the pairs.
                    drawLeaf(cr, d, g.cx + side * g.rx * 0.8, g.cy + g.ry * 0.05, side * 1.05, R * 1.1,
                             side < 0 ? kLeafDeep : kLeafGreen);
                }
                break;
            }
            int n = 2 + int(d.detailSeed % 2);
            for (int i = 0; i < n; ++i) {
                // Centres the fan on the vertical: two leaves stand at -0.475 and 0.475 radians,
                // three at -0.7, 0 and 0.7, and with three the middle one is longer.
                double a = (i - (n - 1) / 2.0) * (n == 2 ? 0.95 : 0.7);
                double len = R * (n == 3 && i == 1 ? 1.25 : 1.1);
                drawLeaf(cr, d, bx + std::sin(a) * R * 0.1, by, a, len, i % 2 ? kLeafDeep : kLeafGreen);
            }
            break;
        }
        case BodyPlan::Bloom: {
            cairo_move_to(cr, g.cx, g.cy);
            cairo_curve_to(cr, g.cx + R * 0.2, g.cy - g.ry - R * 0.35, g.hx - R * 0.15, g.hy + g.hry + R * 0.3, g.hx, g.hy);
            tube(cr, kLeafDeep, d.ink, R * 0.17);
            // The midpoint between the bulb's top and the head's bottom, where the two stem leaves
            // are attached whatever the stem's length.
            double ym = (g.cy - g.ry + g.hy + g.hry) / 2, xm = (g.cx + g.hx) / 2;
            drawLeaf(cr, d, xm - R * 0.04, ym + R * 0.12, -1.05, R * 0.66, kLeafGreen);
            drawLeaf(cr, d, xm + R * 0.04, ym + R * 0.2, 1.1, R * 0.58, kLeafGreen);
            break;
        }
        case BodyPlan::Snail:
            // The neck starts inside the front of the foot and ends inside the head, both of which
            // are painted over it.
            cairo_move_to(cr, g.cx + dir * g.rx * 0.55, g.cy);
            cairo_curve_to(cr, g.cx + dir * g.rx * 0.75, g.cy - R * 0.3, g.hx - dir * R * 0.1, g.hy + g.hry, g.hx, g.hy + g.hry * 0.2);
            tube(cr, d.body, d.ink, R * 0.36);
            break;
        case BodyPlan::Jelly: {
            // Few wide-flung strands or many short ones, so no two drifters trail alike.
            int n = 4 + int(d.detailSeed % 3);
            // Count and spread come from different parts of the seed. A detailSeed of 10 gives 4 +
            // 10 % 3 = 5 strands, and (10 / 4) % 4 = 2 gives a spread of 0.45.
            double spread = 0.25 + 0.1 * double((d.detailSeed / 4) % 4);
            for (int k = 0; k < n; ++k) {
                // Runs from -1 for the leftmost strand to 1 for the rightmost. n is at least 4, so
                // the division cannot be by zero.
                double t = (k / double(n - 1)) * 2 - 1;
                double x0 = g.cx + t * g.rx * 0.62, y0 = g.cy + g.ry * 0.4;
                // Outer strands are shorter, and less so when the spread is wide: at the edge 0.4
                // R is taken off for a spread of 0.25 and 0.28 R for 0.55. Neighbours also differ
                // by 0.15 R.
                double len = R * (1.25 + 0.15 * ((k + d.detailSeed) % 2)) - std::fabs(t) * R * (0.5 - 0.4 * spread);
                double sw = (k % 2 ? 1 : -1) * R * 0.14, out = t * R * spread;
                cairo_move_to(cr, x0, y0);
                cairo_curve_to(cr, x0 + sw + out * 0.3, y0 + len * 0.35, x0 - sw + out * 0.7, y0 + len * 0.65, x0 + sw * 0.4 + out, y0 + len);
                tube(cr, k % 2 ? d.accent : lighten(d.body, 0.25), d.ink, R * 0.15);
            }
            break;
        }
        default: break;
    }
}

// Parts between the body and the head: petals round the face, a snail's shell, coil lines.
void drawPlanMiddle(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    const double R = g.R, dir = g.dir;
    switch (d.plan) {
        case BodyPlan::Bloom: {
            // Seven to ten petals, centred just outside the head's outline. The head is painted
            // after them and hides their inner halves, which leaves a ring round the face.
            int n = 7 + int(d.detailSeed % 4);
            Rgb petal = lighten(d.accent, 0.2);
            for (int k = 0; k < n; ++k) {
                double a = 2 * M_PI * k / n + 0.2;
                cairo_save(cr);
                cairo_translate(cr, g.hx + std::sin(a) * g.hrx * 1.08, g.hy - std::cos(a) * g.hry * 1.08);
                // a counts clockwise from the top, as in Geo::head, so turning by a points the
                // long axis of the petal away from the centre.
                cairo_rotate(cr, a);
                ellipsePath(cr, 0, 0, R * 0.25, R * 0.38);
                cairo_restore(cr);
                outlined(cr, k % 2 ? petal : lighten(petal, 0.25), d.ink);
            }
            break;
        }
        case BodyPlan::Snail: {
            // The shell's size uses the seed's second bit while layout() takes the lowest one for
            // the head's height, so small and large shells occur with both. It sits behind the
            // middle of the foot and is painted over it.
            double r = R * (0.66 + 0.1 * ((d.detailSeed / 2) % 2)), sx = g.cx - dir * R * 0.3, sy = g.cy - g.ry * 0.2 - r * 0.95;
            Rgb shell = mix(d.accent, hex(0xf6c88e), 0.45);
            ellipsePath(cr, sx, sy, r, r * 0.97);
            outlined(cr, shell, d.ink, true, sx, sy, r);
            cairo_new_path(cr);
            const int steps = 60;
            for (int i = 0; i <= steps; ++i) {
                double t = i / double(steps);
                // The spiral makes 2.4 turns while its radius shrinks from 0.78 r to 0.10 r. Sixty
                // steps are 25 per turn, enough for straight pieces to look round; `dir` mirrors
                // the winding.
                double a = t * 2.4 * 2 * M_PI, rr = r * (0.78 - 0.68 * t);
                double x = sx + dir * std::cos(a) * rr + dir * R * 0.04 * t, y = sy + std::sin(a) * rr;
                if (i == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            setColor(cr, darken(shell, 0.35));
            cairo_set_line_width(cr, kLine * 1.1);
            cairo_stroke(cr);
            break;
        }
        case BodyPlan::Serpent: {
            // One curved line across the coil's front suggests a second loop lying on the first.
            // Its ends stay inside the outline at 0.82 of the half width.
            cairo_move_to(cr, g.cx - g.rx * 0.82, g.cy + g.ry * 0.15);
            cairo_curve_to(cr, g.cx - g.rx * 0.3, g.cy - g.ry * 0.3, g.cx + g.rx * 0.3, g.cy - g.ry * 0.3, g.cx + g.rx * 0.82, g.cy + g.ry * 0.15);
            setColor(cr, darken(d.body, 0.3), 0.7);
            cairo_set_line_width(cr, kLine * 0.9);
            cairo_stroke(cr);
            break;
        }
        default: break;
    }
}

// In front of the body: a fish's side fin.
void drawPlanFront(cairo_t* cr, const CreatureDesign& d, const Geo& g) {
    // Called for any plan but draws just for fish. The fin lies on the flank behind the face, so
    // it has to come after the body's surface.
    if (d.plan != BodyPlan::Fish) return;
    const double R = g.R, dir = g.dir;
    cairo_save(cr);
    cairo_translate(cr, g.cx - dir * R * 0.3, g.cy + g.ry * 0.35);
    cairo_rotate(cr, dir * 0.55);
    ellipsePath(cr, -dir * R * 0.1, 0, R * 0.26, R * 0.13);
    cairo_restore(cr);
    outlined(cr, lighten(d.accent, 0.2), d.ink);
}

// The whole figure in figure coordinates.
void drawFigure(cairo_t* cr, const CreatureDesign& d) {
    // Paints from back to front, and the order of the calls is what hides the joints: parts with
    // open or overlapping roots come before the body, the body before the head, the head before
    // the face, and headgear last.
    Geo g = layout(d);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    const bool legendary = d.rarity == Rarity::Legendary;
    const bool baby = d.rarity == Rarity::Baby;
    // The crown and the eggshell take the place on top of the head, so a legendary or baby
    // creature wears its motif as a small forehead mark.
    bool crestForehead = d.crestOnForehead || legendary || (baby && d.crest != Crest::None);
    // Rays surround the head and have no forehead form, so they stay behind it whatever the design
    // or rarity says.
    if (d.crest == Crest::Rays) crestForehead = false;
    if (crestIsHat(d.crest) && (legendary || baby)) crestForehead = true;

    drawPlanBehind(cr, d, g);
    drawWings(cr, d, g);
    drawTail(cr, d, g);
    if (d.crest == Crest::Rays) drawRays(cr, d, g);
    drawEars(cr, d, g, false);
    // Motifs that grow out of the head go behind it, where it covers their roots. Hats are held
    // back until the head is painted because they must lie on top.
    if (!crestForehead && !crestIsHat(d.crest)) drawCrest(cr, d, g, false);
    drawFeet(cr, d, g);

    // The base coat has to come first: drawBodySurface builds the outline again as a clip and adds
    // layers that do not cover the whole shape.
    bodyPath(cr, d, g);
    outlined(cr, d.body, d.ink, true, g.cx, g.cy, std::max(g.rx, g.ry));
    drawBodySurface(cr, d, g, false);
    drawPlanMiddle(cr, d, g);
    // A separate head repeats the body's two steps after the body and the middle parts, so it
    // covers the neck's end, the petals' inner halves and the top of the trunk.
    if (g.headBody) {
        headPath(cr, g);
        outlined(cr, d.body, d.ink, true, g.hx, g.hy, std::max(g.hrx, g.hry));
        drawBodySurface(cr, d, g, true);
    }
    if (d.rarity == Rarity::Special) {  // a golden rim light
        cairo_save(cr);
        if (g.headBody) headPath(cr, g);
        else bodyPath(cr, d, g);
        // The clip keeps the path for the stroke that follows. It cuts away the outer half of the
        // 12.1 wide line, so about 6 units of gold glow inside the outline.
        cairo_clip_preserve(cr);
        setColor(cr, kGold, 0.4);
        cairo_set_line_width(cr, kLine * 2.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    drawArms(cr, d, g);
    drawPlanFront(cr, d, g);
    drawEars(cr, d, g, true);
    if (!crestForehead && crestIsHat(d.crest)) drawCrest(cr, d, g, false);
    drawFace(cr, d, g);
    // Forehead marks follow the face so that the eyes cannot cover them.
    if (crestForehead) drawCrest(cr, d, g, true);

    if (baby) drawEggshellCap(cr, d, g);
    if (legendary) drawCrown(cr, d, g);
    // The jewel sits at half the lower body, or 0.16 R under the mouth if that is lower, but not
    // below 0.8 ry. For a Round body with R = 118, feet and a neutral face the choices are -70.8
    // and -73.3 with a limit of -36.8, so -70.8 is taken.
    if (d.rarity == Rarity::VeryRare || d.rarity == Rarity::Special) {
        // A jewel on the belly, clear of the mouth: the mark of a rare find.
        double gy = std::min(std::max(g.cy + g.ry * 0.5, mouthBottom(d, g) + g.R * 0.16), g.cy + g.ry * 0.8);
        drawGem(cr, g.cx, gy, g.R * 0.12, d.rarity == Rarity::Special ? kGold : lighten(d.accent, 0.2), d.ink);
    }
}

}  // namespace

void drawCreature(cairo_t* cr, const CreatureDesign& d, double size) {
    // With no extents the recording is unbounded, so the figure may use negative coordinates and
    // any size. Its real bounds are measured afterwards, and replaying it at the final scale keeps
    // the edges sharp.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rc = cairo_create(rec);
    drawFigure(rc, d);
    cairo_destroy(rc);
    double x0, y0, w, h;
    cairo_recording_surface_ink_extents(rec, &x0, &y0, &w, &h);

    // Fit: a margin all round; shrink only if the figure would not fit, and stand it on the
    // same ground line so that creatures of one rarity look the same size side by side.
    const double base = 384.0, margin = 10.0;
    // k is at most 1: small figures are not enlarged, so differences in size survive. An inked
    // width of 400 gives 364 / 400 = 0.91.
    double k = std::min({1.0, (base - 2 * margin) / w, (base - 2 * margin) / h});
    double ground = base - margin - 8;
    // The offsets are in the 384 space and already include k: a figure point p lands at p * k + t.
    // This one centres the ink box, the next puts its lowest ink on the ground line at 366.
    double tx = base / 2 - (x0 + w / 2) * k;
    double ty = ground - (y0 + h) * k;
    // A tall figure would break through the upper margin, so it is moved down instead of being
    // shrunk again. At the full height of 364 the top would be at 2; moving it by 8 leaves 10
    // above and 10 below.
    if (ty + y0 * k < margin) ty = margin - y0 * k;

    cairo_save(cr);
    cairo_scale(cr, size / base, size / base);
    // An own stream for the twinkles, so they stay the same for a creature at any size and do not
    // affect the figure's own random marks.
    Rng rng(d.detailSeed + 11);
    double figX = tx + (x0 + w / 2) * k, figY = ty + (y0 + h * 0.55) * k;
    if (d.rarity == Rarity::Special || d.rarity == Rarity::Legendary) {
        Rgb glow = d.rarity == Rarity::Special ? kGold : hex(0xfff3b0);
        // The glow fades out inside the picture: cut at its edge it would show as a square box
        // round the silhouette on a page.
        const double room = std::min({figX, base - figX, figY, base - figY}) - 2;
        // The radius follows the figure until the nearest edge limits it. For ink 260 wide and 300
        // tall at k = 1 the centre is (192, 231), so the wanted 186 is cut to 384 - 231 - 2 = 151.
        // The glow is painted before the figure and stays behind it.
        radialGlow(cr, figX, figY, std::min(std::max(w, h) * k * 0.62, room), glow,
                   d.rarity == Rarity::Special ? 0.55 : 0.4);
    }
    // Translation comes before the scale because tx and ty are not meant to be multiplied by k.
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, rec, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);

    // Twinkles around the figure for the shiny, the very rare and above.
    bool twinkle = d.element == Element::Shiny || d.rarity == Rarity::VeryRare || d.rarity == Rarity::Special ||
                   d.rarity == Rarity::Legendary;
    // The restore above also undid the scale to the 384 space, so it is set again here; figX and
    // figY are in that space.
    if (twinkle) {
        cairo_save(cr);
        cairo_scale(cr, size / base, size / base);
        // Two for VeryRare, even if the element is Shiny, and four for the other cases.
        int count = d.rarity == Rarity::VeryRare ? 2 : 4;
        for (int i = 0; i < count; ++i) {
            double a = rng.range(0, 2 * M_PI);
            double rr = std::max(w, h) * k * rng.range(0.45, 0.55);
            // Held 20 units away from the edges. The largest star has a radius of 13 + 4 = 17, so
            // none is cut off by the picture's border.
            double sx = std::min(base - 20, std::max(20.0, figX + std::cos(a) * rr));
            double sy = std::min(base - 20, std::max(20.0, figY + std::sin(a) * rr * 0.9));
            Rgb c = d.rarity == Rarity::Special ? kGold : (d.element == Element::Shiny ? hsl(i * 0.25, 0.8, 0.85) : kWhite);
            double ss = rng.range(8, 13);
            // A darker star, 4 units larger, goes underneath as a rim; without it the pale one
            // would vanish on a light page.
            sparkle(cr, sx, sy, ss + 4, darken(c, 0.45), 0.9);
            sparkle(cr, sx, sy, ss, c);
        }
        cairo_restore(cr);
    }
    // Released after the replay, which reads from the recording; this ends the function's own
    // reference from the create call.
    cairo_surface_destroy(rec);
}

}  // namespace ag
