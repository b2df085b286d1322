// The local stand-in ad network's pictures: house ads for our own games, drawn in screen
// pixels (720 x 1280). The full-screen ads keep their top-right corner clear for the close
// button or the countdown, which are separate round badges; the rewarded ad also keeps the
// bottom band clear, where the game draws the bar of the time played.
#include <array>
#include <cmath>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);
const Rgb kWhite{1, 1, 1};
// The canvas sizes handed to addPicture and the sizes the drawings work from are the same
// constants. Many positions below are plain pixel numbers (410 for the puzzle, 1036 for the pill,
// 222 for the heading), so changing the height does not move them along.
constexpr int kScreenW = 720, kScreenH = 1280;
constexpr int kBannerW = 720, kBannerH = 112;
constexpr int kBadge = 96;

// ---- shared pieces ----

// The "Ad" mark: a small yellow tag with dark letters, its top-left corner at (x, y).
void adTag(cairo_t* cr, double x, double y, double w, double h) {
    // The shadow is the same shape moved down by 8% of the height, so the mark needs room below y
    // + h. A tag 50 high has its shadow end at 54, which is why the separate mark picture is 56
    // high.
    roundRectPath(cr, x, y + h * 0.08, w, h, h * 0.3);
    setColor(cr, kInk, 0.35);
    cairo_fill(cr);
    roundRectPath(cr, x, y, w, h, h * 0.3);
    setColor(cr, hex(0xffd84a));
    // A plain cairo_fill would use up the path; the preserving form leaves it for the outline
    // stroked below.
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    // The line grows with the tag but stays at least 2.5 wide. At the heights used here (44, 50
    // and 56) it comes to about 3.1, 3.5 and 3.9, so the lower limit would come in under a height
    // of about 36.
    cairo_set_line_width(cr, std::max(2.5, h * 0.07));
    cairo_stroke(cr);
    TextStyle st;
    st.size = h * 0.62;
    st.fill = kInk;
    st.outlineWidth = 0;
    st.shadow = false;
    drawTextCentredOnCaps(cr, "Ad", st, x + w / 2, y + h / 2);
}

// Fills from (0, 0) in the current coordinates, so it is called before anything is moved or
// turned. It covers what lies beneath and therefore comes first in a drawing.
void verticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to a pattern set as its source, so ours can be given up
    // here without harming later use.
    cairo_pattern_destroy(p);
}

// The wedges are gathered into one path and filled once with a white that fades from alpha at the
// centre to nothing at radius r. The path should be empty on entry, or what is left in it gets
// filled too.
void rays(cairo_t* cr, double cx, double cy, double r, int count, double alpha, double turn) {
    for (int i = 0; i < count; ++i) {
        // The half-width w is a quarter of the step between rays, so rays and gaps are equally
        // wide. With 16 rays the step is 22.5 degrees and a ray spans 11.25. The turn is in
        // radians and shifts the whole fan.
        double a = turn + 2 * M_PI * i / count, w = M_PI / count * 0.5;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a - w, a + w);
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void twinkle(cairo_t* cr, double x, double y, double s, double alpha = 1.0) {
    starPath(cr, x, y, s, s * 0.22, 4, 0, 0.1);
    setColor(cr, kWhite, alpha);
    cairo_fill(cr);
}

void smallStar(cairo_t* cr, double x, double y, double r) {
    starPath(cr, x, y, r, r * 0.48, 5, 0, 0.3);
    setColor(cr, hex(0xfff08a));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xb8770c));
    // The outline is 14% of the radius with a floor of 1.5, which is reached below a radius of
    // about 10.7. A star of radius 22 gets a line of about 3.1.
    cairo_set_line_width(cr, std::max(1.5, r * 0.14));
    cairo_stroke(cr);
}

// A chunky star with a smiling face, as on the game's own stars.
void faceStar(cairo_t* cr, double cx, double cy, double r, double rotation) {
    // Moving and turning the coordinates first lets the star and its face be laid out around (0,
    // 0) and tip together. The sizes below are fractions of r, so the star keeps its look at
    // another radius.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotation);
    starPath(cr, 0, r * 0.06, r, r * 0.5, 5, 0, 0.35);
    // The stroke that follows has no path call of its own: it relies on shadeFill leaving the
    // star's path in place. The same pairing is used for the ears, the tray and the banner's
    // button.
    shadeFill(cr, hex(0xffd23a), 0, 0, r * 0.9, r * 0.9, 0.5, 0.15);
    setColor(cr, hex(0x8a5a08));
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
    // k is -1 and then +1, which mirrors an eye and a cheek about the star's middle line.
    for (int k = -1; k <= 1; k += 2) {
        ellipsePath(cr, k * r * 0.18, r * 0.05, r * 0.07, r * 0.1);
        setColor(cr, kInk);
        cairo_fill(cr);
        ellipsePath(cr, k * r * 0.3, r * 0.2, r * 0.08, r * 0.05);
        setColor(cr, hex(0xff7a5a), 0.5);
        cairo_fill(cr);
    }
    // With y pointing down, an angle of half pi is the bottom of the circle. Going backwards from
    // 0.85 pi to 0.15 pi passes through it and gives a smile; cairo_arc with the same angles would
    // run over the top instead.
    cairo_arc_negative(cr, 0, r * 0.12, r * 0.13, M_PI * 0.85, M_PI * 0.15);
    setColor(cr, kInk);
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- Vexlo: a happy face cut into jigsaw pieces ----

constexpr int kPuzzleN = 3;
constexpr double kPuzzle = 480;  // the picture's side
// A piece's cell is 480 / 3 = 160 pixels wide and high, not counting knobs that stick out of it.
constexpr double kPiece = kPuzzle / kPuzzleN;

// One side of a jigsaw piece from a to b: straight (sign 0) or with a round knob, outward
// (sign +1) or inward (-1) for a piece traced clockwise on screen.
void jigsawEdge(cairo_t* cr, Pt a, Pt b, int sign) {
    // Both branches continue from the current point, which must already be at a, and leave it at
    // b.
    if (sign == 0) {
        cairo_line_to(cr, b.x, b.y);
        return;
    }
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Maps u, the share of the way from a to b, and v, the height off the edge as a share of its
    // length, to a point. For an edge from (0, 0) to (160, 0) with sign +1, P(0.5, 0.32) is (80,
    // -51.2), above the edge and so outside a piece traced clockwise.
    auto P = [&](double u, double v) { return Pt{a.x + dx * u + dy * v * sign, a.y + dy * u - dx * v * sign}; };
    auto curve = [&](Pt c1, Pt c2, Pt e) { cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y); };
    Pt p = P(0.36, 0);
    cairo_line_to(cr, p.x, p.y);
    // The four curves go up one side of the neck, around the head and down the other side. Their
    // points mirror each other about u = 0.5 (0.42 with 0.58, 0.34 with 0.66), so the same seam
    // traced from the other end with the opposite sign gives the same line and neighbours fit
    // without a gap. Keep that symmetry when changing a number.
    curve(P(0.42, 0.0), P(0.44, 0.06), P(0.40, 0.12));
    curve(P(0.34, 0.21), P(0.38, 0.32), P(0.5, 0.32));
    curve(P(0.62, 0.32), P(0.66, 0.21), P(0.60, 0.12));
    curve(P(0.56, 0.06), P(0.58, 0.0), P(0.64, 0.0));
    Pt e = P(1, 0);
    cairo_line_to(cr, e.x, e.y);
}

