/*
 * Compares a rendered frame with a stored reference picture, both at reduced size so that tiny
 * rendering differences average out. Check shrinks the frame, then either saves it as the new
 * reference or writes it to the output folder, decodes the reference and counts the pixels that
 * differ beyond a tolerance. A failure leaves the new picture, the whole frame and, after a
 * comparison, a difference picture, with a message that says where; a pass deletes them.
 */
#include "platform/sdl/PictureCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/PngCodec.h"

namespace engine {
namespace {

// Lets the unique_ptr free its surface on each early return in Check.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Assumes four bytes per pixel. Rows are stepped by pitch, since a surface may pad them beyond w *
// 4 bytes.
unsigned char* Pixel(SDL_Surface* s, int x, int y) {
    return static_cast<unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
}

// Each pixel the rounded mean colour of a kScale x kScale block, opaque (the frame's alpha
// is the blending's leftover, not part of the look).
SurfacePtr Shrink(SDL_Surface* frame) {
    // Check has already refused sizes that are not multiples of the block, so the division loses
    // no edge pixels.
    const int k = PictureCheck::kScale, w = frame->w / k, h = frame->h / k;
    SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!small) return small;
    // Remembered so that the unlock below happens only after a lock that was really taken.
    const bool locked = SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) == 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const unsigned char* p = Pixel(frame, x * k + dx, y * k + dy);
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                }
            unsigned char* out = Pixel(small.get(), x, y);
            // Adding half the divisor first rounds to nearest: for a block of 2 x 2, a sum of 10
            // gives (10 + 2) / 4 = 3, where plain division gives 2.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>((sum[c] + k * k / 2) / (k * k));
            out[3] = 255;
        }
    }
    if (locked) SDL_UnlockSurface(frame);
    return small;
}

bool WriteFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes, std::string& error) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes the buffered bytes, so a full disk may show only here. The file is closed
    // even after a short write.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) error = Str("cannot write ", file.string());
    return ok;
}

bool WritePng(SDL_Surface* picture, const std::filesystem::path& file, std::string& error) {
    std::vector<unsigned char> png;
    std::string why;
    if (!EncodePng(picture, png, why)) {
        error = Str("cannot encode ", file.string(), ": ", why);
        return false;
    }
    return WriteFile(file, png, error);
}

std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset and gives the fallback.
    return v && *v ? v : fallback;
}

}  // namespace

PictureCheck::PictureCheck(std::string references, std::string output, bool update)
    : references_(std::move(references)), output_(std::move(output)), update_(update) {}

// Only the exact value "1" turns on updating; "true" or "yes" leaves the check comparing.
PictureCheck PictureCheck::FromEnvironment() {
    return PictureCheck(Env("ZT_PICTURES", "tests/pictures"), Env("ZT_PICTURES_OUT", "."),
                        Env("ZT_UPDATE_PICTURES", "0") == "1");
}

