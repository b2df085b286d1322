// A Cairo image surface with its context, plus the drawing helpers every picture shares:
// filled shapes with a soft outline, radial shading, and writing PNGs (whole or sliced).
#pragma once
#include <cairo.h>
#include <string>
#include <vector>

#include "Color.h"

namespace ag {

class Output;

class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Writes the whole picture, or a cols x rows grid of slices named base_01, base_02, ...
    void save(Output& out, const std::string& resource) const;
    void saveSlices(Output& out, const std::string& base, int cols, int rows) const;
    void fill(Rgb c, double a = 1.0);

private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Paint helpers on the current path. Each keeps the path unless its name says otherwise.
void setColor(cairo_t* cr, Rgb c, double a = 1.0);
void fillStroke(cairo_t* cr, Rgb fillColor, Rgb line, double lineWidth);
// Soft ball shading: light from the upper left, darker rim, over the current path's extents.
void shadeFill(cairo_t* cr, Rgb base, double cx, double cy, double rx, double ry, double lightAmount = 0.38,
               double darkAmount = 0.22);
void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A glossy pill in the round buttons' look (drop shadow, top-to-bottom sheen, dark rim, white
// inner rim, gloss band) filling x, y, w, h; the shadow falls below it, inside h * 1.06.
void glossyPill(cairo_t* cr, double x, double y, double w, double h, Rgb color);

// Shapes (build the path only).
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// A rounded card with a soft drop shadow `shadow` px below it, a top-to-bottom gradient and a
// coloured rim: the body the game's panels and pages share.
void shadowedCard(cairo_t* cr, double x, double y, double w, double h, double radius, double shadow, Rgb top,
                  Rgb bottom, Rgb rim, double rimWidth);
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation = 0,
              double roundness = 0);
// A smooth closed curve through the points (Catmull-Rom turned into Béziers).
struct Pt {
    double x, y;
};
void smoothClosedPath(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void heartPath(cairo_t* cr, double cx, double cy, double s);
void dropletPath(cairo_t* cr, double cx, double cy, double s);  // point up, round bottom
// The egg outline: rounder at the bottom, narrower at the top.
void eggPath(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace ag