// Which way the knobs of the inner seams point, from the name.
struct Seams {
    int across[kPuzzleN + 1][kPuzzleN];  // [row line][column]: +1 knob down, -1 up, 0 border
    int down[kPuzzleN][kPuzzleN + 1];    // [row][column line]: +1 knob right, -1 left, 0 border
};

Seams seams() {
    // Everything starts at zero, and the loops skip the first and last lines, so the border sides
    // stay straight. That leaves six inner seams in each array.
    Seams s{};
    Rng rng = Rng::fromName("vexlo-seams");
    // The draws come from one named sequence, first across and then down. Swapping the two loops
    // or changing their bounds gives the puzzle another set of knobs.
    for (int j = 1; j < kPuzzleN; ++j)
        for (int i = 0; i < kPuzzleN; ++i) s.across[j][i] = rng.chance(0.5) ? 1 : -1;
    for (int j = 0; j < kPuzzleN; ++j)
        for (int i = 1; i < kPuzzleN; ++i) s.down[j][i] = rng.chance(0.5) ? 1 : -1;
    return s;
}

// Adds the closed outline of the piece in column i and row j, leaving it to the caller to fill,
// stroke or clip. The knobs reach 0.32 of the size beyond the cell, about 51 pixels for a size of
// 160.
void piecePath(cairo_t* cr, const Seams& s, int i, int j, double size) {
    const double x = i * size, y = j * size;
    Pt a{x, y}, b{x + size, y}, c{x + size, y + size}, d{x, y + size};
    cairo_move_to(cr, a.x, a.y);
    // The seam signs are screen directions while jigsawEdge wants outward or inward, so the top
    // and left sides are negated. If across[1][0] is +1, the upper piece traces its bottom with
    // +1, a knob, and the piece below traces its top with -1, the matching hollow.
    jigsawEdge(cr, a, b, -s.across[j][i]);
    jigsawEdge(cr, b, c, s.down[j][i + 1]);
    jigsawEdge(cr, c, d, s.across[j + 1][i]);
    jigsawEdge(cr, d, a, -s.down[j][i]);
    cairo_close_path(cr);
}

// The picture on the puzzle: a round teal creature grinning on a rainbow sunburst.
void drawPuzzlePicture(cairo_t* cr) {
    const double S = kPuzzle, c = S / 2;
    for (int i = 0; i < 18; ++i) {
        // Here w is half the step, so the 18 wedges touch and close the circle. The radius is the
        // full side, 480, while a corner is only about 339 from the centre, so the corners are
        // covered too.
        double a = 2 * M_PI * i / 18, w = M_PI / 18;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, S, a - w, a + w);
        cairo_close_path(cr);
        // The hue goes once around the wheel in 18 steps, and the two lightness values take turns
        // so that neighbouring rays stay distinct.
        setColor(cr, hsl(i / 18.0, 0.85, i % 2 ? 0.74 : 0.8));
        cairo_fill(cr);
    }
    radialGlow(cr, c, c * 1.05, S * 0.55, kWhite, 0.75);

    const Rgb body = hex(0x4fd0c0), ink = hex(0x1f5a52);
    // The centre and radii put the head between x 72 and 408 and between y 116 and 416, leaving
    // room in the 480 square for the ears and hair. The features are placed relative to hx and hy
    // and move with them.
    const double hx = c, hy = c + 26, rx = 168, ry = 150;
    // Round ears with pink insides.
    for (int k = -1; k <= 1; k += 2) {
        // The ears are drawn before the head, which then covers their lower inner parts and makes
        // them look attached.
        double ex = hx + k * 118, ey = hy - 124;
        ellipsePath(cr, ex, ey, 50, 50);
        shadeFill(cr, body, ex, ey, 50, 50, 0.4, 0.2);
        setColor(cr, ink);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        ellipsePath(cr, ex + k * 2, ey + 4, 26, 26);
        setColor(cr, hex(0xff9ec0));
        cairo_fill(cr);
    }
    ellipsePath(cr, hx, hy, rx, ry);
    shadeFill(cr, body, hx, hy, rx, ry, 0.45, 0.2);
    setColor(cr, ink);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // A little curl of hair on top.
    cairo_move_to(cr, hx - 6, hy - ry + 6);
    cairo_curve_to(cr, hx - 20, hy - ry - 40, hx + 34, hy - ry - 46, hx + 24, hy - ry - 14);
    cairo_curve_to(cr, hx + 18, hy - ry - 2, hx + 4, hy - ry - 12, hx + 10, hy - ry - 22);
    setColor(cr, ink);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // Eyes looking up at the player, cheeks, a wide grin.
    for (int k = -1; k <= 1; k += 2) {
        double ex = hx + k * 62, ey = hy - 34;
        ellipsePath(cr, ex, ey, 42, 50);
        setColor(cr, kWhite);
        cairo_fill_preserve(cr);
        setColor(cr, ink);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        // The pupil's offset has no k in it: both eyes shift the same way, so they look in one
        // direction. Mirroring it would make the creature squint.
        ellipsePath(cr, ex + 6, ey - 6, 25, 31);
        setColor(cr, kInk);
        cairo_fill(cr);
        ellipsePath(cr, ex - 2, ey - 18, 9, 10);
        setColor(cr, kWhite);
        cairo_fill(cr);
        // No colour is set here because the source is still the white of the larger highlight;
        // filling uses up the path but not the colour.
        ellipsePath(cr, ex + 14, ey + 6, 4, 4);
        cairo_fill(cr);
        ellipsePath(cr, hx + k * 118, hy + 40, 26, 16);
        setColor(cr, hex(0xff6f9a), 0.5);
        cairo_fill(cr);
    }
    cairo_move_to(cr, hx - 70, hy + 34);
    cairo_curve_to(cr, hx - 40, hy + 44, hx + 40, hy + 44, hx + 70, hy + 34);
    cairo_curve_to(cr, hx + 60, hy + 112, hx - 60, hy + 112, hx - 70, hy + 34);
    cairo_close_path(cr);
    setColor(cr, hex(0x7a2a3a));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    ellipsePath(cr, hx + 6, hy + 100, 40, 26);
    setColor(cr, hex(0xff7a90));
    cairo_fill(cr);
    roundRectPath(cr, hx - 52, hy + 30, 104, 18, 6);
    setColor(cr, kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Freckles on the forehead.
    for (int k = -1; k <= 1; ++k) {
        // The outer two freckles sit 5 pixels lower than the middle one, giving a slight arch.
        ellipsePath(cr, hx + k * 16, hy - 108 + std::abs(k) * 5, 5, 5);
        setColor(cr, ink, 0.35);
        cairo_fill(cr);
    }
}

