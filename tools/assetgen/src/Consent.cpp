// The menu's consent panel, asked on the first start: a soft card with a little egg peeking
// out of its shell on a sunny badge over the card's top edge, the question and the two answers
// as wrapped dark text, and the Yes, No and OK pills.
#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"
#include "Text.h"

namespace ag {

namespace {

const Rgb kInk = hex(0x2e1d45);
const Rgb kWhite{1, 1, 1};

// The panel picture is taller than the card so that the badge can stand over its top edge;
// both share the centre (the pivot). 100 px a unit: the card is 6.4 x 7.5 units.
constexpr int kPanelW = 680, kPanelH = 960;
constexpr double kCardW = 640, kCardH = 750;
constexpr double kCardX = (kPanelW - kCardW) / 2, kCardY = (kPanelH - kCardH) / 2;
// 160 px a unit: the text 5.6 x 3 units, the pills 2.3 x 1 unit.
constexpr int kTextW = 896, kTextH = 480;
constexpr int kPillW = 368, kPillH = 160;

const Rgb kCardRim = hex(0x6a2a8a);

// ---- the badge: a mint egg with its cap lifted and a pink little face peeking out ----

void zigzagAcross(cairo_t* cr, double x0, double x1, double y, double amp, int teeth) {
    for (int k = 0; k <= teeth * 2; ++k) cairo_line_to(cr, x0 + (x1 - x0) * k / (teeth * 2.0), y + ((k % 2) ? -amp : amp));
}

// The part of the egg below (lower = true) or above the zigzag line at y.
void shellClip(cairo_t* cr, double cx, double y, double rx, double amp, bool lower, double extent) {
    cairo_move_to(cr, cx - rx * 1.3, lower ? y + extent : y - extent);
    cairo_line_to(cr, cx - rx * 1.3, y);
    zigzagAcross(cr, cx - rx * 1.1, cx + rx * 1.1, y, amp, 5);
    cairo_line_to(cr, cx + rx * 1.3, y);
    cairo_line_to(cr, cx + rx * 1.3, lower ? y + extent : y - extent);
    cairo_close_path(cr);
    cairo_clip(cr);
}

void shellSpots(cairo_t* cr, double cx, double cy, double rx, double ry) {
    const double spots[][3] = {{-0.45, 0.35, 0.16}, {0.4, 0.55, 0.13}, {0.05, 0.75, 0.1},
                               {0.5, -0.45, 0.12}, {-0.35, -0.55, 0.1}, {-0.05, -0.8, 0.08}};
    for (const auto& s : spots) {
        ellipsePath(cr, cx + s[0] * rx, cy + s[1] * ry, s[2] * rx * 1.1, s[2] * rx);
        setColor(cr, kWhite, 0.8);
        cairo_fill(cr);
    }
}

void drawPeekingEgg(cairo_t* cr, double bx, double by) {
    // Sunny badge with a soft ring of rays.
    const double R = 96;
    ellipsePath(cr, bx, by + 7, R, R);
    setColor(cr, kInk, 0.28);
    cairo_fill(cr);
    ellipsePath(cr, bx, by, R, R);
    shadeFill(cr, hex(0xffd85a), bx, by, R, R, 0.55, 0.12);
    setColor(cr, kCardRim);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_save(cr);
    ellipsePath(cr, bx, by, R - 4, R - 4);
    cairo_clip(cr);
    for (int i = 0; i < 12; ++i) {
        double a = 2 * M_PI * i / 12 + 0.13, w = 0.12;
        cairo_move_to(cr, bx, by);
        cairo_arc(cr, bx, by, R, a - w, a + w);
        cairo_close_path(cr);
    }
    setColor(cr, hex(0xfff6c0), 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    ellipsePath(cr, bx, by, R - 11, R - 11);
    setColor(cr, kWhite, 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);

    const Rgb shell = hex(0xbdf0c4), shellInk = hex(0x2f6b45), body = hex(0xffa8c8), bodyInk = hex(0x86304f);
    const double ex = bx, ey = by + 30, rx = 47, ry = 56;
    const double crackY = ey - 10, amp = 7;
    ellipsePath(cr, ex, ey + ry * 0.98, rx * 0.8, 6);
    setColor(cr, hex(0x8a5a10), 0.25);
    cairo_fill(cr);

    // The little one inside: its head rises out of the lower shell.
    const double hx = ex, hy = crackY - 13, hr = 38;
    ellipsePath(cr, hx, hy, hr * 1.06, hr);
    shadeFill(cr, body, hx, hy, hr, hr, 0.45, 0.18);
    setColor(cr, bodyInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int k = -1; k <= 1; k += 2) {
        const double px = hx + k * 15, py = hy - 9;
        ellipsePath(cr, px, py, 7.5, 10);
        setColor(cr, kInk);
        cairo_fill(cr);
        ellipsePath(cr, px - 2.2, py - 3.5, 3, 3.4);
        setColor(cr, kWhite);
        cairo_fill(cr);
        ellipsePath(cr, hx + k * 27, hy + 4, 7, 4.5);
        setColor(cr, hex(0xff5f8f), 0.55);
        cairo_fill(cr);
    }
    cairo_arc_negative(cr, hx, hy - 3, 6.5, M_PI * 0.85, M_PI * 0.15);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);

    // The lower shell over the body, cut by the zigzag.
    auto shellPart = [&](bool lower) {
        cairo_save(cr);
        shellClip(cr, ex, crackY, rx, amp, lower, ry * 2);
        eggPath(cr, ex, ey, rx, ry);
        shadeFill(cr, shell, ex, ey, rx, ry, 0.5, 0.18);
        cairo_save(cr);
        cairo_clip(cr);
        shellSpots(cr, ex, ey, rx, ry);
        cairo_restore(cr);
        eggPath(cr, ex, ey, rx, ry);
        setColor(cr, shellInk);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The crack's rim along the zigzag.
        cairo_save(cr);
        eggPath(cr, ex, ey, rx + 2.5, ry + 2.5);
        cairo_clip(cr);
        cairo_move_to(cr, ex - rx * 1.1, crackY);
        zigzagAcross(cr, ex - rx * 1.1, ex + rx * 1.1, crackY, amp, 5);
        setColor(cr, shellInk);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    shellPart(true);

    // Two little hands on the rim.
    for (int k = -1; k <= 1; k += 2) {
        ellipsePath(cr, ex + k * 25, crackY + 4, 9.5, 7.5);
        shadeFill(cr, body, ex + k * 25, crackY + 4, 9.5, 7.5, 0.4, 0.1);
        setColor(cr, bodyInk);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }

    // The cap, lifted and worn like a tipped hat.
    cairo_save(cr);
    cairo_translate(cr, ex + 8, crackY - 38);
    cairo_rotate(cr, 0.36);
    cairo_translate(cr, -ex, -crackY);
    shellPart(false);
    cairo_restore(cr);

    // A heart and twinkles around it.
    heartPath(cr, bx + 62, by - 40, 17);
    shadeFill(cr, hex(0xff6f9a), bx + 62, by - 44, 16, 16, 0.45, 0.15);
    setColor(cr, hex(0x86304f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const double tw[][3] = {{-70, -36, 12}, {-52, -66, 7}, {72, 10, 8}};
    for (const auto& t : tw) {
        starPath(cr, bx + t[0], by + t[1], t[2], t[2] * 0.25, 4, 0, 0.1);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
}

void drawConsentPanel(cairo_t* cr) {
    const double x = kCardX, y = kCardY, w = kCardW, h = kCardH, r = 64;
    roundRectPath(cr, x, y + 12, w, h, r);
    setColor(cr, kInk, 0.3);
    cairo_fill(cr);
    roundRectPath(cr, x, y, w, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.985, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.9, 0.84);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kCardRim);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    roundRectPath(cr, x + 22, y + 22, w - 44, h - 44, r - 20);
    setColor(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 5);
    double dash[] = {18, 14};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);

    // A soft shelf for the answer buttons (centred 2.3 units below the card's centre).
    const double shelfY = kPanelH / 2.0 + 230;
    roundRectPath(cr, x + 44, shelfY - 70, w - 88, 150, 60);
    setColor(cr, hex(0xffd9c2), 0.7);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xf2b89a), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // Confetti stars and hearts along the sides, clear of the text and the buttons.
    Rng rng = Rng::fromName("consent-confetti");
    int placed = 0;
    for (int i = 0; i < 200 && placed < 14; ++i) {
        double px = rng.range(x + 34, x + w - 34), py = rng.range(y + 40, y + h - 40);
        bool side = px < x + 62 || px > x + w - 62;
        bool corner = py > y + h - 110 && (px < x + 110 || px > x + w - 110);
        double s = rng.range(9, 14), hue = rng.uniform();
        bool heart = rng.chance(0.3);
        if (!side && !corner) continue;
        if (std::abs(px - kPanelW / 2.0) < 130 && py < y + 120) continue;  // under the badge
        if (heart) heartPath(cr, px, py, s * 0.8);
        else starPath(cr, px, py, s, s * 0.42, 5, rng.range(0, 1), 0.3);
        setColor(cr, hsl(hue, 0.8, 0.68));
        cairo_fill(cr);
        ++placed;
    }

    drawPeekingEgg(cr, kPanelW / 2.0, kCardY + 2);
}

// ---- the texts ----

const char* const kQuestion =
    "May we use your data to pick the ads you see and to learn how the game is played? You can play either way.";
const char* const kAnswerYes = "Thank you! Ads may be picked for you, and the game's statistics help us make it better.";
const char* const kAnswerNo = "Got it! Ads will not be picked for you, and no statistics are collected.";

TextStyle consentTextStyle() {
    TextStyle st;
    st.size = 64;
    st.fill = hex(0x3a2258);
    st.outline = kWhite;
    st.outlineWidth = 4;
    st.embolden = 1.5;
    st.shadow = false;
    st.sheen = false;
    st.lineSpacing = 1.05;
    return st;
}

// All three texts share one size: the largest at which each fits the text box.
double consentTextSize(cairo_t* cr) {
    double size = 1e9;
    for (const char* t : {kQuestion, kAnswerYes, kAnswerNo})
        size = std::min(size, fitWrappedText(cr, t, consentTextStyle(), kTextW - 8, kTextH - 8).size);
    return size;
}

void drawConsentText(cairo_t* cr, const char* text) {
    TextStyle st = consentTextStyle();
    st.size = consentTextSize(cr);
    WrappedFit fit = fitWrappedText(cr, text, st, kTextW - 8, kTextH - 8);
    drawWrappedTextCentred(cr, text, st, fit.wrapWidth, kTextW / 2.0, kTextH / 2.0);
}

// ---- the answer pills ----

void drawAnswerPill(cairo_t* cr, const std::string& word, Rgb color) {
    const double m = 6;
    const double w = kPillW - 2 * m, h = kPillH - 2 * m - 10;
    glossyPill(cr, m, m, w, h, color);
    TextStyle st;
    st.size = 78;
    st.outline = darken(color, 0.6);
    st.outlineWidth = 7;
    st.embolden = 3;
    st.size = fitTextSize(cr, word, st, w - h * 0.8, h * 0.8);
    drawTextCentredOnCaps(cr, word, st, kPillW / 2.0, m + h / 2.0);
}


}  // namespace

void addConsentJobs(std::vector<Job>& jobs, Output& out) {
    // The notice when a link could not be handed to the browser or the mail program.
    addPicture(jobs, out, "Sprites/UI/LinkNotice", 600, 130, [](cairo_t* cr) {
        glossyPill(cr, 6, 6, 588, 108, hex(0x5b4a8a));
        TextStyle st;
        st.size = 40;
        st.outlineWidth = 5;
        st.sheen = false;
        st.size = fitTextSize(cr, "This link could not be opened", st, 520, 80);
        drawTextCentred(cr, "This link could not be opened", st, 300, 60);
    });
    addPicture(jobs, out, "Sprites/UI/PanelConsent", kPanelW, kPanelH, [](cairo_t* cr) { drawConsentPanel(cr); });
    addPicture(jobs, out, "Sprites/UI/TextGDPR", kTextW, kTextH, [](cairo_t* cr) { drawConsentText(cr, kQuestion); });
    addPicture(jobs, out, "Sprites/UI/TextGDPRYes", kTextW, kTextH, [](cairo_t* cr) { drawConsentText(cr, kAnswerYes); });
    addPicture(jobs, out, "Sprites/UI/TextGDPRNo", kTextW, kTextH, [](cairo_t* cr) { drawConsentText(cr, kAnswerNo); });
    addPicture(jobs, out, "Sprites/UI/ButtonYes", kPillW, kPillH, [](cairo_t* cr) { drawAnswerPill(cr, "Yes", hex(0x4cd16a)); });
    addPicture(jobs, out, "Sprites/UI/ButtonNo", kPillW, kPillH, [](cairo_t* cr) { drawAnswerPill(cr, "No", hex(0xf07a5c)); });
    addPicture(jobs, out, "Sprites/UI/ButtonOk", kPillW, kPillH, [](cairo_t* cr) { drawAnswerPill(cr, "OK", hex(0x4aa8ff)); });
}

}  // namespace ag
