#include "Text.h"

#include <pango/pangocairo.h>

namespace ag {

namespace {

PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Fixed font options: the same pixels whatever the desktop's font settings are.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout);

    PangoFontDescription* desc = pango_font_description_from_string(style.font.c_str());
    pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (style.letterSpacing != 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(style.letterSpacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

}  // namespace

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
        cairo_set_line_width(cr, style.outlineWidth * 2 + style.embolden);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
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
    Rgb hi = lighten(style.fill, 0.25), lo = darken(style.fill, 0.1);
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
    paintLayout(cr, layout, style, cx - (ink.x + ink.width / 2.0) / PANGO_SCALE,
                cy - (ink.y + ink.height / 2.0) / PANGO_SCALE);
    g_object_unref(layout);
}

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

double fitTextSize(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight) {
    for (int i = 0; i < 40; ++i) {
        TextExtent e = measureText(cr, text, style);
        if (e.width + 2 * style.outlineWidth <= maxWidth && e.height + 2 * style.outlineWidth <= maxHeight) break;
        style.size *= 0.95;
    }
    return style.size;
}

}  // namespace ag