// How far a piece is from its place, in pixels, and how much it is turned, in radians. Zeros mean
// it lies in its place.
struct Placement {
    double dx = 0, dy = 0, turn = 0;
};

void drawJigsaw(cairo_t* cr, double x0, double y0) {
    // The picture is painted once on a canvas of its own, and the pieces are then cut from it.
    // That keeps the picture continuous across the seams of the pieces that are in place.
    Canvas picture{int(kPuzzle), int(kPuzzle)};
    drawPuzzlePicture(picture.cr());
    cairo_surface_flush(picture.surface());
    const Seams s = seams();
    const Rgb ink = hex(0x1f4a5a);

    // The tray under the picture, with the two missing places outlined.
    roundRectPath(cr, x0 - 26, y0 - 26 + 14, kPuzzle + 52, kPuzzle + 52, 40);
    setColor(cr, kInk, 0.35);
    cairo_fill(cr);
    roundRectPath(cr, x0 - 26, y0 - 26, kPuzzle + 52, kPuzzle + 52, 40);
    shadeFill(cr, hex(0xffffff), x0 + kPuzzle / 2, y0 + kPuzzle / 2, kPuzzle, kPuzzle, 0.0, 0.08);
    setColor(cr, hex(0x1f6a5a));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_rectangle(cr, x0, y0, kPuzzle, kPuzzle);
    setColor(cr, hex(0xd8eef2));
    cairo_fill(cr);

    // Indexed by row and then column, the other way round from lifted(i, j) and piecePath, which
    // take the column first.
    std::array<std::array<Placement, kPuzzleN>, kPuzzleN> place{};
    place[0][2] = {66, -62, 0.3};    // top right, lifted up and out
    place[2][0] = {-64, 62, -0.36};  // bottom left, on its way in
    // The turn alone does not count: a piece with only a turn would be drawn as lying in place,
    // and the turn would not be applied.
    auto lifted = [&](int i, int j) { return place[j][i].dx != 0 || place[j][i].dy != 0; };

    // The first pass draws the seven pieces in place and the second the two lifted ones, which
    // therefore lie over their neighbours whatever their row or column.
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < kPuzzleN; ++j)
            for (int i = 0; i < kPuzzleN; ++i) {
                const bool up = lifted(i, j);
                if (up != (pass == 1)) continue;
                const Placement& p = place[j][i];
                const double pcx = (i + 0.5) * kPiece, pcy = (j + 0.5) * kPiece;
                cairo_save(cr);
                // From here on, coordinates are those of the picture itself, so a piece's outline
                // and the part of the picture it shows share the same numbers.
                cairo_translate(cr, x0, y0);
                if (up) {
                    // The empty place in the tray.
                    piecePath(cr, s, i, j, kPiece);
                    setColor(cr, hex(0x86b4c4));
                    cairo_fill_preserve(cr);
                    setColor(cr, kWhite, 0.8);
                    cairo_set_line_width(cr, 4);
                    double dash[] = {12, 9};
                    cairo_set_dash(cr, dash, 2, 0);
                    cairo_stroke(cr);
                    // Back to a solid line, because the piece's own bevel and outline are stroked
                    // under the same saved state and would come out dashed.
                    cairo_set_dash(cr, nullptr, 0, 0);
                    // These four steps act on the piece in reverse order: its centre goes to the
                    // origin, it is enlarged and turned there, and then it is set down at the
                    // shifted centre. The top right piece has its centre at (400, 80) and ends up
                    // around (466, 18), measured from the puzzle's corner.
                    cairo_translate(cr, pcx + p.dx, pcy + p.dy);
                    cairo_rotate(cr, p.turn);
                    cairo_scale(cr, 1.06, 1.06);  // picked up: a little nearer
                    cairo_translate(cr, -pcx, -pcy);
                    cairo_save(cr);
                    // The shadow's shift is made in the piece's turned and enlarged coordinates,
                    // so it tips a little along with the piece.
                    cairo_translate(cr, 10, 20);
                    piecePath(cr, s, i, j, kPiece);
                    setColor(cr, kInk, 0.4);
                    cairo_fill(cr);
                    cairo_restore(cr);
                }
                cairo_save(cr);
                piecePath(cr, s, i, j, kPiece);
                cairo_clip(cr);
                // The picture is fixed to the coordinates in force at this call, so it must come
                // after the moves above. A lifted piece then carries its own part of the picture,
                // turned and enlarged with it.
                cairo_set_source_surface(cr, picture.surface(), 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
                // A bevel: light on the upper left of the seam, dark on the line itself.
                cairo_save(cr);
                piecePath(cr, s, i, j, kPiece);
                cairo_clip_preserve(cr);
                cairo_translate(cr, 2.5, 2.5);
                // The clip kept the unshifted outline as the current path. Dropping it here means
                // that just the shifted copy is stroked.
                cairo_new_path(cr);
                // The outline is moved 2.5 right and down and is 4 wide, so along a straight top
                // side the light covers 0.5 to 4.5 pixels inside the piece. Along the bottom it
                // falls just as far outside, where the clip cuts it off.
                piecePath(cr, s, i, j, kPiece);
                setColor(cr, kWhite, 0.55);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                cairo_restore(cr);
                // The dark line comes after the light one and outside the clip, so its full width
                // shows. At width 4 it covers 2 pixels on the inside and leaves a thin strip of
                // light next to it.
                piecePath(cr, s, i, j, kPiece);
                setColor(cr, ink, up ? 1.0 : 0.75);
                cairo_set_line_width(cr, up ? 6 : 4);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
    }
}

