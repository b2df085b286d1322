// Menu and stage furniture: round buttons with white icons, full-screen panels, the stage-end
// panel, stars, the coin, the golden stage's leaves, the light rays behind a revealed
// creature, the progress bar and the small particles.
#include <cmath>
#include <functional>
#include <map>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"
#include "Text.h"

namespace ag {

namespace {

// Dark ink for soft shadows and for the star's face; button and leaf outlines use a darkened form
// of their own colour instead.
const Rgb kInk = hex(0x2e1d45);
const Rgb kWhite{1, 1, 1};

// ---- icons, drawn in a 100 x 100 box centred on the origin ----

using Icon = std::function<void(cairo_t*)>;

// Like the other icon functions, this only adds to the current path and paints nothing: drawButton
// strokes and fills the result itself. The triangle runs from x -22 to 36, off centre on purpose
// of balance, because its centroid then lies at x -2.7, close to the origin.
void iconPlay(cairo_t* cr) {
    cairo_move_to(cr, -22, -34);
    cairo_line_to(cr, 36, 0);
    cairo_line_to(cr, -22, 34);
    cairo_close_path(cr);
}
void iconStop(cairo_t* cr) { roundRectPath(cr, -28, -28, 56, 56, 10); }
// The right half mirrors the left. The middle runs from y -24 to 34, so the spine that iconDetail
// draws from -22 to 30 stays inside the white shape.
void iconBook(cairo_t* cr) {
    cairo_move_to(cr, 0, -24);
    cairo_curve_to(cr, -14, -34, -30, -34, -40, -28);
    cairo_line_to(cr, -40, 30);
    cairo_curve_to(cr, -30, 24, -14, 24, 0, 34);
    cairo_curve_to(cr, 14, 24, 30, 24, 40, 30);
    cairo_line_to(cr, 40, -28);
    cairo_curve_to(cr, 30, -34, 14, -34, 0, -24);
    cairo_close_path(cr);
}
void iconTrophy(cairo_t* cr) {
    cairo_move_to(cr, -26, -34);
    cairo_line_to(cr, 26, -34);
    cairo_curve_to(cr, 26, -4, 16, 8, 6, 10);
    cairo_line_to(cr, 6, 20);
    cairo_line_to(cr, 18, 22);
    cairo_line_to(cr, 18, 34);
    cairo_line_to(cr, -18, 34);
    cairo_line_to(cr, -18, 22);
    cairo_line_to(cr, -6, 20);
    cairo_line_to(cr, -6, 10);
    cairo_curve_to(cr, -16, 8, -26, -4, -26, -34);
    cairo_close_path(cr);
    // handles
    cairo_new_sub_path(cr);
    // Each handle is half a ring: out along radius 10, back along radius 4 in the opposite
    // direction, then closed, which leaves a band 6 wide. The new sub-path before it matters,
    // since cairo_arc would otherwise draw a line from the cup to the start of the arc.
    cairo_arc(cr, -30, -18, 10, M_PI * 0.5, M_PI * 1.5);
    cairo_arc_negative(cr, -30, -18, 4, M_PI * 1.5, M_PI * 0.5);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The same half ring mirrored. Going negatively from 90 to -90 degrees passes through 0, so
    // this one bulges to the right.
    cairo_arc_negative(cr, 30, -18, 10, M_PI * 0.5, -M_PI * 0.5);
    cairo_arc(cr, 30, -18, 4, -M_PI * 0.5, M_PI * 0.5);
    cairo_close_path(cr);
}
void iconHome(cairo_t* cr) {
    cairo_move_to(cr, 0, -36);
    cairo_line_to(cr, 38, -2);
    cairo_line_to(cr, 28, -2);
    cairo_line_to(cr, 28, 32);
    // The doorway is a notch 16 wide. The 12-wide outline of drawButton reaches 6 into it from
    // both sides, so a strip of about 4 units keeps the button's colour; a narrower door would
    // close up.
    cairo_line_to(cr, 8, 32);
    cairo_line_to(cr, 8, 12);
    cairo_line_to(cr, -8, 12);
    cairo_line_to(cr, -8, 32);
    cairo_line_to(cr, -28, 32);
    cairo_line_to(cr, -28, -2);
    cairo_line_to(cr, -38, -2);
    cairo_close_path(cr);
}
void iconBack(cairo_t* cr) {  // a U-turn arrow pointing left
    cairo_move_to(cr, -36, -10);
    cairo_line_to(cr, -10, -34);
    cairo_line_to(cr, -10, -20);
    cairo_curve_to(cr, 24, -22, 38, 0, 34, 18);
    cairo_curve_to(cr, 30, 32, 16, 36, 4, 34);
    cairo_curve_to(cr, 18, 28, 22, 16, 18, 8);
    cairo_curve_to(cr, 14, 0, 4, -2, -10, 0);
    cairo_line_to(cr, -10, 14);
    cairo_close_path(cr);
}
void iconStar(cairo_t* cr) { starPath(cr, 0, 2, 40, 18, 5, 0, 0.25); }
void iconBubbleHeart(cairo_t* cr) {
    roundRectPath(cr, -38, -32, 76, 56, 20);
    cairo_move_to(cr, -18, 20);
    cairo_line_to(cr, -26, 38);
    cairo_line_to(cr, -2, 22);
    cairo_close_path(cr);
}
// Only the envelope's body; its flap is a line added by iconDetail under the name "mail".
void iconMail(cairo_t* cr) { roundRectPath(cr, -38, -26, 76, 52, 8); }
void iconShield(cairo_t* cr) {
    cairo_move_to(cr, 0, -38);
    cairo_curve_to(cr, 12, -30, 24, -28, 34, -28);
    cairo_curve_to(cr, 34, 6, 24, 26, 0, 38);
    cairo_curve_to(cr, -24, 26, -34, 6, -34, -28);
    cairo_curve_to(cr, -24, -28, -12, -30, 0, -38);
    cairo_close_path(cr);
}
// iconArrowLeft mirrors this path, so a change here alters both arrows.
void iconArrowRight(cairo_t* cr) {
    cairo_move_to(cr, -30, -12);
    cairo_line_to(cr, 2, -12);
    cairo_line_to(cr, 2, -32);
    cairo_line_to(cr, 36, 0);
    cairo_line_to(cr, 2, 32);
    cairo_line_to(cr, 2, 12);
    cairo_line_to(cr, -30, 12);
    cairo_close_path(cr);
}
void iconArrowLeft(cairo_t* cr) {
    // Cairo transforms points as they are added, and the path is not part of the saved state. The
    // mirrored arrow therefore survives the restore, while the -1 scale does not leak into the
    // stroke and the detail that follow.
    cairo_save(cr);
    cairo_scale(cr, -1, 1);
    iconArrowRight(cr);
    cairo_restore(cr);
}
void iconClose(cairo_t* cr) {
    // Two bars with fully rounded ends (radius 9 is half of 18), at 45 and 135 degrees. They
    // overlap in the middle, which the winding fill rule in drawButton keeps solid.
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_rotate(cr, M_PI / 4 + k * M_PI / 2);
        roundRectPath(cr, -34, -9, 68, 18, 9);
        cairo_restore(cr);
    }
}
void iconPuzzle(cairo_t* cr) {
    cairo_move_to(cr, -30, -30);
    cairo_line_to(cr, -8, -30);
    // The knob on top: from 144 degrees through 270, which is up because y points down, to 36
    // degrees. It starts near (-7.3, -28.7), and cairo_arc adds the short line from (-8, -30). The
    // right side does the same around (34, 0).
    cairo_arc(cr, 0, -34, 9, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, 30, -30);
    cairo_line_to(cr, 30, -8);
    cairo_arc(cr, 34, 0, 9, -M_PI * 0.7, M_PI * 0.7);
    cairo_line_to(cr, 30, 30);
    cairo_line_to(cr, -30, 30);
    cairo_line_to(cr, -30, 8);
    // The left side runs negatively from 126 to -126 degrees through 0, so the arc bulges into the
    // piece as far as x -17 and makes a socket instead of a knob.
    cairo_arc_negative(cr, -26, 0, 9, M_PI * 0.7, -M_PI * 0.7);
    cairo_close_path(cr);
}
void iconCards(cairo_t* cr) {
    // The two cards overlap and are filled as one shape, so no line parts them; the heart from
    // iconDetail marks the right one.
    cairo_save(cr);
    cairo_rotate(cr, -0.25);
    roundRectPath(cr, -34, -30, 40, 56, 8);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rotate(cr, 0.2);
    roundRectPath(cr, -6, -32, 40, 56, 8);
    cairo_restore(cr);
}
void iconEgg(cairo_t* cr) { ellipsePath(cr, 0, 2, 27, 35); }
void iconGamepad(cairo_t* cr) { roundRectPath(cr, -40, -20, 80, 44, 22); }
void iconHammer(cairo_t* cr) {
    // The handle starts at y -12 and the head ends at y -8, so they overlap by 4 and read as one
    // tool. The negative angle leans the head to the left.
    cairo_save(cr);
    cairo_rotate(cr, -0.7);
    roundRectPath(cr, -6, -12, 12, 52, 6);
    roundRectPath(cr, -26, -34, 52, 26, 8);
    cairo_restore(cr);
}

// Extra marks drawn over the white icon, in the button's colour.
void iconDetail(cairo_t* cr, const std::string& icon, Rgb color) {
    // Unlike the icon functions, this paints at once. It expects the icon's coordinates still in
    // force and an empty path, which drawButton's last fill provides. A name without a branch
    // below, such as "play", gets no mark.
    setColor(cr, darken(color, 0.15));
    if (icon == "mail") {
        cairo_move_to(cr, -32, -20);
        cairo_line_to(cr, 0, 6);
        cairo_line_to(cr, 32, -20);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    } else if (icon == "social") {
        heartPath(cr, 0, -4, 15);
        cairo_fill(cr);
    } else if (icon == "policy") {
        cairo_move_to(cr, -14, 0);
        cairo_line_to(cr, -3, 12);
        cairo_line_to(cr, 16, -12);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    } else if (icon == "book") {
        cairo_move_to(cr, 0, -22);
        cairo_line_to(cr, 0, 30);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else if (icon == "gamepad") {
        // The two bars of the direction pad cross at (-19, 0) and go into a single fill; under the
        // winding rule the shared square stays filled.
        cairo_rectangle(cr, -28, -3, 18, 6);
        cairo_rectangle(cr, -22, -9, 6, 18);
        cairo_fill(cr);
        ellipsePath(cr, 16, -5, 5, 5);
        ellipsePath(cr, 26, 5, 5, 5);
        cairo_fill(cr);
    } else if (icon == "cards") {
        // The same 0.2 turn as the second card of iconCards, whose middle is x 14 in the turned
        // coordinates. Change the angle in both places or the heart slides off its card.
        cairo_save(cr);
        cairo_rotate(cr, 0.2);
        heartPath(cr, 14, -6, 10);
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (icon == "egg") {
        // A zigzag across the shell in six steps of 50 / 6: even points lie at y 6 and odd ones at
        // y -2, so k = 1 gives (-16.7, -2). The egg is about 26.8 wide to each side at y 6, so the
        // ends at 25 stay on it.
        cairo_move_to(cr, -25, 6);
        for (int k = 0; k <= 6; ++k) cairo_line_to(cr, -25 + k * 50 / 6.0, 6 + ((k % 2) ? -8 : 0));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
}

// Built on the first call and shared afterwards. The keys are also what iconDetail compares with,
// so renaming one here without the other loses the mark: "social" is the speech bubble and
// "policy" the shield.
const std::map<std::string, Icon>& icons() {
    static const std::map<std::string, Icon> m = {
        {"play", iconPlay},       {"stop", iconStop},       {"book", iconBook},     {"trophy", iconTrophy},
        {"home", iconHome},       {"back", iconBack},       {"star", iconStar},     {"social", iconBubbleHeart},
        {"mail", iconMail},       {"policy", iconShield},   {"left", iconArrowLeft}, {"right", iconArrowRight},
        {"close", iconClose},     {"puzzle", iconPuzzle},   {"cards", iconCards},   {"egg", iconEgg},
        {"gamepad", iconGamepad}, {"hammer", iconHammer},
    };
    return m;
}

struct Button {
    // The resource names the picture handed to addPicture; the icon must be a key of icons(),
    // because drawButton looks it up with at(), which throws for an unknown name.
    std::string resource, icon;
    Rgb color;
    // Side of the square picture in pixels; drawButton derives the icon's scale and the line
    // widths from it.
    int size;
};

// The list has to be a static returned by reference: addUiJobs captures references to its
// elements, and they stay valid because the vector is not changed after it is built.
const std::vector<Button>& buttons() {
    static const std::vector<Button> v = {
        {"Sprites/UI/ButtonPlay", "play", hex(0x4cd16a), 192},
        {"Sprites/UI/ButtonStop", "stop", hex(0xff6b6b), 192},
        {"Sprites/UI/ButtonCollection", "book", hex(0x4aa8ff), 192},
        {"Sprites/UI/ButtonTrophies", "trophy", hex(0xffb638), 192},
        {"Sprites/UI/ButtonHome", "home", hex(0x3cc6b8), 192},
        {"Sprites/UI/ButtonBack", "back", hex(0x9a6bff), 192},
        {"Sprites/UI/ButtonVote", "star", hex(0xffd23a), 192},
        {"Sprites/UI/ButtonSocial", "social", hex(0xff7eb6), 192},
        {"Sprites/UI/ButtonMail", "mail", hex(0x5ec8ff), 192},
        {"Sprites/UI/ButtonPolicy", "policy", hex(0x8aa0c8), 192},
        {"Sprites/UI/ButtonLeft", "left", hex(0xff9a3c), 192},
        {"Sprites/UI/ButtonRight", "right", hex(0xff9a3c), 192},
        {"Sprites/UI/ButtonClose", "close", hex(0xff5a5a), 128},
        {"Sprites/UI/ButtonJigsawPuzzle", "puzzle", hex(0x38c98a), 192},
        {"Sprites/UI/ButtonCards", "cards", hex(0xff7a8a), 192},
        {"Sprites/UI/ButtonOtherGames", "gamepad", hex(0x7a7aff), 192},
        {"Sprites/UI/ButtonOtherGames1", "egg", hex(0xffb638), 192},
        {"Sprites/UI/ButtonOtherGames2", "puzzle", hex(0x38c98a), 192},
        {"Sprites/UI/ButtonOtherGames3", "cards", hex(0xff7a8a), 192},
        {"Sprites/UI/ButtonOtherGames4", "gamepad", hex(0x7a7aff), 192},
        {"Sprites/UI/ButtonTools", "hammer", hex(0xc98a4a), 192},
        // The sibling buttons of the menu show the game they open: the egg game for the
        // puzzle and card editions, the card game for the egg and puzzle editions.
        {"Sprites/UI/ButtonEggGame", "egg", hex(0xffb638), 192},
        {"Sprites/UI/SiblingCards1", "cards", hex(0xff7a8a), 192},
        {"Sprites/UI/SiblingCards2", "cards", hex(0xff9a5a), 192},
        {"Sprites/UI/SiblingCards3", "cards", hex(0xc77aff), 192},
        {"Sprites/UI/SiblingCards4", "cards", hex(0xff5f8f), 192},
        {"Sprites/UI/SiblingEggs1", "egg", hex(0xffb638), 192},
        {"Sprites/UI/SiblingEggs2", "egg", hex(0x6fd39a), 192},
        {"Sprites/UI/SiblingEggs3", "egg", hex(0x6fb2ff), 192},
        {"Sprites/UI/SiblingEggs4", "egg", hex(0xff8fb0), 192},
    };
    return v;
}

void drawButton(cairo_t* cr, const Button& b) {
    // The 10 pixel margin does not scale with the size. At 192 the radius is 86, and the shadow,
    // shifted down by 6.7, ends at about 188.7, still inside the picture.
    const double s = b.size, c = s / 2, r = s / 2 - 10;
    const double lw = s * 0.04;
    ellipsePath(cr, c, c + s * 0.035, r, r);
    setColor(cr, kInk, 0.3);
    cairo_fill(cr);
    ellipsePath(cr, c, c, r, r);
    // The gradient spans exactly the disc, lighter at the top, with the plain button colour
    // halfway down.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, c - r, 0, c + r);
    Rgb hi = lighten(b.color, 0.35), lo = darken(b.color, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, b.color.r, b.color.g, b.color.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    // The context keeps its own reference to the pattern, so it can be released below. The fill
    // preserves the path because the dark rim is stroked along the same circle.
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, darken(b.color, 0.55));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // inner white rim and gloss
    ellipsePath(cr, c, c, r - lw * 1.3, r - lw * 1.3);
    // At size 192 this ring covers radii of about 73.7 to 78.3, while the dark rim ends inwards at
    // 82.2, so a thin band of the gradient shows between them.
    setColor(cr, kWhite, 0.55);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
    cairo_save(cr);
    ellipsePath(cr, c, c - r * 0.45, r * 0.68, r * 0.36);
    // The gloss fades out at c - 0.1r, just above the lower edge of its ellipse at c - 0.09r, so
    // it ends without a visible border.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, c - r * 0.8, 0, c - r * 0.1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);

    cairo_save(cr);
    // Moves the origin to the disc's centre, a touch lower, so that the icons' 100-unit box
    // applies. The scale is 1.05 at size 192 and 0.7 at 128, and it also applies to the line
    // widths set below.
    cairo_translate(cr, c, c + s * 0.01);
    cairo_scale(cr, s / 192.0 * 1.05, s / 192.0 * 1.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    icons().at(b.icon)(cr);
    // Overlapping parts, such as the bars of the close icon, count as one solid area; the even-odd
    // rule would punch a hole where they cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, darken(b.color, 0.6));
    cairo_set_line_width(cr, 12);
    // The outline comes before the white fill, which then covers its inner half: of 12 units, 6
    // remain visible outside the shape, and outlines inside overlapping parts disappear.
    cairo_stroke_preserve(cr);
    setColor(cr, kWhite);
    cairo_fill(cr);
    // Must follow the white fill, which would hide the marks, and precede the restore, which drops
    // the icon's coordinates.
    iconDetail(cr, b.icon, b.color);
    cairo_restore(cr);
}

// ---- panels ----

// A rounded card with a soft drop shadow, a top-to-bottom gradient and a coloured rim: the
// body every panel shares.
void drawCard(cairo_t* cr, int w, int h, double m, double radius, double shadow, Rgb top, Rgb bottom, Rgb rim,
              double rimWidth) {
    // The margin m is taken off on both sides: a 620 x 760 picture with m 16 gets a 588 x 728 card
    // at (16, 16).
    shadowedCard(cr, m, m, w - 2 * m, h - 2 * m, radius, shadow, top, bottom, rim, rimWidth);
}

void drawStagePanel(cairo_t* cr, int w, int h) {
    const double m = 16;
    drawCard(cr, w, h, m, 60, 10, Rgb{1.0, 0.97, 0.9}, Rgb{1.0, 0.84, 0.72}, hex(0x8a4a2a), 10);
    roundRectPath(cr, m + 22, m + 22, w - 2 * m - 44, h - 2 * m - 44, 42);
    setColor(cr, hex(0xffffff), 0.8);
    cairo_set_line_width(cr, 5);
    // 18 pixels drawn, 14 left open. The dash is part of the context's state, so it is cleared
    // after the stroke; otherwise later outlines on this context would be dashed too.
    double dash[] = {18, 14};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Confetti dots in the corners.
    Rng rng = Rng::fromName("panel-confetti");
    // These are 26 attempts, not 26 stars, since those landing in the middle are dropped. A
    // dropped one uses up two random numbers and a drawn one more, so changing the limits also
    // rearranges the stars that come after.
    for (int i = 0; i < 26; ++i) {
        double x = rng.range(m + 40, w - m - 40), y = rng.range(m + 40, h - m - 40);
        // Keeps the panel's centre clear: at 620 x 760 nothing is placed with x between 111.6 and
        // 508.4 and y between 91.2 and 668.8 at once.
        if (x > w * 0.18 && x < w * 0.82 && y > h * 0.12 && y < h * 0.88) continue;
        starPath(cr, x, y, rng.range(7, 12), 4, 5, rng.range(0, 1), 0.3);
        setColor(cr, hsl(rng.uniform(), 0.8, 0.7));
        cairo_fill(cr);
    }
}

void drawToolsPanel(cairo_t* cr, int w, int h) {
    const double m = 14;
    drawCard(cr, w, h, m, 48, 8, Rgb{0.86, 0.95, 1.0}, Rgb{0.62, 0.8, 0.98}, hex(0x28507e), 9);
    // Slots for the tools: a 3 x 5 grid of soft wells.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            // At 600 x 820 a cell is (600 - 28 - 80) / 3 = 164 wide and (820 - 28 - 80) / 5 =
            // 142.4 high. The well inside it is 8 smaller on each side. The ToolMark picture is
            // sized after this cell, so a new panel size or margin needs a new mark size.
            double cw = (w - 2 * m - 80) / 3.0, ch = (h - 2 * m - 80) / 5.0;
            roundRectPath(cr, m + 40 + c * cw + 8, m + 40 + r * ch + 8, cw - 16, ch - 16, 22);
            setColor(cr, hex(0xffffff), 0.55);
            cairo_fill(cr);
        }
}

// The mark of the tool in hand: a golden frame with a warm glow, the size of one of the
// tool menu's cells (164 x 142 px), so that it rings a well.
void drawToolMark(cairo_t* cr, int w, int h) {
    // The 9-wide stroke is centred 6 from the edge and covers 1.5 to 10.5, so it is not cut off by
    // the picture and lies over the well's border, which starts 8 inside the cell.
    roundRectPath(cr, 6, 6, w - 12, h - 12, 26);
    setColor(cr, hex(0xffe27a), 0.45);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xf0a81e));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    roundRectPath(cr, 12, 12, w - 24, h - 24, 20);
    setColor(cr, hex(0xfff6c0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A collected medal's mark: a green disc with a white tick.
void drawCollected(cairo_t* cr, int s) {
    const double c = s / 2.0;
    // For s = 96 the shadow reaches down to y 92 and the white rim to 91, so only a sliver of
    // shadow shows below. These margins are fixed pixels, while the tick is in fractions of s.
    cairo_arc(cr, c, c + 2, c - 6, 0, 2 * M_PI);
    setColor(cr, hex(0x2e1d45), 0.3);
    cairo_fill(cr);
    cairo_arc(cr, c, c - 1, c - 7, 0, 2 * M_PI);
    setColor(cr, hex(0x49c25a));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, s * 0.28, s * 0.52);
    cairo_line_to(cr, s * 0.44, s * 0.68);
    cairo_line_to(cr, s * 0.73, s * 0.34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
}

// ---- small effects ----

void drawStar(cairo_t* cr, double s, Rgb color, bool face) {
    double c = s / 2;
    starPath(cr, c, c + s * 0.03, s * 0.44, s * 0.22, 5, 0, 0.35);
    Rgb lo = darken(color, 0.45);
    // The outline below is stroked along the star's path, so shadeFill has to leave that path in
    // place.
    shadeFill(cr, color, c, c, s * 0.4, s * 0.4, 0.5, 0.15);
    setColor(cr, lo);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    if (face) {
        // One eye on each side: k is -1, then 1.
        for (int k = -1; k <= 1; k += 2) {
            ellipsePath(cr, c + k * s * 0.08, c + s * 0.02, s * 0.03, s * 0.045);
            setColor(cr, kInk);
            cairo_fill(cr);
        }
        // With y pointing down, going negatively from 153 to 27 degrees passes through 90, the
        // bottom of the circle, which gives a smile. The same angles with cairo_arc would go the
        // long way round over the top.
        cairo_arc_negative(cr, c, c + s * 0.04, s * 0.06, M_PI * 0.85, M_PI * 0.15);
        setColor(cr, kInk);
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
    }
}

void drawCoin(cairo_t* cr, double s) {
    double c = s / 2, r = s * 0.44;
    // A darker disc 0.03 s lower shows under the face as the coin's thickness; at 128 that is 3.8
    // pixels.
    ellipsePath(cr, c, c + s * 0.03, r, r);
    setColor(cr, hex(0x8a5a08));
    cairo_fill(cr);
    ellipsePath(cr, c, c, r, r);
    shadeFill(cr, hex(0xffc928), c, c, r, r, 0.55, 0.2);
    setColor(cr, hex(0x8a5a08));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    ellipsePath(cr, c, c, r * 0.74, r * 0.74);
    setColor(cr, hex(0xd08a10));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    // An embossed star in the middle.
    starPath(cr, c, c + s * 0.015, r * 0.5, r * 0.24, 5, 0, 0.3);
    setColor(cr, hex(0xfff0a0));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xb8770c));
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
    // A slim four-pointed glint at the upper left, drawn last so that it lies over the ring and
    // the star.
    starPath(cr, c - r * 0.45, c - r * 0.45, s * 0.09, s * 0.025, 4, 0, 0.1);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

void drawLeaf(cairo_t* cr, double s, int kind) {
    Rgb colors[] = {hex(0x7fd35a), hex(0xffb13b), hex(0xffd84a)};
    // The kind is used as an index without a check and must be 0, 1 or 2; addUiJobs passes k - 1
    // for k from 1 to 3.
    Rgb col = colors[kind];
    cairo_save(cr);
    cairo_translate(cr, s / 2, s / 2);
    // The kinds differ in tilt as well as colour: -0.6, -0.1 and 0.4 radians. The outline is drawn
    // around the origin, so the leaf turns about the picture's centre.
    cairo_rotate(cr, -0.6 + kind * 0.5);
    cairo_move_to(cr, 0, s * 0.42);
    cairo_curve_to(cr, s * 0.38, s * 0.1, s * 0.3, -s * 0.3, 0, -s * 0.44);
    cairo_curve_to(cr, -s * 0.3, -s * 0.3, -s * 0.38, s * 0.1, 0, s * 0.42);
    cairo_close_path(cr);
    shadeFill(cr, col, 0, 0, s * 0.3, s * 0.4, 0.4, 0.2);
    setColor(cr, darken(col, 0.55));
    cairo_set_line_width(cr, s * 0.045);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, s * 0.42);
    cairo_line_to(cr, 0, -s * 0.3);
    // Three pairs of veins, each 0.15 s above the last and rising 0.12 s outwards: the first pair
    // goes from 0.15 s to 0.03 s, the third from -0.15 s to -0.27 s. They join the midrib's path
    // and are stroked together with it.
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 0, s * (0.15 - k * 0.15));
        cairo_line_to(cr, s * 0.14, s * (0.03 - k * 0.15));
        cairo_move_to(cr, 0, s * (0.15 - k * 0.15));
        cairo_line_to(cr, -s * 0.14, s * (0.03 - k * 0.15));
    }
    setColor(cr, darken(col, 0.35));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawRays(cairo_t* cr, double s, Rgb color, int count) {
    double c = s / 2;
    // The light fades to nothing at radius c, where the picture's sides are touched, so the rays
    // have no hard ends.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.6, color.r, color.g, color.b, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
    for (int i = 0; i < count; ++i) {
        // Here w is half a ray's angle, so a ray takes 55 percent of its share of the circle. With
        // 16 rays the share is 22.5 degrees: about 12.4 of light and 10.1 of gap.
        double a = 2 * M_PI * i / count, w = M_PI / count * 0.55;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, c, a - w, a + w);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The white glow goes on last, to cover the point where the wedges meet.
    radialGlow(cr, c, c, s * 0.3, kWhite, 0.8);
}

void drawBurst(cairo_t* cr, double s) {
    double c = s / 2;
    starPath(cr, c, c, s * 0.47, s * 0.3, 12, 0.1, 0.2);
    shadeFill(cr, hex(0xffe066), c, c, s * 0.4, s * 0.4, 0.6, 0.1);
    setColor(cr, hex(0xff8a3c));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    // The inner star has 10 points against the outer one's 12, so the two outlines do not simply
    // repeat each other.
    starPath(cr, c, c, s * 0.3, s * 0.2, 10, 0.3, 0.3);
    setColor(cr, hex(0xfffbe0));
    cairo_fill(cr);
}

void drawSparkle(cairo_t* cr, double s) {
    // The glow lies under the star and has the same reach, 0.45 s.
    radialGlow(cr, s / 2, s / 2, s * 0.45, hex(0xfff6b0), 0.6);
    starPath(cr, s / 2, s / 2, s * 0.45, s * 0.09, 4, 0, 0.1);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

void drawEggChip(cairo_t* cr, double s) {
    // An uneven five-cornered shard in fractions of s, with a line that is thick for its size:
    // 0.07 s is 2.2 pixels in the 32 pixel picture.
    cairo_move_to(cr, s * 0.2, s * 0.3);
    cairo_line_to(cr, s * 0.7, s * 0.15);
    cairo_line_to(cr, s * 0.85, s * 0.6);
    cairo_line_to(cr, s * 0.45, s * 0.85);
    cairo_line_to(cr, s * 0.15, s * 0.65);
    cairo_close_path(cr);
    setColor(cr, hex(0xfff6e6));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x6b5440));
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
}

void drawPuff(cairo_t* cr, double s) {
    // The inner radius is close to the outer one, 0.34 s against 0.45 s, which gives seven shallow
    // lobes instead of spikes.
    starPath(cr, s / 2, s / 2, s * 0.45, s * 0.34, 7, 0.2, 0.8);
    setColor(cr, kWhite, 0.9);
    cairo_fill(cr);
}

void drawProgressBack(cairo_t* cr, int w, int h) {
    // The radius is half the inner height, so the ends are full half circles. The 6-wide outline
    // goes 3 beyond the shape and fits in the margin of 4.
    roundRectPath(cr, 4, 4, w - 8, h - 8, (h - 8) / 2.0);
    setColor(cr, hex(0x3a2258), 0.55);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x2e1d45));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// The fill is white so that the bar's own colour (which reddens as the stages go by) shows,
