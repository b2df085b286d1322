// Eggs: the small eggs of the rows, the big egg in every rarity, and the crack overlays that
// sit exactly over the big egg (same size, transparent but for the cracks).
#include <cmath>

#include "Canvas.h"
#include "Jobs.h"
#include "Rng.h"

namespace ag {

namespace {

// drawEgg paints a whole egg from a table of looks, with lengths scaled from the canvas so that
// one routine serves both sizes. drawCracks paints only cracks on a canvas of the big size and
// repeats drawEgg's outline arithmetic, so a change to one outline needs the same change in the
// other. Random placement comes from generators seeded by name, which makes a picture independent
// of the order in which jobs run. addEggJobs only queues the work; drawing happens when the jobs
// are called.
constexpr int kBigW = 300, kBigH = 384;
constexpr int kSmallW = 128, kSmallH = 160;

// The name serves both as the last part of the resource path and as the seed of the random marks,
// so renaming a look also rearranges them.
struct EggLook {
    std::string name;
    // base fills the shell and ink draws the outline; decorations 0 to 3 paint their ornaments in
    // mark, while the others bring their own colours.
    Rgb base, mark, ink;
    int decoration;  // 0 speckles, 1 spots, 2 zigzag band, 3 stars, 4 hearts and gems, 5 golden, 6 baby confetti
};

// The jobs keep references to these entries and run after addEggJobs has returned, so the table
// has to be static.
const std::vector<EggLook>& looks() {
    static const std::vector<EggLook> v = {
        {"plain", hex(0xfff6e6), hex(0xe8d6bd), hex(0x6b5440), 0},
        {"common", hex(0xbdf0c4), hex(0xffffff), hex(0x2f6b45), 1},
        {"medium", hex(0xa8dcff), hex(0xffffff), hex(0x2a5382), 2},
        {"rare", hex(0xd2b8ff), hex(0xfff2a8), hex(0x4b2f86), 3},
        {"mrare", hex(0xff9fc4), hex(0xffe27a), hex(0x862a55), 4},
        {"golden", hex(0xffcf3f), hex(0xfff4b8), hex(0x8a5a08), 5},
        {"baby", hex(0xffe3d3), hex(0xffffff), hex(0x8a4f5e), 6},
    };
    return v;
}

void drawEgg(cairo_t* cr, double w, double h, const EggLook& look) {
    // The outline is 8.4 px on the big egg and about 3.6 on the small one; the floor of 3 takes
    // over only below a width of about 107.
    const double lw = std::max(3.0, w * 0.028);
    // The radii leave room for the outline: on the big egg the sides stop 10.08 px from the edge,
    // and half the stroke needs 4.2.
    const double cx = w / 2, cy = h * 0.5, rx = w / 2 - lw * 1.2, ry = h / 2 - lw * 1.4;
    // Soft ground shadow.
    ellipsePath(cr, cx, h - lw * 2.2, rx * 0.7, lw * 1.3);
    setColor(cr, hex(0x2a1f3d), 0.18);
    cairo_fill(cr);

    eggPath(cr, cx, cy, rx, ry);
    shadeFill(cr, look.base, cx, cy, rx, ry, 0.55, 0.2);
    cairo_save(cr);
    // The clip is taken from the current path, so shadeFill has to leave the egg path in place.
    // Clearing the path afterwards keeps the outline out of the first ornament's fill.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Positions and sizes are drawn as fractions of w and h, so the small egg repeats the big
    // egg's pattern in proportion.
    Rng rng = Rng::fromName("egg-" + look.name);
    switch (look.decoration) {
        case 0:
            for (int i = 0; i < 14; ++i) {
                ellipsePath(cr, rng.range(0, w), rng.range(h * 0.1, h), w * rng.range(0.015, 0.03), w * rng.range(0.012, 0.025));
                setColor(cr, look.mark, 0.8);
                cairo_fill(cr);
            }
            break;
        case 1:
            for (int i = 0; i < 7; ++i) {
                double x = rng.range(w * 0.15, w * 0.85), y = rng.range(h * 0.15, h * 0.85);
                ellipsePath(cr, x, y, w * rng.range(0.06, 0.1), w * rng.range(0.05, 0.09));
                setColor(cr, look.mark, 0.85);
                cairo_fill(cr);
            }
            break;
        case 2: case 4: case 5: {
            double y = h * 0.55, amp = h * 0.04, band = h * 0.09;
            cairo_move_to(cr, 0, y);
            // The top edge runs left to right and the bottom edge comes back with the same
            // offsets, so the band keeps one height. On the big egg the corners are 30 px apart,
            // swing 15.4 px either way, and the band is 34.6 px high. It spans the full canvas
            // width and the clip trims its ends.
            for (int k = 0; k <= 10; ++k) cairo_line_to(cr, w * k / 10.0, y + ((k % 2) ? -amp : amp));
            for (int k = 10; k >= 0; --k) cairo_line_to(cr, w * k / 10.0, y + band + ((k % 2) ? -amp : amp));
            cairo_close_path(cr);
            setColor(cr, look.decoration == 2 ? look.mark : hex(0xfff0a0), 0.95);
            cairo_fill_preserve(cr);
            setColor(cr, look.ink, 0.35);
            cairo_set_line_width(cr, lw * 0.5);
            cairo_stroke(cr);
            if (look.decoration == 2) {
                for (int i = 0; i < 5; ++i) {
                    // Five dots from 20% to 80% of the width, the odd ones 6% of the height lower,
                    // so they echo the zigzag.
                    ellipsePath(cr, w * (0.2 + 0.15 * i), h * 0.32 + (i % 2) * h * 0.06, w * 0.035, w * 0.035);
                    setColor(cr, look.mark, 0.9);
                    cairo_fill(cr);
                }
            } else if (look.decoration == 4) {
                for (int i = 0; i < 3; ++i) {
                    // The comparison counts as 0 or 1, which lifts only the middle heart by 5% of
                    // the height.
                    heartPath(cr, w * (0.3 + 0.2 * i), h * 0.34 - (i == 1) * h * 0.05, w * 0.07);
                    setColor(cr, hex(0xffffff), 0.9);
                    cairo_fill(cr);
                }
                for (int i = 0; i < 3; ++i) {
                    // Each gem is a diamond around the band's middle line, 0.9 of the band tall
                    // and 0.7 wide, with its hue stepping through 0.5, 0.65 and 0.8.
                    double gx = w * (0.32 + 0.18 * i), gy = y + band / 2;
                    cairo_move_to(cr, gx, gy - band * 0.45);
                    cairo_line_to(cr, gx + band * 0.35, gy);
                    cairo_line_to(cr, gx, gy + band * 0.45);
                    cairo_line_to(cr, gx - band * 0.35, gy);
                    cairo_close_path(cr);
                    setColor(cr, hsl(0.5 + 0.15 * i, 0.8, 0.6));
                    cairo_fill(cr);
                }
            } else {
                for (int i = 0; i < 6; ++i) {
                    double a = rng.range(0, 2 * M_PI);
                    // The sparkles' centres stay between 20% and 45% of the height, above the
                    // band, whose highest corners are at 51%.
                    double x = cx + std::cos(a) * rx * rng.range(0.2, 0.7), yy = h * rng.range(0.2, 0.45);
                    starPath(cr, x, yy, w * 0.05, w * 0.018, 4, 0, 0.1);
                    setColor(cr, hex(0xffffff), 0.9);
                    cairo_fill(cr);
                }
            }
            break;
        }
        case 6:
            // Pastel confetti and two little hearts: a soft egg for a baby creature.
            for (int i = 0; i < 16; ++i) {
                double x = rng.range(w * 0.1, w * 0.9), y = rng.range(h * 0.12, h * 0.9);
                ellipsePath(cr, x, y, w * rng.range(0.025, 0.045), w * rng.range(0.025, 0.045));
                setColor(cr, hsl(rng.range(0, 1), 0.75, 0.8), 0.95);
                cairo_fill(cr);
            }
            for (int i = 0; i < 2; ++i) {
                // Drawn after the confetti so that no dot covers a heart.
                heartPath(cr, w * (0.38 + 0.24 * i), h * (0.46 + 0.08 * i), w * 0.08);
                setColor(cr, hex(0xff8fb0), 0.95);
                cairo_fill(cr);
            }
            break;
        case 3:
            for (int i = 0; i < 7; ++i) {
                double x = rng.range(w * 0.18, w * 0.82), y = rng.range(h * 0.18, h * 0.85);
                starPath(cr, x, y, w * rng.range(0.06, 0.09), w * 0.035, 5, rng.range(0, 1), 0.3);
                setColor(cr, look.mark);
                cairo_fill(cr);
            }
            break;
    }
    // Shine: a soft highlight and a thin rim light.
    cairo_save(cr);
    cairo_translate(cr, cx - rx * 0.38, cy - ry * 0.45);
    cairo_rotate(cr, -0.45);
    // With this scale the unit circle below becomes a tilted ellipse, and the gradient reaches
    // zero opacity exactly at its edge, so the highlight has no visible border.
    cairo_scale(cr, rx * 0.22, ry * 0.16);
    cairo_pattern_t* hl = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, look.decoration == 5 ? 0.95 : 0.8);
    cairo_pattern_add_color_stop_rgba(hl, 1, 1, 1, 1, 0);
    cairo_set_source(cr, hl);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(hl);
    cairo_restore(cr);
    // The first restore undid the highlight's transform and this one lifts the egg clip. The
    // outline has to come after it, or the outer half of the stroke would be cut away.
    cairo_restore(cr);