// The call to play, a green "Play free" pill whose top is at `py`; it ends above the bottom band
// where a rewarded video's bar of the time played is drawn (y 1184 from the top).
void playPill(cairo_t* cr, double py) {
    const double W = kScreenW;
    // The pill is 500 wide and 120 high. With its top at 1036, as both callers have it, it ends at
    // 1156, 28 pixels above the band.
    const double px = 110, pw = W - 220, ph = 120;
    glossyPill(cr, px, py, pw, ph, hex(0x4cd16a));
    const double ix = px + ph * 0.56, iy = py + ph / 2;
    ellipsePath(cr, ix, iy, ph * 0.33, ph * 0.33);
    setColor(cr, kWhite);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x1f5a2a));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, ix - ph * 0.1, iy - ph * 0.16);
    cairo_line_to(cr, ix + ph * 0.17, iy);
    cairo_line_to(cr, ix - ph * 0.1, iy + ph * 0.16);
    cairo_close_path(cr);
    setColor(cr, hex(0x36b858));
    cairo_fill(cr);
    TextStyle play;
    play.size = 68;
    play.outline = hex(0x1f5a2a);
    play.outlineWidth = 8;
    play.embolden = 3;
    // The words are centred between the middle of the round sign and the pill's right end, plus 4
    // pixels, rather than on the pill, so that they balance with the sign on the left.
    drawTextCentredOnCaps(cr, "Play free", play, ix + (px + pw - ix) / 2 + 4, iy);
}

void drawVexloAd(cairo_t* cr) {
    const double W = kScreenW, H = kScreenH;
    verticalGradient(cr, W, H, hex(0x6a4cf0), hex(0x22b8c8));
    rays(cr, W / 2, 650, 900, 16, 0.22, 0.1);
    // Faint pieces and twinkles drifting across the background.
    Rng rng = Rng::fromName("ad-vexlo-confetti");
    for (int k = 0; k < 16; ++k) {
        // The random values are drawn before the test that may skip the piece. A skipped piece
        // thus uses up as many numbers as a drawn one, and changing the kept-clear areas does not
        // reshuffle the rest.
        double x = rng.range(0, W), y = rng.range(0, H), sz = rng.range(40, 80), turn = rng.range(0, 2 * M_PI);
        Seams one{};
        one.across[0][0] = rng.chance(0.5) ? 1 : -1;
        one.across[1][0] = rng.chance(0.5) ? 1 : -1;
        one.down[0][0] = rng.chance(0.5) ? 1 : -1;
        one.down[0][1] = rng.chance(0.5) ? 1 : -1;
        double a = rng.range(0.1, 0.2);
        // Keeps the corner for the badge and the area of the puzzle free. The test looks at the
        // piece's centre, so a piece near the limit can still reach a little way in.
        if ((x > 560 && y < 160) || (y > 330 && y < 960 && x > 70 && x < 650)) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        // Moves the piece's middle to the origin, so the turn above is about its centre and not
        // its corner.
        cairo_translate(cr, -sz / 2, -sz / 2);
        piecePath(cr, one, 0, 0, sz);
        setColor(cr, kWhite, a);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (int k = 0; k < 22; ++k) {
        double x = rng.range(20, W - 20), y = rng.range(150, H - 40), sz = rng.range(6, 16);
        if (x > 540 && y < 170) continue;
        twinkle(cr, x, y, sz, 0.8);
    }

    // The name, big, slightly tipped, with a few sparkles.
    cairo_save(cr);
    cairo_translate(cr, W / 2, 232);
    // A negative angle turns anticlockwise on screen, so the right end of the name rises, here by
    // about 2.6 degrees.
    cairo_rotate(cr, -0.045);
    TextStyle title;
    title.size = 210;
    title.fill = hex(0xe8fbff);
    title.outline = hex(0x1f6a5a);
    title.outlineWidth = 18;
    title.embolden = 4;
    drawTextCentred(cr, "Vexlo", title, 0, 0);
    cairo_restore(cr);
    twinkle(cr, 132, 150, 20);
    twinkle(cr, 596, 300, 16);
    twinkle(cr, 572, 168, 10);

    // This puts the puzzle at x 120 to 600 and y 410 to 890. Its tray adds 26 on each side and
    // ends at 916, above the line of text centred at 976.
    drawJigsaw(cr, (W - kPuzzle) / 2, 410);

    TextStyle tag;
    tag.size = 66;
    tag.fill = hex(0xfff27a);
    tag.outline = hex(0x2a1f5a);
    tag.outlineWidth = 8;
    tag.embolden = 2;
    // The whole style is handed over for measuring, so its outline and emboldening are set first;
    // whatever is changed after this line is not part of the fit.
    tag.size = fitTextSize(cr, "Scramble. Stop. Win!", tag, W - 60, 120);
    drawTextCentredOnCaps(cr, "Scramble. Stop. Win!", tag, W / 2, 976);

    playPill(cr, 1036);

    adTag(cr, 24, 24, 92, 56);
}

// ---- Drumlet: memory cards, three of them with stars ----

constexpr double kCardW = 172, kCardH = 222;

// The card is centred on the origin, so a caller can move, tip and narrow it about its middle.
// This adds the path and draws nothing.
void cardShape(cairo_t* cr) { roundRectPath(cr, -kCardW / 2, -kCardH / 2, kCardW, kCardH, 24); }

void cardBack(cairo_t* cr) {
    const Rgb rim = hex(0x7e2449);
    cardShape(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -kCardH / 2, 0, kCardH / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.56, 0.72);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.32, 0.55);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, rim);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_save(cr);
    roundRectPath(cr, -kCardW / 2 + 14, -kCardH / 2 + 14, kCardW - 28, kCardH - 28, 14);
    // The clip keeps the pattern inside the inner frame, and it also hides the outer half of the
    // frame's line, so 2 of its 4 pixels show. The saved state is restored before the round sign
    // is drawn.
    cairo_clip_preserve(cr);
    setColor(cr, kWhite, 0.75);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int r = -4; r <= 4; ++r)
        for (int c = -3; c <= 3; ++c) {
            // Leaves out every other dot for a staggered pattern. For negative sums the remainder
            // is -1 rather than 1, which still counts as odd here.
            if ((r + c) % 2) continue;
            ellipsePath(cr, c * 22, r * 22, 5, 5);
            setColor(cr, kWhite, 0.28);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    ellipsePath(cr, 0, 0, 44, 44);
    setColor(cr, kWhite);
    cairo_fill_preserve(cr);
    setColor(cr, rim);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    TextStyle q;
    q.size = 62;
    q.fill = hex(0xe0568e);
    q.outline = rim;
    q.outlineWidth = 3;
    q.shadow = false;
    drawTextCentred(cr, "?", q, 0, 0);
}

