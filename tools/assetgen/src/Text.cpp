/*
 * Turns a style and a string into a Pango layout and paints it as a cairo path, so shadow, outline
 * and fill share one set of letter shapes. The measuring, fitting and drawing functions get their
 * layouts from makeLayout, so a size found by fitting holds when the caller draws with the same
 * style and, for wrapped text, the returned wrap width. The fitting functions change only their
 * own copy of the style. Extents come in Pango units, PANGO_SCALE to a pixel, except where the
 * pixel variant is called, hence the divisions.
 */
#include "Text.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace ag {

namespace {

// wrapWidth > 0 breaks the text at words into lines of at most that many pixels, each centred.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style, double wrapWidth = 0) {
    // The caller owns the returned layout and must g_object_unref it.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Fixed font options: the same pixels whatever the desktop's font settings are.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // The options were changed on the context after the layout was made from it; without this call
    // the layout could keep state worked out from the old ones.
    pango_layout_context_changed(layout);

    PangoFontDescription* desc = pango_font_description_from_string(style.font.c_str());
    // An absolute size is in pixels, not points, so the screen's dots per inch have no effect.
    pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (style.letterSpacing != 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        // The attribute has no range set, so it covers the whole text. The list takes ownership of
        // it, and the layout holds its own reference to the list.
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(style.letterSpacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    if (wrapWidth > 0) {
        // Words are never split: one wider than the wrap width sticks out, which is why
        // fitWrappedText checks the ink width too.
        pango_layout_set_width(layout, int(wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        pango_layout_set_line_spacing(layout, float(style.lineSpacing));
    }
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

}  // namespace

// Outline and shadow are not counted; callers add them, as fitTextSize does.
TextExtent measureText(cairo_t* cr, const std::string& text, const TextStyle& style) {
    PangoLayout* layout = makeLayout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    return {double(ink.width), double(ink.height)};
}

namespace {

// Paints the layout with its top-left at (x, y): shadow, outline, then the filled letters.
void paintLayout(cairo_t* cr, PangoLayout* layout, const TextStyle& style, double x, double y) {
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadow) {
        cairo_move_to(cr, x, y + style.outlineWidth * 0.55);
        pango_cairo_layout_path(cr, layout);
        cairo_set_source_rgba(cr, 0.08, 0.04, 0.14, 0.35);
        // A stroke straddles the contour, so only half shows outside the letter: an outline of 8
        // needs a width of 16. The embolden term makes up for the part that the bolder letters
        // cover later.
        cairo_set_line_width(cr, style.outlineWidth * 2 + style.embolden);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    // The shadow's fill used up the path, so it is built again at the unshifted position.
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    if (style.outlineWidth > 0) {
        cairo_set_source_rgb(cr, style.outline.r, style.outline.g, style.outline.b);
        cairo_set_line_width(cr, style.outlineWidth * 2 + style.embolden);
        cairo_stroke_preserve(cr);
    }
    // Fill with a gentle top-to-bottom sheen so the letters look soft rather than flat.
    double top = y + ink.y / double(PANGO_SCALE), bottom = top + ink.height / double(PANGO_SCALE);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    // Without sheen the three stops are equal and the fill is flat.
    Rgb hi = style.sheen ? lighten(style.fill, 0.25) : style.fill, lo = style.sheen ? darken(style.fill, 0.1) : style.fill;
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, style.fill.r, style.fill.g, style.fill.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    if (style.embolden > 0) {
        cairo_set_line_width(cr, style.embolden);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

}  // namespace

void drawTextCentred(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy) {
    PangoLayout* layout = makeLayout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // The ink rarely starts at the layout's origin, so its offset is taken off too: ink from 2 to
    // 102 px and cx 150 give x = 98.
    paintLayout(cr, layout, style, cx - (ink.x + ink.width / 2.0) / PANGO_SCALE,
                cy - (ink.y + ink.height / 2.0) / PANGO_SCALE);
    g_object_unref(layout);
}

// Places the baseline half a capital's height below cy, whatever letters the text has. With
// capitals 20 px high, a baseline 30 px down the layout and cy 50, the layout starts at y 30 and
// capitals fill 40 to 60.
void drawTextCentredOnCaps(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy) {
    PangoLayout* caps = makeLayout(cr, "H", style);
    PangoRectangle capInk, capLogical;
    pango_layout_get_extents(caps, &capInk, &capLogical);
    g_object_unref(caps);
    PangoLayout* layout = makeLayout(cr, text, style);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    double capHeight = capInk.height / double(PANGO_SCALE);
    paintLayout(cr, layout, style, cx - (ink.x + ink.width / 2.0) / PANGO_SCALE, cy + capHeight / 2 - baseline);
    g_object_unref(layout);
}

// maxWidth must be larger than the margin, since makeLayout takes a width of zero or less as no
// wrapping.
WrappedFit fitWrappedText(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight) {
    const double margin = 2 * style.outlineWidth + style.embolden;
    WrappedFit fit;
    // Sixty steps of 3% end at about 16% of the starting size; if nothing fits by then, that size
    // is returned.
    for (int i = 0; i < 60; ++i) {
        PangoLayout* layout = makeLayout(cr, text, style, maxWidth - margin);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        fit.lines = pango_layout_get_line_count(layout);
        g_object_unref(layout);
        if (ink.width + margin <= maxWidth && ink.height + margin <= maxHeight) break;
        style.size *= 0.97;
    }
    fit.size = style.size;
    // Even out the lines: the narrowest wrap width that still gives the same number of lines.
    double lo = (maxWidth - margin) * 0.4, hi = maxWidth - margin;
    // Bisection: hi keeps a width that gives no more than fit.lines lines, while lo moves up past
    // widths that give more.
    for (int i = 0; i < 14; ++i) {
        double mid = (lo + hi) / 2;
        PangoLayout* layout = makeLayout(cr, text, style, mid);
        int lines = pango_layout_get_line_count(layout);
        g_object_unref(layout);
        (lines > fit.lines ? lo : hi) = mid;
    }
    // Rounding up plus one pixel keeps a line from breaking anew at the edge; 283.2 becomes 285.
    fit.wrapWidth = std::ceil(hi) + 1;
    return fit;
}

void drawWrappedTextCentred(cairo_t* cr, const std::string& text, const TextStyle& style, double wrapWidth, double cx,
                            double cy) {
    PangoLayout* layout = makeLayout(cr, text, style, wrapWidth);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // Lines are centred in the wrap width, so centre that box; the ink box gives the height.
    paintLayout(cr, layout, style, cx - wrapWidth / 2, cy - (ink.y + ink.height / 2.0) / PANGO_SCALE);
    g_object_unref(layout);
}

// Shrinks by 5% a step until width and height both fit with the outline, for 40 steps at most,
// which is about 13% of the starting size.
double fitTextSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight) {
    for (int i = 0; i < 40; ++i) {
        TextExtent e = measureText(cr, text, style);
        if (e.width + 2 * style.outlineWidth <= maxWidth && e.height + 2 * style.outlineWidth <= maxHeight) break;
        style.size *= 0.95;
    }
    return style.size;
}

}  // namespace ag
