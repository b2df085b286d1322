// The tutorial's caption, on a soft cream ribbon like the stage panel's: what the glove shows.
#include "Canvas.h"
#include "Jobs.h"
#include "Text.h"

namespace ag {

namespace {

void drawHint(cairo_t* cr, int w, int h) {
    roundRectPath(cr, 10, 14, w - 20, h - 24, (h - 24) / 2.0);
    setColor(cr, hex(0x2e1d45), 0.25);
    cairo_fill(cr);
    roundRectPath(cr, 10, 8, w - 20, h - 24, (h - 24) / 2.0);
    setColor(cr, hex(0xfff6e0));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a4a2a));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    TextStyle st;
    st.size = 44;
    st.fill = hex(0xffb638);
    st.outline = hex(0x3a2258);
    st.outlineWidth = 6;
    drawTextCentredOnCaps(cr, "Tap the egg to open it!", st, w / 2.0, (h - 16) / 2.0);
}

}  // namespace

void addTutorialJobs(std::vector<Job>& jobs, Output& out) {
    addPicture(jobs, out, "Sprites/Tutorial/Hint", 640, 120, [](cairo_t* cr) { drawHint(cr, 640, 120); });
}

}  // namespace ag