// The rotation turns the star on the card and not the card itself, which follows the coordinates
// set by the caller.
void cardFace(cairo_t* cr, double rotation) {
    cardShape(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -kCardH / 2, 0, kCardH / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.99, 0.94);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.9, 0.8);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0x7e2449));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    radialGlow(cr, 0, 0, 90, hex(0xfff2a0), 0.9);
    faceStar(cr, 0, 4, 62, rotation);
}

void flipArcs(cairo_t* cr, double cx, double cy) {
    for (int k = -1; k <= 1; k += 2) {
        for (int n = 0; n < 2; ++n) {
            double r = 84 + n * 22;
            // Starts a fresh piece of path, so that the arc is not joined by a straight line to a
            // point left over from before.
            cairo_new_sub_path(cr);
            if (k > 0) cairo_arc(cr, cx, cy, r, -0.55, 0.55);
            else cairo_arc(cr, cx, cy, r, M_PI - 0.55, M_PI + 0.55);
            // The outer arc is fainter and thinner than the inner one (0.55 against 0.85, width 5
            // against 7), so the movement seems to die away.
            setColor(cr, kWhite, 0.85 - n * 0.3);
            cairo_set_line_width(cr, 7 - n * 2);
            cairo_stroke(cr);
        }
    }
}

// The game's name, big, and its line under it, both kept below the top-right corner where the
// countdown and the close button sit.
void adHeading(cairo_t* cr, const char* name, const char* line, Rgb fill, Rgb outline, Rgb lineOutline) {
    const double W = kScreenW;
    TextStyle title;
    title.size = 176;
    title.fill = fill;
    title.outline = outline;
    title.outlineWidth = 16;
    title.embolden = 4;
    // Long names shrink to fit 600 by 220, so a new name needs no size of its own. The centres at
    // 222 and 352 are fixed whatever size comes out.
    title.size = fitTextSize(cr, name, title, W - 120, 220);
    drawTextCentred(cr, name, title, W / 2, 222);
    TextStyle tag;
    tag.size = 70;
    tag.fill = hex(0xfff27a);
    tag.outline = lineOutline;
    tag.outlineWidth = 8;
    tag.embolden = 2;
    tag.size = fitTextSize(cr, line, tag, W - 80, 100);
    drawTextCentredOnCaps(cr, line, tag, W / 2, 352);
}

