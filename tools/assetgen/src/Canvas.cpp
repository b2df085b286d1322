/*
 * Draws vector art into an in-memory ARGB image through cairo and hands the finished pixels to
 * Output, whole or cut into a grid. Canvas owns the surface and its context for its lifetime; the
 * free functions work on a context passed in. The path functions only add outlines to the current
 * path, and the painting functions fill or stroke it. State therefore travels in the context:
 * whether a painter keeps or clears the path decides what the next call draws, and colour, line
 * width and gradient stay set afterwards.
 */
#include "Canvas.h"

#include <cmath>

#include "Output.h"

namespace ag {

// cr_ is created from surface_, so the class must declare surface_ before cr_, since members
// initialise in declaration order.
Canvas::Canvas(int w, int h)
    : w_(w), h_(h), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The SOURCE operator replaces pixels, alpha included, instead of blending, so an alpha of 0 wipes
// the canvas to transparent. The save and restore keep that operator and colour from leaking into
// later drawing.
void Canvas::fill(Rgb c, double a) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, a);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::save(Output& out, const std::string& resource) const {
    // Flushing completes pending drawing before the pixels are read outside cairo.
    cairo_surface_flush(surface_);
    out.writePng(resource, surface_);
}

// Cells are numbered from 1, row by row: with 4 columns, the first cell of the second row gets
// "_05". Both cols and rows must be nonzero.
void Canvas::saveSlices(Output& out, const std::string& base, int cols, int rows) const {
    cairo_surface_flush(surface_);
    // Integer division drops any remainder: a width of 100 in 3 columns gives cells of 33, and the
    // last pixel column is not saved.
    const int sw = w_ / cols, sh = h_ / rows;
    int index = 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c, ++index) {
            cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
            cairo_t* pc = cairo_create(part);
            // Shifting the source by minus the cell's corner puts that cell at the part's origin;
            // the part's own size crops the rest.
            cairo_set_source_surface(pc, surface_, -c * sw, -r * sh);
            cairo_set_operator(pc, CAIRO_OPERATOR_SOURCE);
            cairo_paint(pc);
            cairo_destroy(pc);
            cairo_surface_flush(part);
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, "_%02d", index);
            out.writePng(base + suffix, part);
            cairo_surface_destroy(part);
        }
    }
}

