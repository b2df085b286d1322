// Big chunky digits 0-9 (stage, level, coin and counter numbers) and the word labels of the
// stage-end panel and the menus, all in Comfortaa Bold, white with a thick dark outline.
#include "Canvas.h"
#include "Jobs.h"
#include "Text.h"

namespace ag {

namespace {

// Queues one drawing job for each digit and one for each entry in a fixed label table. Queuing
// draws nothing: each job, when run, makes its own canvas, draws centred text and saves it under
// the resource name that also names the job. Digits share one fixed style, while labels carry
// their own colours and box and get a fitted text size.
constexpr int kDigitW = 100, kDigitH = 128;

// The text centre is (50, 62) on the 100 x 128 canvas, 2 above the middle.
void drawDigit(cairo_t* cr, int d) {
    TextStyle st;
    st.size = 124;
    st.outlineWidth = 8;
    st.embolden = 7;
    st.outline = hex(0x3a2258);
    // Every digit at the same size and centre, so a row of them lines up.
    drawTextCentred(cr, std::to_string(d), st, kDigitW / 2.0, kDigitH / 2.0 - 2);
}

struct Label {
    std::string resource, text;
    int w, h;
    Rgb fill, outline;
    double size;
};

const std::vector<Label>& labels() {
    // Built once and kept until the program ends, because the label jobs hold references to its
    // entries.
    static const std::vector<Label> v = {
        {"Sprites/UI/LabelStage", "Stage", 420, 130, hex(0xffffff), hex(0x3a2258), 96},
        {"Sprites/UI/LabelCleared", "Cleared!", 520, 130, hex(0xfff27a), hex(0x7a3b12), 92},
        {"Sprites/UI/LabelLevel", "Level", 260, 90, hex(0xffffff), hex(0x3a2258), 60},
        {"Sprites/UI/LabelFree", "Free!", 260, 90, hex(0xb8ff9a), hex(0x1f5a2a), 60},
        {"Sprites/UI/LabelFound", "found", 260, 90, hex(0xffffff), hex(0x3a2258), 60},
        {"Sprites/UI/LabelToFind", "to find", 260, 90, hex(0xffffff), hex(0x3a2258), 60},
        {"Sprites/UI/TitleQuorvia", "Quorvia", 640, 200, hex(0xfff6d0), hex(0x6a2a8a), 150},
        {"Sprites/UI/TitleQuorviaG2", "Quorvia G2", 700, 200, hex(0xfff6d0), hex(0x1f5a8a), 140},
        {"Sprites/UI/TitleVexlo", "Vexlo", 560, 200, hex(0xe8fbff), hex(0x1f6a5a), 150},
        {"Sprites/UI/TitleDrumlet", "Drumlet", 640, 200, hex(0xffe8f2), hex(0x8a2a4a), 150},
    };
    return v;
}

}  // namespace

void addDigitJobs(std::vector<Job>& jobs, Output& out) {
    for (int d = 0; d <= 9; ++d) {
        std::string name = "Sprites/Numbers/" + std::to_string(d);
        // d and name are copied since both are gone before the job runs; out is held by reference
        // and must outlive the jobs.
        jobs.push_back({name, [&out, d, name] {
                            Canvas c(kDigitW, kDigitH);
                            drawDigit(c.cr(), d);
                            c.save(out, name);
                        }});
    }
    for (const Label& l : labels()) {
        jobs.push_back({l.resource, [&out, &l] {
                            Canvas c(l.w, l.h);
                            TextStyle st;
                            st.fill = l.fill;
                            st.outline = l.outline;
                            // Taken from the table size, before fitting: 96 gives 8.64. It is not
                            // recomputed if the fitted size differs.
                            st.outlineWidth = l.size * 0.09;
                            st.size = l.size;
                            // The 16 leaves 8 pixels on each side, so a 420 x 130 label fits its
                            // text to 404 x 114.
                            st.size = fitTextSize(c.cr(), l.text, st, l.w - 16, l.h - 16);
                            drawTextCentred(c.cr(), l.text, st, l.w / 2.0, l.h / 2.0);
                            c.save(out, l.resource);
                        }});
    }
}

}  // namespace ag
