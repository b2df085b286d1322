// Writing creature pictures: the 3 x 3 slices the figures are assembled from, the whole
// banner pictures of the mini-game offer, and the review contact sheet.
#include <cmath>

#include "Canvas.h"
#include "Creature.h"
#include "Output.h"
#include "Png.h"
#include "Pool.h"
#include "Text.h"

namespace ag {

namespace {
// Every creature is drawn on a 384 px canvas and cut into slices; the few numbers listed just
// below are drawn a second time on a badge, saved both whole and sliced. The JSON and the contact
// sheet instead walk the full design list, starting at index 1 because the index is the creature
// number. The contact sheet is the one part here that runs jobs of its own: workers fill separate
// tiles, and the caller pastes them afterwards.
constexpr int kPicture = 384;       // 3 x 3 slices of 128
constexpr int kBannerFigures[] = {25, 7, 4};  // the mini-game offer shows these three

// The mini-game offer shows the creature on a round sunny badge.
void drawBanner(cairo_t* cr, const CreatureDesign& d) {
    const double c = kPicture / 2.0;
    // The inner circle sits at y 163.2 while the outer one is centred at 192, so the badge looks
    // lit from above.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c * 0.85, 10, c, c, c - 6);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 1.0, 0.86, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.98, 0.66, 0.3);
    cairo_arc(cr, c, c, c - 8, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    // The fill keeps the circle for the rim stroke, which is 8 wide on radius 184 and so ends 4 px
    // inside the picture edge.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0x7a3b12));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_save(cr);
    // The figure is 336 px, so 24 centres it across, while 20 leaves it 4 px above the middle.
    cairo_translate(cr, 24, 20);
    drawCreature(cr, d, kPicture - 48);
    cairo_restore(cr);
}
}  // namespace

void writeCreature(Output& out, const CreatureDesign& d) {
    Canvas pic(kPicture, kPicture);
    drawCreature(pic.cr(), d, kPicture);
    pic.saveSlices(out, "Sprites/Zorblins/Sliced/" + padded6(d.number), 3, 3);
    for (int n : kBannerFigures) {
        if (n != d.number) continue;
        Canvas banner(kPicture, kPicture);
        drawBanner(banner.cr(), d);
        banner.save(out, "Sprites/Zorblins/Others/" + padded6(d.number) + "_00");
        banner.saveSlices(out, "Sprites/Zorblins/Others/" + padded6(d.number), 3, 3);
    }
}

// Keys are vector indexes, not d.number, so the two have to agree. Names are pasted in unescaped
// and must not contain quotes or backslashes.
std::string creatureMetadataJson(const std::vector<CreatureDesign>& designs) {
    std::string s = "{\n  \"creatures\": {\n";
    for (size_t n = 1; n < designs.size(); ++n) {
        const CreatureDesign& d = designs[n];
        s += "    \"" + std::to_string(n) + "\": {\"rarity\": \"" + rarityName(d.rarity) + "\", \"element\": \"" +
             elementName(d.element) + "\", \"plan\": \"" + planName(d.plan) + "\", \"facing\": " +
             std::to_string(d.facing) + "}";
        s += n + 1 < designs.size() ? ",\n" : "\n";
    }
    s += "  }\n}\n";
    return s;
}

void writeContactSheet(const std::string& file, const std::vector<CreatureDesign>& designs,
                       const std::vector<std::string>& names, int threads) {
    const int cols = 16, cell = 150, label = 40;
    const int count = int(designs.size()) - 1;
    // Rounds up: 17 creatures give (17 + 15) / 16 = 2 rows.
    const int rows = (count + cols - 1) / cols;
    Canvas sheet(cols * cell, rows * (cell + label));
    sheet.fill(hex(0xf4efe6));
    // Draw each creature in parallel into its own tile, then paste.
    std::vector<Canvas*> tiles(size_t(count + 1), nullptr);
    std::vector<Job> jobs;
    for (int n = 1; n <= count; ++n) {
        // Each job writes only its own slot of a vector sized beforehand, so the slots need no
        // lock; n is captured by value because the loop variable moves on.
        jobs.push_back({"tile", [&, n] {
                            auto* t = new Canvas(cell, cell);
                            drawCreature(t->cr(), designs[size_t(n)], cell);
                            tiles[size_t(n)] = t;
                        }});
    }
    runJobs(jobs, threads);
    cairo_t* cr = sheet.cr();
    for (int n = 1; n <= count; ++n) {
        // Creature 18 lands in column 1 of row 1, at x 150 and y 190.
        int cx = (n - 1) % cols, cy = (n - 1) / cols;
        double x = cx * cell, y = cy * (cell + label);
        Rarity r = designs[size_t(n)].rarity;
        Rgb tint = r == Rarity::Special ? hex(0xfff0b3) : r == Rarity::Legendary ? hex(0xffd9e8)
                 : r == Rarity::VeryRare ? hex(0xe3e0ff) : r == Rarity::Baby ? hex(0xdff7ff) : hex(0xffffff);
        roundRectPath(cr, x + 3, y + 3, cell - 6, cell + label - 6, 14);
        setColor(cr, tint);
        cairo_fill(cr);
        // The tile goes over the tinted card, so the card must be filled first.
        cairo_set_source_surface(cr, tiles[size_t(n)]->surface(), x, y);
        cairo_paint(cr);
        TextStyle st;
        st.size = 15;
        st.outlineWidth = 0;
        st.shadow = false;
        st.fill = hex(0x3a2b4a);
        std::string text = std::to_string(n) + " " + names[size_t(n)];
        drawTextCentred(cr, text, st, x + cell / 2.0, y + cell + 10);
        st.size = 11;
        st.fill = hex(0x7a6b8a);
        std::string sub = std::string(rarityName(r)) + " " + elementName(designs[size_t(n)].element) + " " +
                          planName(designs[size_t(n)].plan);
        drawTextCentred(cr, sub, st, x + cell / 2.0, y + cell + 28);
        delete tiles[size_t(n)];
    }
    writePngFile(sheet.surface(), file);
}

}  // namespace ag