void setColor(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Uses up the current path, even when a lineWidth of 0 or less skips the outline. The stroke is
// centred on the path, so half of it covers the fill's edge.
void fillStroke(cairo_t* cr, Rgb fillColor, Rgb line, double lineWidth) {
    setColor(cr, fillColor);
    cairo_fill_preserve(cr);
    if (lineWidth > 0) {
        setColor(cr, line);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// Fills the current path but keeps it, so an outline can follow.
void shadeFill(cairo_t* cr, Rgb base, double cx, double cy, double rx, double ry, double lightAmount,
               double darkAmount) {
    double r = std::max(rx, ry);
    // The light starts up and left of the centre: with rx and ry of 100, at (-35, -42) with radius
    // 5, spreading to a centred circle of 118. The dark tone is already reached at 85% of the way.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.35, cy - ry * 0.42, r * 0.05, cx, cy, r * 1.18);
    Rgb hi = lighten(base, lightAmount);
    Rgb lo = darken(base, darkAmount);
    cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 0.85, lo.r, lo.g, lo.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so releasing ours here is fine.
    cairo_pattern_destroy(p);
}

// Alpha falls to zero exactly at r, so the disc shows no rim. Start with an empty path, because
// cairo_arc draws a line from any current point.
void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Layers go from back to front: shadow, body, outline, inner light line, gloss. The measures scale
// with h: at 100 the outline is 6.5 wide and the shadow drops by 6.
void glossyPill(cairo_t* cr, double x, double y, double w, double h, Rgb color) {
    const double r = h / 2, lw = h * 0.065;
    roundRectPath(cr, x, y + h * 0.06, w, h, r);
    setColor(cr, hex(0x2e1d45), 0.3);
    cairo_fill(cr);
    roundRectPath(cr, x, y, w, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    Rgb hi = lighten(color, 0.35), lo = darken(color, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, color.r, color.g, color.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, darken(color, 0.55));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // Taking the same inset off the radius keeps the inner ends concentric with the outer ones.
    const double in = lw * 1.3;
    roundRectPath(cr, x + in, y + in, w - 2 * in, h - 2 * in, r - in);
    setColor(cr, {1, 1, 1}, 0.5);
    cairo_set_line_width(cr, lw * 0.55);
    cairo_stroke(cr);
    roundRectPath(cr, x + r * 0.55, y + h * 0.12, w - r * 1.1, h * 0.36, h * 0.18);
    // The gloss fades out at 0.48 h, its own lower edge (0.12 + 0.36), so no bottom line shows.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + h * 0.12, 0, y + h * 0.48);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The scale applies only while the path is built; restoring it first keeps a later stroke evenly
// wide. Both radii must be nonzero, or cairo puts the context into an error state.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side: a 40 by 20 box asked for 15 gets 10. The arcs
    // then never overlap, and cairo joins them with the straight sides.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void shadowedCard(cairo_t* cr, double x, double y, double w, double h, double radius, double shadow, Rgb top,
                  Rgb bottom, Rgb rim, double rimWidth) {
    roundRectPath(cr, x, y + shadow, w, h, radius);
    setColor(cr, hex(0x2e1d45), 0.3);
    cairo_fill(cr);
    roundRectPath(cr, x, y, w, h, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, rim);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
}

// Needs at least one point, since pts[0] is read. Outer and inner corners alternate from the top:
// 5 points give 10 corners, 36 degrees apart.
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation,
              double roundness) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? rOuter : rInner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    if (roundness <= 0) {
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
        cairo_close_path(cr);
    } else {
        smoothClosedPath(cr, pts, 1.0 - roundness);
    }
}

// The curve passes through each point. A point's neighbours set its tangent, shared by the
// segments on both sides, so the joins have no kink. The list must not be empty.
void smoothClosedPath(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    const size_t n = p.size();
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before the modulo keeps the unsigned index from wrapping below zero: for i = 0
        // and n = 4 this is point 3.
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        double k = tension / 6.0;
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left lobe to the notch at cy - 0.35 s, then back down the
// mirrored right lobe.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.1, cx - s * 0.8, cy - s * 0.95, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.8, cy - s * 0.95, cx + s * 1.25, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

// The control points line up vertically at the sides and horizontally at the bottom, leaving the
// top as the only sharp corner.
void dropletPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 0.55, cx + s * 0.62, cy - s * 0.1, cx + s * 0.62, cy + s * 0.3);
    cairo_curve_to(cr, cx + s * 0.62, cy + s * 0.68, cx + s * 0.32, cy + s * 0.95, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.32, cy + s * 0.95, cx - s * 0.62, cy + s * 0.68, cx - s * 0.62, cy + s * 0.3);
    cairo_curve_to(cr, cx - s * 0.62, cy - s * 0.1, cx - s * 0.25, cy - s * 0.55, cx, cy - s);
    cairo_close_path(cr);
}

void eggPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    const int n = 24;
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) {
        double t = 2 * M_PI * i / n;  // 0 = top
        // Narrows the upper half and widens the lower: x is about 0.81 at 60 degrees but 0.92 at
        // 120.
        double x = std::sin(t) * (1.0 - 0.13 * std::cos(t));
        double y = -std::cos(t);
        // The flattened lower half and the small downward shift balance out: the egg spans cy -
        // 0.96 ry to cy + 0.96 ry.
        pts.push_back({cx + rx * x, cy + ry * y * (y > 0 ? 0.92 : 1.0) + ry * 0.04});
    }
    smoothClosedPath(cr, pts);
}

}  // namespace ag