// and made of horizontal bands only, because the game stretches it sideways up to ten times.
void drawProgressFill(cairo_t* cr, int w, int h) {
    // The gradient line is vertical, so the colour depends on y alone; at height 40 the pure white
    // band lies between y 4.8 and 14. The rectangle below fills the picture to its edges, as
    // rounded ends or an outline would be distorted by the stretching.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.85, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0.12, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.93, 0.93, 0.93);
    cairo_pattern_add_color_stop_rgb(p, 0.9, 0.8, 0.8, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.6, 0.6);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}


}  // namespace

// Hands each picture to addPicture as a name, a size and a drawing function. The panel and effect
// drawings get their size a second time inside the lambda, and the two must agree, or the drawing
// is cropped or leaves part of the picture empty.
void addUiJobs(std::vector<Job>& jobs, Output& out) {
    // The capture refers to the element inside the static list of buttons(), not to a loop copy,
    // so it stays valid after the loop. Writing the loop with a plain Button b would leave it
    // dangling.
    for (const Button& b : buttons()) addPicture(jobs, out, b.resource, b.size, b.size, [&b](cairo_t* cr) { drawButton(cr, b); });

    addPicture(jobs, out, "Sprites/UI/PanelBlack", 96, 160, [](cairo_t* cr) { cairo_set_source_rgb(cr, 0, 0, 0); cairo_paint(cr); });
    addPicture(jobs, out, "Sprites/UI/PanelWhite", 96, 160, [](cairo_t* cr) { cairo_set_source_rgb(cr, 1, 1, 1); cairo_paint(cr); });
    addPicture(jobs, out, "Sprites/UI/PanelStage", 620, 760, [](cairo_t* cr) { drawStagePanel(cr, 620, 760); });
    addPicture(jobs, out, "Sprites/UI/PanelTools", 600, 820, [](cairo_t* cr) { drawToolsPanel(cr, 600, 820); });
    addPicture(jobs, out, "Sprites/UI/ToolMark", 164, 142, [](cairo_t* cr) { drawToolMark(cr, 164, 142); });
    addPicture(jobs, out, "Sprites/UI/Collected", 96, 96, [](cairo_t* cr) { drawCollected(cr, 96); });
    addPicture(jobs, out, "Sprites/UI/ProgressBarBack", 420, 60, [](cairo_t* cr) { drawProgressBack(cr, 420, 60); });
    addPicture(jobs, out, "Sprites/UI/ProgressBarFill", 66, 40, [](cairo_t* cr) { drawProgressFill(cr, 66, 40); });
    addPicture(jobs, out, "Sprites/UI/ProgressBarEnd", 96, 96, [](cairo_t* cr) { drawStar(cr, 96, hex(0xffd23a), true); });

    addPicture(jobs, out, "Sprites/Effects/Star", 128, 128, [](cairo_t* cr) { drawStar(cr, 128, hex(0xffd23a), true); });
    addPicture(jobs, out, "Sprites/Effects/StarRed", 128, 128, [](cairo_t* cr) { drawStar(cr, 128, hex(0xff5a6e), true); });
    addPicture(jobs, out, "Sprites/Effects/StarSmall", 64, 64, [](cairo_t* cr) { drawStar(cr, 64, hex(0xfff08a), false); });
    addPicture(jobs, out, "Sprites/Effects/Sparkle", 64, 64, [](cairo_t* cr) { drawSparkle(cr, 64); });
    addPicture(jobs, out, "Sprites/Effects/LightRays", 512, 512, [](cairo_t* cr) { drawRays(cr, 512, hex(0xfff2a0), 16); });
    addPicture(jobs, out, "Sprites/Effects/LightRaysGolden", 512, 512, [](cairo_t* cr) { drawRays(cr, 512, hex(0xffc930), 20); });
    addPicture(jobs, out, "Sprites/Effects/Burst", 256, 256, [](cairo_t* cr) { drawBurst(cr, 256); });
    addPicture(jobs, out, "Sprites/Effects/EggChip", 32, 32, [](cairo_t* cr) { drawEggChip(cr, 32); });
    addPicture(jobs, out, "Sprites/Effects/Puff", 64, 64, [](cairo_t* cr) { drawPuff(cr, 64); });

    addPicture(jobs, out, "Sprites/Coins/Coin", 128, 128, [](cairo_t* cr) { drawCoin(cr, 128); });
    // The names count from 1 and the kinds from 0. The lambda copies k, because a reference to the
    // loop variable would be invalid once the loop is over.
    for (int k = 1; k <= 3; ++k)
        addPicture(jobs, out, "Sprites/Leaves/Folha" + std::to_string(k), 96, 96, [k](cairo_t* cr) { drawLeaf(cr, 96, k - 1); });
}

}  // namespace ag