void drawDrumletAd(cairo_t* cr) {
    const double W = kScreenW, H = kScreenH;
    verticalGradient(cr, W, H, hex(0xff9ac6), hex(0x7a4cff));
    Rng rng = Rng::fromName("ad-drumlet-bokeh");
    for (int k = 0; k < 14; ++k) {
        double x = rng.range(0, W), y = rng.range(0, H), r = rng.range(30, 110);
        ellipsePath(cr, x, y, r, r);
        setColor(cr, kWhite, rng.range(0.05, 0.12));
        cairo_fill(cr);
    }
    rays(cr, W / 2, 780, 820, 14, 0.18, 0.05);

    adHeading(cr, "Drumlet", "Find the three!", hex(0xffe8f2), hex(0x8a2a4a), hex(0x5a1f4a));
    twinkle(cr, 70, 170, 16);
    twinkle(cr, 640, 300, 14);

    // 3 x 3 cards: two stars found, the third turning over, the rest face down.
    const double gx = 26, gy = 22;
    // left and top are the centre of the first card, as cardShape expects. The columns fall at x
    // 162, 360 and 558 and the rows at y 535, 779 and 1023, so the grid ends at 1134.
    const double left = (W - 3 * kCardW - 2 * gx) / 2 + kCardW / 2, top = 424 + kCardH / 2;
    Rng tilt = Rng::fromName("ad-drumlet-cards");
    struct Card {
        double x, y, turn;
        bool face, flipping;
    };
    std::vector<Card> cards;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Card k{left + c * (kCardW + gx), top + r * (kCardH + gy), tilt.range(-0.06, 0.06), false, false};
            k.face = (c == 0 && r == 0) || (c == 2 && r == 1);
            k.flipping = c == 1 && r == 2;
            cards.push_back(k);
        }
    // The glows are laid down before the first card is drawn. Drawn along with their cards, they
    // would spill over neighbours that are already there.
    for (const Card& k : cards)
        if (k.face || k.flipping) radialGlow(cr, k.x, k.y, 170, hex(0xfff2a0), 0.7);
    for (const Card& k : cards) {
        cairo_save(cr);
        cairo_translate(cr, k.x, k.y);
        if (k.flipping) {
            // Drawn before the card is narrowed, or the arcs would be squeezed along with it.
            flipArcs(cr, 0, -6);
            // Seen half turned over: narrower, rising from its place.
            cairo_translate(cr, 0, -16);
            cairo_rotate(cr, 0.08);
            // Narrows the card from 172 to about 79 pixels across its own width. The scale comes
            // after the turn in the code, so it acts on the card first and the corners stay
            // square.
            cairo_scale(cr, 0.46, 1.0);
        } else {
            cairo_rotate(cr, k.turn);
        }
        cairo_save(cr);
        // The shadow lies 22 pixels below the turning card and 9 below the others, which makes the
        // first look raised.
        cairo_translate(cr, 0, k.flipping ? 22 : 9);
        cardShape(cr);
        setColor(cr, hex(0x3a1450), 0.3);
        cairo_fill(cr);
        cairo_restore(cr);
        // The star leans against its card. On a card turned by 0.06 it is turned by -0.18 within
        // the card, so it ends up at -0.12 on screen.
        if (k.face || k.flipping) cardFace(cr, k.face ? k.turn * -3 : 0.0);
        else cardBack(cr);
        cairo_restore(cr);
    }
    // The sparkles wait until the last card is drawn so that no card covers them. They go on
    // drawing from the sequence that tipped the cards, so another number of cards changes them
    // too.
    for (const Card& k : cards) {
        if (!k.face && !k.flipping) continue;
        for (int n = 0; n < 6; ++n) {
            // Six directions from -162 to 162 degrees in steps of 64.8, with a shift of up to
            // about 8.6 degrees. The distance is cut to 82% sideways because a card is narrower
            // than it is high.
            double a = -M_PI * 0.9 + n * M_PI * 0.36 + tilt.range(-0.15, 0.15), d = tilt.range(118, 140);
            double sx = k.x + std::cos(a) * d * 0.82, sy = k.y + std::sin(a) * d;
            if (n % 2) twinkle(cr, sx, sy, tilt.range(11, 18));
            else smallStar(cr, sx, sy, tilt.range(11, 15));
        }
    }

    adTag(cr, 24, 24, 92, 56);
}

// ---- Quorvia and Quorvia G2: a big egg cracking, a friend peeking out ----

struct EggAdLook {
    // Besides being drawn, the title names the random sequence of the ad, so a new wording also
    // moves the sparkles and the egg's spots.
    const char* title;
    const char* line;
    Rgb top, bottom;     // the background
    Rgb shell, spots;    // the egg
    Rgb outline;         // the title's outline and the egg's line
    // Chooses a yellow glow and a ring of small stars in place of a white glow and twinkles; the
    // shell's colour is set separately.
    bool golden;
};

