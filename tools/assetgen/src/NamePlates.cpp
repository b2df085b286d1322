// Name plates: the creature's name, white with a dark outline, on a soft rounded plate whose
// colour tells the rarity (gold for the special ones, royal violet for the legendary).
#include <cmath>

#include "Canvas.h"
#include "Jobs.h"
#include "Text.h"

namespace ag {

namespace {

constexpr int kPlateW = 512, kPlateH = 112;

struct PlateColors {
    Rgb top, bottom, rim;
};

PlateColors plateColors(Rarity r) {
    switch (r) {
        case Rarity::Common: return {hex(0x9fe3b0), hex(0x52b878), hex(0x2a6b45)};
        case Rarity::Medium: return {hex(0x9fd6ff), hex(0x4a9be0), hex(0x24507e)};
        case Rarity::Rare: return {hex(0xcbb3ff), hex(0x8a62e0), hex(0x46307e)};
        case Rarity::VeryRare: return {hex(0xffb0cf), hex(0xe0568e), hex(0x7e2449)};
        case Rarity::Special: return {hex(0xffe48a), hex(0xf0a818), hex(0x8a5600)};
        case Rarity::Legendary: return {hex(0xb58cff), hex(0x5b2fb5), hex(0xf0b820)};
        case Rarity::Baby: return {hex(0xffd0e4), hex(0xf59ac0), hex(0x8a3a62)};
    }
    // Reached only by a value that matches no case; such a plate comes out neutral grey.
    return {hex(0xffffff), hex(0xcccccc), hex(0x333333)};
}

void drawPlate(cairo_t* cr, const std::string& name, Rarity rarity) {
    PlateColors pc = plateColors(rarity);
    // With the 8 px margin the radius is (112 - 16) / 2 = 48. The shadow spans y 13 to 109 and the
    // plate 8 to 100, so both stay on the canvas.
    const double m = 8, r = (kPlateH - 2 * m) / 2.0;
    // Drop shadow, plate, glossy top band, rim.
    roundRectPath(cr, m, m + 5, kPlateW - 2 * m, kPlateH - 2 * m, r);
    setColor(cr, hex(0x2a1f3d), 0.25);
    cairo_fill(cr);
    roundRectPath(cr, m, m, kPlateW - 2 * m, kPlateH - 2 * m - 4, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 0, kPlateH - m);
    cairo_pattern_add_color_stop_rgb(p, 0, pc.top.r, pc.top.g, pc.top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, pc.bottom.r, pc.bottom.g, pc.bottom.b);
    cairo_set_source(cr, p);
    // The path is preserved because the rim stroke below runs along the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, pc.rim);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundRectPath(cr, m + 14, m + 6, kPlateW - 2 * m - 28, (kPlateH - 2 * m) * 0.36, r * 0.5);
    setColor(cr, hex(0xffffff), 0.35);
    cairo_fill(cr);

    TextStyle st;
    st.size = 58;
    // The legendary rim is bright gold, so it takes a much stronger darkening to give the white
    // letters a dark edge.
    st.outline = darken(pc.rim, rarity == Rarity::Legendary ? 0.6 : 0.2);
    st.outlineWidth = 6;
    st.letterSpacing = 1.5;
    st.size = 52;
    st.embolden = 2;
    // The width allowed is 512 - 96 - 20 = 396 px, which keeps long names out of the rounded ends.
    st.size = fitTextSize(cr, name, st, kPlateW - 2 * r - 20, 70);
    // The plate is 4 px shorter than the shadow, so its middle is 8 + 92 / 2 = 54, not the canvas
    // middle of 56.
    drawTextCentredOnCaps(cr, name, st, kPlateW / 2.0, m + (kPlateH - 2 * m - 4) / 2.0);
}

}  // namespace

void addNamePlateJobs(std::vector<Job>& jobs, Output& out, const Context& ctx) {
    for (int n = 1; n <= kCreatureCount; ++n) {
        // The job runs after this loop has moved on, so n is captured by value. out and ctx are
        // held by reference and must outlive the jobs; ctx.names needs an entry for each number up
        // to kCreatureCount.
        jobs.push_back({"Sprites/Names/" + padded6(n), [&out, &ctx, n] {
                            Canvas c(kPlateW, kPlateH);
                            drawPlate(c.cr(), ctx.names[size_t(n)], rarityOf(n));
                            c.save(out, "Sprites/Names/" + padded6(n));
                        }});
    }
}

}  // namespace ag
