// silhouette-check: how different the creatures' outlines are, read back from the generator's
// output. Each figure's nine slices are put together again, its alpha mask (alpha >= 50 %) is
// cropped to its bounding box and scaled to 64 x 64; two creatures count as different when
// their masks disagree on more than 35 % of their union. A figure whose mask reaches the
// picture's edge has a part cut off, and fails the check. Also checks that creatures.json gives
// every creature a body plan, with at least eight plans and none on more than a fifth of them.
//   silhouette-check ASSET_DIR [MIN_SHARE]     exits 1 when the share of different pairs < MIN_SHARE
#include <png.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kCount = 251, kSlice = 128, kFigure = 3 * kSlice, kSide = 64;
using Mask = std::bitset<kSide * kSide>;

std::vector<unsigned char> readAlpha(const std::string& path, int& w, int& h) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw std::runtime_error("cannot read " + path);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        throw std::runtime_error("cannot decode " + path);
    }
    png_init_io(png, f);
    png_read_info(png, info);
    w = int(png_get_image_width(png, info));
    h = int(png_get_image_height(png, info));
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB_ALPHA || png_get_bit_depth(png, info) != 8)
        throw std::runtime_error(path + " is not 8-bit RGBA");
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4), alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) png_read_row(png, rgba.data() + size_t(y) * size_t(w) * 4, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4 + 3];
    return alpha;
}

// The whole 384 x 384 figure's mask from its nine slices.
std::vector<bool> figureMask(const std::string& dir, int number) {
    char id[16];
    std::snprintf(id, sizeof id, "%06d", number);
    std::vector<bool> mask(size_t(kFigure) * kFigure, false);
    for (int s = 0; s < 9; ++s) {
        int w = 0, h = 0;
        std::string path = dir + "/Sprites/Zorblins/Sliced/" + id + "_0" + std::to_string(s + 1) + ".png";
        std::vector<unsigned char> a = readAlpha(path, w, h);
        if (w != kSlice || h != kSlice) throw std::runtime_error(path + " is not 128 x 128");
        int ox = (s % 3) * kSlice, oy = (s / 3) * kSlice;
        for (int y = 0; y < kSlice; ++y)
            for (int x = 0; x < kSlice; ++x)
                mask[size_t(oy + y) * kFigure + size_t(ox + x)] = a[size_t(y) * kSlice + size_t(x)] >= 128;
    }
    return mask;
}

// Crop to the bounding box, then scale to kSide x kSide: a cell is set when most of the
// pixels it covers are.
Mask normalised(const std::vector<bool>& m) {
    int x0 = kFigure, y0 = kFigure, x1 = -1, y1 = -1;
    for (int y = 0; y < kFigure; ++y)
        for (int x = 0; x < kFigure; ++x)
            if (m[size_t(y) * kFigure + size_t(x)]) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    Mask out;
    if (x1 < 0) return out;
    const double w = x1 - x0 + 1, h = y1 - y0 + 1;
    for (int cy = 0; cy < kSide; ++cy)
        for (int cx = 0; cx < kSide; ++cx) {
            int ax = x0 + int(cx * w / kSide), bx = std::max(ax + 1, x0 + int((cx + 1) * w / kSide));
            int ay = y0 + int(cy * h / kSide), by = std::max(ay + 1, y0 + int((cy + 1) * h / kSide));
            int on = 0, all = 0;
            for (int y = ay; y < by; ++y)
                for (int x = ax; x < bx; ++x) on += m[size_t(y) * kFigure + size_t(x)], ++all;
            out[size_t(cy) * kSide + size_t(cx)] = 2 * on >= all;
        }
    return out;
}

// Each creature's body plan from creatures.json, index 0 unused; empty when the file is missing.
std::vector<std::string> readPlans(const std::string& dir) {
    std::ifstream f(dir + "/creatures.json");
    if (!f) return {};
    nlohmann::json j = nlohmann::json::parse(f);
    std::vector<std::string> plans(kCount + 1);
    for (int n = 1; n <= kCount; ++n) plans[size_t(n)] = j.at("creatures").at(std::to_string(n)).at("plan").get<std::string>();
    return plans;
}

int checkPlans(const std::vector<std::string>& plans) {
    if (plans.empty()) {
        std::fprintf(stderr, "silhouette-check: no creatures.json\n");
        return 1;
    }
    std::map<std::string, int> uses;
    for (int n = 1; n <= kCount; ++n) uses[plans[size_t(n)]]++;
    int failures = 0;
    std::printf("body plans:");
    for (const auto& [plan, count] : uses) {
        std::printf(" %s %d", plan.c_str(), count);
        if (count * 5 > kCount) ++failures;
    }
    std::printf("\n");
    if (uses.size() < 8) ++failures;
    if (failures) std::fprintf(stderr, "silhouette-check: want at least 8 plans, none on more than a fifth\n");
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: silhouette-check ASSET_DIR [MIN_SHARE]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const double minShare = argc > 2 ? std::atof(argv[2]) : 0.0;
    try {
        std::vector<Mask> masks;
        int rc = 0;
        for (int n = 1; n <= kCount; ++n) {
            std::vector<bool> m = figureMask(dir, n);
            bool edge = false;
            for (int i = 0; i < kFigure; ++i)
                edge = edge || m[size_t(i)] || m[size_t(kFigure - 1) * kFigure + size_t(i)] || m[size_t(i) * kFigure] ||
                       m[size_t(i) * kFigure + size_t(kFigure - 1)];
            if (edge) {
                std::fprintf(stderr, "silhouette-check: creature %d reaches the edge of its picture\n", n);
                rc = 1;
            }
            masks.push_back(normalised(m));
        }
        const std::vector<std::string> plans = readPlans(dir);
        // Alike pairs by the plans of the two, to show which builds are too close.
        std::map<std::pair<std::string, std::string>, std::pair<int, int>> byPlans;
        long pairs = 0, different = 0;
        for (int a = 0; a < kCount; ++a)
            for (int b = a + 1; b < kCount; ++b) {
                size_t uni = (masks[size_t(a)] | masks[size_t(b)]).count();
                size_t diff = (masks[size_t(a)] ^ masks[size_t(b)]).count();
                ++pairs;
                bool apart = uni > 0 && double(diff) > 0.35 * double(uni);
                different += apart;
                if (!plans.empty()) {
                    auto key = std::minmax(plans[size_t(a + 1)], plans[size_t(b + 1)]);
                    auto& cell = byPlans[{key.first, key.second}];
                    cell.first += !apart;
                    cell.second++;
                }
            }
        std::vector<std::pair<double, std::string>> alike;
        for (const auto& [key, cell] : byPlans)
            alike.push_back({double(cell.first) / cell.second, key.first + "/" + key.second});
        std::sort(alike.rbegin(), alike.rend());
        if (!alike.empty()) std::printf("most alike plans (share of alike pairs):");
        for (size_t i = 0; i < alike.size() && i < 8; ++i) std::printf(" %s %.0f %%", alike[i].second.c_str(), 100 * alike[i].first);
        if (!alike.empty()) std::printf("\n");
        const double share = double(different) / double(pairs);
        std::printf("silhouettes: %ld of %ld pairs differ in more than 35 %% of their union (%.1f %%)\n",
                    different, pairs, 100.0 * share);
        if (share < minShare) rc = 1;
        if (share < minShare) std::fprintf(stderr, "silhouette-check: want at least %.1f %%\n", 100.0 * minShare);
        rc |= checkPlans(plans);
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "silhouette-check: %s\n", e.what());
        return 1;
    }
}