    eggPath(cr, cx, cy, rx, ry);
    setColor(cr, look.ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // These three glints come after the clip is gone and after the outline, so they may lie across
    // the rim.
    if (look.decoration == 5) {
        for (int i = 0; i < 3; ++i) {
            double x = w * (0.22 + 0.3 * i), y = h * (0.2 + 0.12 * (i % 2));
            starPath(cr, x, y, w * 0.06, w * 0.015, 4, 0, 0.1);
            setColor(cr, hex(0xffffff));
            cairo_fill(cr);
        }
    }
}

// Cracks: cartoon zigzags from the rim inwards, wide at the rim and tapering, dark with a
// light lip. Stage k holds every crack of stages 1..k, so the overlays can be stacked or shown
// alone; the generator is consumed in the same order whatever the stage, so earlier cracks
// never move.
void crackLine(cairo_t* cr, const std::vector<Pt>& pts, double w0, double w1, Rgb line, Rgb edge) {
    // The whole light lip is laid down before any dark segment; painting both per segment would
    // let the next lip cover the dark line already drawn.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            // The width steps down per segment and stops just short of w1: six points with widths
            // 7.5 to 2.5 end at t = 0.8, a width of 3.5. Fewer than two points draw nothing.
            double t = double(i) / (pts.size() - 1);
            double w = w0 + (w1 - w0) * t;
            double ox = pass == 0 ? 1.6 : 0, oy = pass == 0 ? 2.2 : 0;
            cairo_move_to(cr, pts[i].x + ox, pts[i].y + oy);
            cairo_line_to(cr, pts[i + 1].x + ox, pts[i + 1].y + oy);
            setColor(cr, pass == 0 ? edge : line, pass == 0 ? 0.9 : 1.0);
            cairo_set_line_width(cr, pass == 0 ? w + 1.5 : w);
            // Segments are stroked one by one because each has its own width, and round caps close
            // the gaps at the bends.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

void drawCracks(cairo_t* cr, int stage, bool golden) {
    const double w = kBigW, h = kBigH;
    const double lw = w * 0.028;
    const double cx = w / 2, cy = h * 0.5, rx = w / 2 - lw * 1.2, ry = h / 2 - lw * 1.4;
    Rgb line = golden ? hex(0x7a4a00) : hex(0x4a3a30);
    Rgb edge = golden ? hex(0xfff6c8) : hex(0xffffff);
    cairo_save(cr);
    // Pulling the clip in by half the outline width puts it on the inner edge of the egg's ink
    // line, so cracks do not run over the outline.
    eggPath(cr, cx, cy, rx - lw * 0.5, ry - lw * 0.5);
    cairo_clip(cr);
    Rng rng = Rng::fromName(golden ? "cracks-golden" : "cracks");
    // Where each stage's cracks start on the rim (angle from the top, clockwise) and how far
    // they reach into the egg.
    const double starts[5][2] = {{4.4, 1.9}, {1.7, 4.9}, {0.5, 3.4}, {2.6, 5.7}, {3.9, 1.1}};
    for (int s = 1; s <= 5; ++s) {
        for (int c = 0; c < 2; ++c) {
            double a = starts[s - 1][c] + rng.range(-0.15, 0.15);
            // An angle of 0 is the top and a quarter turn is the right side. The factor 1.02
            // starts the crack just outside the clip, so it meets the rim without a gap.
            double x = cx + std::sin(a) * rx * 1.02, y = cy - std::cos(a) * ry * 1.02;
            double dx = cx - x, dy = cy - y, dl = std::hypot(dx, dy);
            dx /= dl;
            dy /= dl;
            // A crack covers 45% to 70% of the way to the centre, and up to 84% in stages 4 and 5,
            // so its inward run stops short of the centre.
            double reach = dl * rng.range(0.45, 0.7) * (s >= 4 ? 1.2 : 1.0);
            // Integer division gives 5 segments in stage 1, 6 in stages 2 and 3, and 7 in stages 4
            // and 5.
            int segs = 5 + s / 2;
            double seg = reach / segs;
            std::vector<Pt> pts{{x, y}};
            double side = rng.chance(0.5) ? 1 : -1;
            for (int k = 0; k < segs; ++k) {
                side = -side;
                double amp = seg * rng.range(0.5, 0.85);
                // Each step goes inward by seg and sideways along the perpendicular (-dy, dx). The
                // side flips every time, so the sideways moves largely cancel and the crack keeps
                // its course.
                x += dx * seg - dy * side * amp;
                y += dy * seg + dx * side * amp;
                pts.push_back({x, y});
            }
            std::vector<Pt> branch;
            // The shortest crack has six points, so a start at 1 to 3 is a valid index and lies
            // past the rim point.
            size_t from = size_t(rng.irange(1, 3));
            double bx = pts[from].x, by = pts[from].y, bside = rng.chance(0.5) ? 1 : -1;
            branch.push_back({bx, by});
            for (int k = 0; k < 3; ++k) {
                bside = -bside;
                bx += (dx * 0.5 + (-dy) * (k == 0 ? 1.0 : 0.6) * (rng.chance(0.5) ? 1 : -1)) * seg * 0.8;
                by += (dy * 0.5 + dx * (k == 0 ? 1.0 : 0.6) * bside) * seg * 0.8;
                branch.push_back({bx, by});
            }
            // Two cracks belong to each stage, so stage 3 shows six main cracks. Since s rises,
            // the shown cracks come first in the random sequence and match those of the lower
            // stages.
            if (s > stage) continue;
            crackLine(cr, pts, 7.5, 2.5, line, edge);
            if (s >= 2) crackLine(cr, branch, 4.5, 2.0, line, edge);
            if (golden) {
                starPath(cr, pts[2].x, pts[2].y, 10, 2.5, 4, 0, 0.1);
                setColor(cr, hex(0xffffff));
                cairo_fill(cr);
            }
        }
    }
    // The last stage also loses a few flakes of shell along the cracks.
    if (stage >= 5) {
        // The flakes have a generator of their own, so changing how many numbers the cracks use
        // does not move them.
        Rng flakes = Rng::fromName(golden ? "flakes-golden" : "flakes");
        for (int k = 0; k < 4; ++k) {
            double fx = cx + flakes.range(-rx * 0.5, rx * 0.5), fy = cy + flakes.range(-ry * 0.4, ry * 0.4);
            cairo_move_to(cr, fx, fy - 10);
            cairo_line_to(cr, fx + 9, fy - 2);
            cairo_line_to(cr, fx + 4, fy + 9);
            cairo_line_to(cr, fx - 8, fy + 5);
            cairo_line_to(cr, fx - 7, fy - 5);
            cairo_close_path(cr);
            setColor(cr, golden ? hex(0x5a3300) : hex(0x3a2a22), 0.9);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

// out and the looks are captured by reference, so out must stay alive until the jobs have run.
void addEggJobs(std::vector<Job>& jobs, Output& out) {
    for (const EggLook& look : looks()) {
        jobs.push_back({"Sprites/Eggs/Big/" + look.name, [&out, &look] {
                            Canvas c(kBigW, kBigH);
                            drawEgg(c.cr(), kBigW, kBigH, look);
                            c.save(out, "Sprites/Eggs/Big/" + look.name);
                        }});
        // The plain egg exists only in the big size.
        if (look.name == "plain") continue;
        jobs.push_back({"Sprites/Eggs/Small/" + look.name, [&out, &look] {
                            Canvas c(kSmallW, kSmallH);
                            drawEgg(c.cr(), kSmallW, kSmallH, look);
                            c.save(out, "Sprites/Eggs/Small/" + look.name);
                        }});
    }
    for (int golden = 0; golden <= 1; ++golden) {
        for (int stage = 1; stage <= 5; ++stage) {
            std::string name = std::string("Sprites/Eggs/Cracks/") + (golden ? "RachadoGolden" : "Rachado") + std::to_string(stage);
            // name is built anew in each round, so the job keeps its own copy.
            jobs.push_back({name, [&out, name, stage, golden] {
                                Canvas c(kBigW, kBigH);
                                drawCracks(c.cr(), stage, golden != 0);
                                c.save(out, name);
                            }});
        }
    }
}

}  // namespace ag
