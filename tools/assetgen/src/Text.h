// Text drawn with Pango (Comfortaa Bold): outlined labels, name plates and digits.
#pragma once
#include <cairo.h>
#include <string>

#include "Color.h"

namespace ag {

struct TextStyle {
    std::string font = "Comfortaa Bold";
    double size = 48;  // pixels
    Rgb fill{1, 1, 1};
    Rgb outline{0.18, 0.12, 0.28};
    double outlineWidth = 8;
    double letterSpacing = 0;  // pixels
    bool shadow = true;
    double embolden = 0;  // extra weight, pixels: strokes the letters in their own colour
    bool sheen = true;       // a light-to-dark sheen over the letters (false: flat fill, for body text)
    double lineSpacing = 0;  // wrapped text: line height as a factor of the font's (0: the font's own)
};

struct TextExtent {
    double width = 0, height = 0;  // ink box
};

// Ink extents of the text at the style's size.
TextExtent measureText(cairo_t* cr, const std::string& text, const TextStyle& style);
// Draws the text with its ink box centred on (cx, cy).
void drawTextCentred(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy);
// Draws the text centred horizontally, with its capital letters centred on cy (so that names
// with and without descenders sit at the same height).
void drawTextCentredOnCaps(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy);
// Wrapped text: the largest size (<= style.size) at which the text, broken at words into
// centred lines, fits maxWidth x maxHeight (outline included), and the narrowest wrap width
// that keeps that many lines, so that the lines come out about the same length.
struct WrappedFit {
    double size = 0, wrapWidth = 0;
    int lines = 0;
};
WrappedFit fitWrappedText(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight);
// Draws the text broken into centred lines at wrapWidth, its block centred on (cx, cy).
void drawWrappedTextCentred(cairo_t* cr, const std::string& text, const TextStyle& style, double wrapWidth, double cx,
                            double cy);
// Largest size (<= style.size) at which the text's ink width fits maxWidth.
double fitTextSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight);

}  // namespace ag