void drawEggAd(cairo_t* cr, const EggAdLook& look) {
    const double W = kScreenW, H = kScreenH;
    verticalGradient(cr, W, H, look.top, look.bottom);
    rays(cr, W / 2, 700, 900, 18, 0.2, 0.05);
    Rng rng = Rng::fromName(std::string("ad-egg-") + look.title);
    for (int k = 0; k < 26; ++k) {
        double x = rng.range(20, W - 20), y = rng.range(150, H - 40), sz = rng.range(6, 16);
        if (x > 540 && y < 170) continue;
        twinkle(cr, x, y, sz, 0.8);
    }

    adHeading(cr, look.title, look.line, hex(0xfff6d0), look.outline, look.outline);

    // The egg, glowing, with a zigzag crack and two eyes looking out of it.
    const double ex = W / 2, ey = 690, rx = 190, ry = 245;
    radialGlow(cr, ex, ey, 330, look.golden ? hex(0xffe07a) : kWhite, 0.6);
    ellipsePath(cr, ex, ey + ry + 6, rx * 0.9, 26);
    setColor(cr, kInk, 0.25);
    cairo_fill(cr);
    eggPath(cr, ex, ey, rx, ry);
    shadeFill(cr, look.shell, ex, ey, rx, ry, 0.55, 0.2);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The clip kept the egg's outline as the current path, and it must go before the spots and the
    // crack build paths of their own.
    cairo_new_path(cr);
    for (int k = 0; k < 7; ++k) {
        double sx = ex + rng.range(-rx * 0.8, rx * 0.8), sy = ey + rng.range(-ry * 0.2, ry * 0.85), sr = rng.range(16, 32);
        ellipsePath(cr, sx, sy, sr, sr * 0.8);
        setColor(cr, look.spots, 0.85);
        cairo_fill(cr);
    }
    // The dark gap of the crack across the egg's upper half.
    const double cy = ey - 40;
    cairo_move_to(cr, ex - rx - 10, cy);
    // The upper edge runs left to right and the lower edge back again, so the two form one closed
    // band. With cy at 650 the upper edge swings between 616 and 660 and the lower between 668 and
    // 708, so they do not cross. The ends reach the egg's sides, where the clip trims them.
    for (int k = 0; k <= 10; ++k) cairo_line_to(cr, ex - rx + k * rx * 0.2, cy + ((k % 2) ? -34 : 10));
    for (int k = 10; k >= 0; --k) cairo_line_to(cr, ex - rx + k * rx * 0.2, cy + 40 + ((k % 2) ? -22 : 18));
    cairo_close_path(cr);
    setColor(cr, hex(0x2a1838));
    cairo_fill(cr);
    for (int k = -1; k <= 1; k += 2) {
        double px = ex + k * 46, py = cy + 14;
        ellipsePath(cr, px, py, 22, 20);
        setColor(cr, kWhite);
        cairo_fill(cr);
        ellipsePath(cr, px + 4, py + 2, 11, 12);
        setColor(cr, kInk);
        cairo_fill(cr);
        ellipsePath(cr, px - 2, py - 5, 4, 4);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The path is built again because the fills inside the clip used it up. Stroking after the
    // clip is lifted shows the line's full width and covers the trimmed ends of the crack.
    eggPath(cr, ex, ey, rx, ry);
    setColor(cr, look.outline);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    ellipsePath(cr, ex - rx * 0.42, ey - ry * 0.5, 26, 44);
    setColor(cr, kWhite, 0.55);
    cairo_fill(cr);
    // Five stars at 1.26 radians apart go once around the egg, starting almost straight above it;
    // the plain look has four twinkles about a quarter turn apart. Both rings are wider and higher
    // than the egg's radii of 190 and 245.
    if (look.golden)
        for (int k = 0; k < 5; ++k) smallStar(cr, ex + std::cos(k * 1.26 - 1.6) * 270, ey + std::sin(k * 1.26 - 1.6) * 300, 22);
    else
        for (int k = 0; k < 4; ++k) twinkle(cr, ex + std::cos(k * 1.57 + 0.5) * 250, ey + std::sin(k * 1.57 + 0.5) * 290, 22);

    playPill(cr, 1036);
    adTag(cr, 24, 24, 92, 56);
}

// The titles and lines are written out again in the banners' table further down, so a change of
// wording has to be made in both places.
const EggAdLook kQuorviaLook{"Quorvia", "Tap the egg, meet a friend!", hex(0x5ad0ff), hex(0x2e7de0),
                             hex(0xfff4e0), hex(0x7ad27a), hex(0x1f3a7a), false};
const EggAdLook kQuorviaG2Look{"Quorvia G2", "100 new friends to hatch", hex(0x8a5cf0), hex(0x3e2190),
                               hex(0xffcf3f), hex(0xfff0a0), hex(0x2a1260), true};

// ---- the banners: an icon, the name and a line, and a play button ----

enum class BannerIcon { Egg, Jigsaw, Card };

struct BannerLook {
    const char* title;
    const char* line;
    Rgb top, bottom, ink;
    BannerIcon icon;
    Rgb shell;  // the egg's
};

void drawBanner(cairo_t* cr, const BannerLook& look) {
    const double W = kBannerW, H = kBannerH;
    verticalGradient(cr, W, H, look.top, look.bottom);
    Rng rng = Rng::fromName(std::string("ad-banner-") + look.title);
    for (int k = 0; k < 16; ++k) twinkle(cr, rng.range(90, W - 100), rng.range(10, H - 10), rng.range(3, 7), 0.55);
    cairo_rectangle(cr, 0, 0, W, 4);
    setColor(cr, hex(0xffd23a));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 4, W, 3);
    setColor(cr, kWhite, 0.25);
    cairo_fill(cr);

    adTag(cr, 14, H / 2 - 23, 68, 44);

    // The game's own sign, glowing: its egg, a jigsaw piece or a card with a star.
    const double ex = 142, ey = H / 2 + 2, rx = 31, ry = 41;
    radialGlow(cr, ex, ey, 62, hex(0xffe07a), 0.75);
    if (look.icon == BannerIcon::Jigsaw) {
        Seams one{};
        // Following the directions in Seams, this gives hollows at the top and bottom and knobs at
        // the left and right. The piece stays 60 pixels high within the banner's 112 and reaches
        // about 19 further out on either side.
        one.across[0][0] = 1, one.across[1][0] = -1, one.down[0][0] = -1, one.down[0][1] = 1;
        cairo_save(cr);
        cairo_translate(cr, ex - 30, ey - 30);
        piecePath(cr, one, 0, 0, 60);
        shadeFill(cr, hex(0x4fd0c0), 30, 30, 40, 40, 0.5, 0.2);
        setColor(cr, hex(0x1f4a5a));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else if (look.icon == BannerIcon::Card) {
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_rotate(cr, -0.12);
        // Reuses the full-size card: 172 by 222 becomes about 69 by 89, outline and star included,
        // which fits the banner's height.
        cairo_scale(cr, 0.4, 0.4);
        cardFace(cr, 0.1);
        cairo_restore(cr);
    }
    if (look.icon == BannerIcon::Egg) {
    eggPath(cr, ex, ey, rx, ry);
    shadeFill(cr, look.shell, ex, ey, rx, ry, 0.6, 0.2);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, ex - rx * 1.2, ey + 6);
    for (int k = 0; k <= 8; ++k) cairo_line_to(cr, ex - rx * 1.2 + k * rx * 0.3, ey + 6 + ((k % 2) ? -5 : 5));
    for (int k = 8; k >= 0; --k) cairo_line_to(cr, ex - rx * 1.2 + k * rx * 0.3, ey + 16 + ((k % 2) ? -5 : 5));
    cairo_close_path(cr);
    setColor(cr, hex(0xfff0a0));
    cairo_fill(cr);
    cairo_restore(cr);
    setColor(cr, hex(0x8a5a08));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipsePath(cr, ex - 11, ey - 17, 7, 10);
    setColor(cr, kWhite, 0.8);
    cairo_fill(cr);
    }
    twinkle(cr, ex + 30, ey - 34, 9);
    twinkle(cr, ex - 34, ey + 24, 6);

    // The words, in two lines between the egg and the play button.
    const double tx = 188, tw = W - 100 - tx;
    TextStyle name;
    name.size = 44;
    name.fill = hex(0xfff6d0);
    name.outline = look.ink;
    name.outlineWidth = 5;
    name.embolden = 1;
    name.size = fitTextSize(cr, look.title, name, tw, 60);
    drawTextCentredOnCaps(cr, look.title, name, tx + tw / 2, 37);
    TextStyle line;
    line.size = 30;
    line.outline = look.ink;
    line.outlineWidth = 4;
    line.size = fitTextSize(cr, look.line, line, tw, 44);
    drawTextCentredOnCaps(cr, look.line, line, tx + tw / 2, 80);

    // A round play button at the right end.
    const double bx = W - 52, by = H / 2, br = 36;
    ellipsePath(cr, bx, by + 4, br, br);
    setColor(cr, kInk, 0.35);
    cairo_fill(cr);
    ellipsePath(cr, bx, by, br, br);
    shadeFill(cr, hex(0x4cd16a), bx, by, br, br, 0.4, 0.2);
    setColor(cr, hex(0x1f5a2a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, bx - 10, by - 15);
    cairo_line_to(cr, bx + 16, by);
    cairo_line_to(cr, bx - 10, by + 15);
    cairo_close_path(cr);
    setColor(cr, hex(0x1f5a2a));
    cairo_set_line_width(cr, 6);
    // The line is stroked first and the white laid over it, so the inner half of the 6 pixel line
    // is hidden and a rim of about 3 remains outside the triangle.
    cairo_stroke_preserve(cr);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

// ---- close button and countdown ----

void darkDisc(cairo_t* cr) {
    // On the 96 pixel badge the disc has radius 45. The ring's line runs at radius 43 and is 4
    // wide, so its outer edge meets the edge of the disc, with 3 pixels to spare around it.
    const double c = kBadge / 2.0;
    ellipsePath(cr, c, c, c - 3, c - 3);
    setColor(cr, hex(0x140e20), 0.68);
    cairo_fill(cr);
    ellipsePath(cr, c, c, c - 5, c - 5);
    setColor(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawClose(cairo_t* cr) {
    darkDisc(cr);
    const double c = kBadge / 2.0;
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        // The same bar is drawn twice, at 45 and at 135 degrees, about the middle of the badge.
        // The state is restored in between, so the second turn does not add to the first.
        cairo_rotate(cr, M_PI / 4 + k * M_PI / 2);
        roundRectPath(cr, -22, -4.5, 44, 9, 4.5);
        setColor(cr, kWhite);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void drawCountdown(cairo_t* cr, int n) {
    darkDisc(cr);
    TextStyle st;
    st.size = 56;
    st.outlineWidth = 0;
    st.shadow = false;
    st.embolden = 2;
    drawTextCentred(cr, std::to_string(n), st, kBadge / 2.0, kBadge / 2.0);
}


}  // namespace

void addAdJobs(std::vector<Job>& jobs, Output& out) {
    // The house ads, one set for each of the studio's games (a game shows only its siblings').
    const std::string house = "Sprites/Ads/House/";
    addPicture(jobs, out, house + "quorvia/FullScreen", kScreenW, kScreenH, [](cairo_t* cr) { drawEggAd(cr, kQuorviaLook); });
    addPicture(jobs, out, house + "quorvia-g2/FullScreen", kScreenW, kScreenH, [](cairo_t* cr) { drawEggAd(cr, kQuorviaG2Look); });
    addPicture(jobs, out, house + "vexlo/FullScreen", kScreenW, kScreenH, [](cairo_t* cr) { drawVexloAd(cr); });
    addPicture(jobs, out, house + "drumlet/FullScreen", kScreenW, kScreenH, [](cairo_t* cr) { drawDrumletAd(cr); });
    const BannerLook banners[] = {
        {"Quorvia", "Tap the egg, meet a friend!", hex(0x3aa8f0), hex(0x1f5ab8), hex(0x12306a), BannerIcon::Egg, hex(0xfff4e0)},
        {"Quorvia G2", "100 new friends to hatch", hex(0x7446e0), hex(0x3e2190), hex(0x2a1260), BannerIcon::Egg, hex(0xffcf3f)},
        {"Vexlo", "Scramble. Stop. Win!", hex(0x6a4cf0), hex(0x22a8b8), hex(0x1f3a5a), BannerIcon::Jigsaw, {}},
        {"Drumlet", "Find the three!", hex(0xff7ab0), hex(0x8a4cf0), hex(0x5a1f4a), BannerIcon::Card, {}},
    };
    // Matched to the banners by position, so the two lists must keep the same order and length, as
    // must the count in the loop.
    const char* const names[] = {"quorvia", "quorvia-g2", "vexlo", "drumlet"};
    for (int i = 0; i < 4; ++i) {
        // The drawing captures a copy of the look, as the table is gone once this function returns
        // while the list of jobs belongs to the caller. The texts inside are literals, so copying
        // their pointers is enough.
        const BannerLook look = banners[i];
        addPicture(jobs, out, house + names[i] + "/Banner", kBannerW, kBannerH, [look](cairo_t* cr) { drawBanner(cr, look); });
    }
    // The mark on the studio's own game buttons under the family-app rules.
    addPicture(jobs, out, "Sprites/Ads/Mark", 92, 56, [](cairo_t* cr) { adTag(cr, 0, 0, 92, 50); });
    addPicture(jobs, out, "Sprites/Ads/Close", kBadge, kBadge, [](cairo_t* cr) { drawClose(cr); });
    // The number is captured by value, so each of the five pictures keeps its own digit after the
    // loop has moved on.
    for (int n = 1; n <= 5; ++n)
        addPicture(jobs, out, "Sprites/Ads/Countdown" + std::to_string(n), kBadge, kBadge, [n](cairo_t* cr) { drawCountdown(cr, n); });
}

}  // namespace ag