// The name becomes part of file names, so dots, slashes and capitals are refused: "menu-2" passes,
// "Menu" and "a/b" do not.
bool PictureCheck::ValidName(const std::string& name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

bool PictureCheck::Check(SDL_Surface* frame, const std::string& name, std::string& message) const {
    // The null test has to come first, as the others read through the pointer.
    if (!frame || frame->format->format != SDL_PIXELFORMAT_RGBA32 || frame->w % kScale || frame->h % kScale) {
        message = "the frame is not an RGBA32 picture of whole blocks";
        return false;
    }
    SurfacePtr now = Shrink(frame);
    if (!now) {
        message = "out of memory";
        return false;
    }
    namespace fs = std::filesystem;
    const fs::path reference = fs::path(references_) / (name + ".png");
    // Updating compares nothing and leaves the output folder alone: it succeeds once the reference
    // is written.
    if (update_) {
        std::error_code ec;
        // The error code is not looked at; a folder that could not be made shows up when WritePng
        // cannot open its file.
        fs::create_directories(references_, ec);
        if (!WritePng(now.get(), reference, message)) return false;
        message = Str("wrote the reference ", reference.string());
        return true;
    }

    // Whatever fails, the new pictures go to the output folder for a person to look at.
    std::error_code ec;
    fs::create_directories(output_, ec);
    const fs::path out = fs::path(output_);
    const fs::path newFile = out / (name + ".new.png"), frameFile = out / (name + ".frame.png");
    std::string written = Str("; the new picture is ", newFile.string(), " (the whole frame ", frameFile.string(), ")");
    std::string why;
    // A failed write here does not decide the check. It only replaces the note on where the
    // pictures are, which the failure messages below include.
    if (!WritePng(now.get(), newFile, why) || !WritePng(frame, frameFile, why)) written = Str("; ", why);

    std::string readError;
    // A missing file is not decoded, so that the message can tell "no reference" from "cannot
    // read".
    SurfacePtr ref(fs::exists(reference, ec) ? DecodePng(reference.string(), readError) : nullptr);
    if (!ref) {
        message = Str(fs::exists(reference, ec) ? Str("cannot read ", reference.string(), ": ", readError)
                                                : Str("no reference ", reference.string()),
                      " (ZT_UPDATE_PICTURES=1 writes it)", written);
        return false;
    }
    // The loops below read both pictures with the new one's bounds, so the sizes must match first.
    if (ref->w != now->w || ref->h != now->h) {
        message = Str(reference.string(), " is ", ref->w, " x ", ref->h, ", the frame makes ", now->w, " x ", now->h,
                      written);
        return false;
    }

    // The difference picture: the new picture dimmed, every differing pixel red.
    SurfacePtr diff(SDL_CreateRGBSurfaceWithFormat(0, now->w, now->h, 32, SDL_PIXELFORMAT_RGBA32));
    int differing = 0, worst = 0;
    // The box starts inside out, so the first differing pixel sets all four sides.
    int left = now->w, right = -1, top = now->h, bottom = -1;
    for (int y = 0; y < now->h; ++y) {
        for (int x = 0; x < now->w; ++x) {
            const unsigned char* a = Pixel(now.get(), x, y);
            const unsigned char* b = Pixel(ref.get(), x, y);
            int most = 0;
            // A pixel is judged by its worst colour channel, not the sum: (10, 20, 30) against
            // (12, 20, 25) gives 5. Alpha is left out.
            for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
            worst = std::max(worst, most);
            const bool differs = most > kChannel;
            if (differs) {
                ++differing;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
            }
            // Without memory for the difference picture the counting still goes on, and the
            // verdict is the same.
            if (diff) {
                unsigned char* d = Pixel(diff.get(), x, y);
                // Dividing the sum by 9 takes the mean and then a third of it, so white becomes
                // 765 / 9 = 85 and the red stands out.
                const unsigned char grey = static_cast<unsigned char>((a[0] + a[1] + a[2]) / 9);
                d[0] = differs ? 255 : grey;
                d[1] = differs ? 0 : grey;
                d[2] = differs ? 0 : grey;
                d[3] = 255;
            }
        }
    }
    const fs::path diffFile = out / (name + ".diff.png");
    // Up to kPixels differing pixels still pass, however large their difference.
    if (differing <= kPixels) {
        // A pass leaves nothing behind (an earlier failure's pictures included).
        for (const fs::path& f : {newFile, frameFile, diffFile}) fs::remove(f, ec);
        return true;
    }
    if (diff && !WritePng(diff.get(), diffFile, why)) written += Str("; ", why);
    // The box is scaled back to the frame's own pixels, and the + 1 takes in the last block whole:
    // with a scale of 4, small columns 3 to 5 read as 12 to 24. Here y counts down from the top
    // row.
    message = Str("the frame differs from ", reference.string(), ": ", differing, " of ", now->w * now->h,
                  " small pixels (at most ", kPixels, " may) by more than ", kChannel, " (at most ", worst,
                  "), in screen x ", left * kScale, " to ", (right + 1) * kScale, ", y ", top * kScale, " to ",
                  (bottom + 1) * kScale, written, ", the difference ", diffFile.string());
    return false;
}

}  // namespace engine
