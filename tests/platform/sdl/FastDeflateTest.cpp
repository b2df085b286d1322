// The screenshots' compressor: whatever the picture, zlib inflates its stream to exactly the
// unfiltered rows, and the bytes do not depend on the number of threads.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/FastDeflate.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    std::size_t width, height, padding;  // pixels of 4 bytes; bytes past each row
    int kind;                            // 0 flat, 1 noise, 2 repeated gradient rows, 3 stripes and runs
};

std::vector<std::uint8_t> Picture(const Case& c, std::size_t pitch) {
    std::vector<std::uint8_t> p(pitch * c.height, 0xee);  // the padding must not reach the stream
    std::mt19937 random(static_cast<unsigned>(c.width * 131 + c.height));
    for (std::size_t y = 0; y < c.height; ++y)
        for (std::size_t x = 0; x < c.width * 4; ++x) {
            std::uint8_t& b = p[y * pitch + x];
            switch (c.kind) {
                case 0: b = static_cast<std::uint8_t>(x % 4 == 3 ? 255 : 40 + x % 4); break;
                case 1: b = static_cast<std::uint8_t>(random()); break;
                case 2: b = static_cast<std::uint8_t>(x / 4 + (y / 9) * 3); break;
                default: b = static_cast<std::uint8_t>(((x / 4) % 17 < 9 ? 200 : y) + (random() % 23 == 0 ? 1 : 0)); break;
            }
        }
    return p;
}

TEST(FastDeflateTest, InflatesToTheUnfilteredRowsWhateverThePicture) {
    const Case cases[] = {
        {"flat colour", 720, 40, 0, 0},
        {"noise", 97, 53, 12, 1},
        {"repeated gradient rows", 300, 100, 0, 2},
        {"stripes with specks", 257, 77, 4, 3},
        {"one pixel", 1, 1, 0, 1},
        {"fewer rows than strips", 50, 3, 0, 3},
        {"a row longer than the window", 9000, 4, 0, 2},
        {"one column", 1, 1000, 8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t rowBytes = c.width * 4, pitch = rowBytes + c.padding;
        const std::vector<std::uint8_t> picture = Picture(c, pitch);
        std::vector<std::uint8_t> expected;
        for (std::size_t y = 0; y < c.height; ++y) {
            expected.push_back(0);
            expected.insert(expected.end(), picture.begin() + static_cast<long>(y * pitch),
                            picture.begin() + static_cast<long>(y * pitch + rowBytes));
        }
        const std::vector<std::uint8_t> one = DeflateRows(picture.data(), pitch, rowBytes, c.height, 4, 1);
        const std::vector<std::uint8_t> four = DeflateRows(picture.data(), pitch, rowBytes, c.height, 4, 4);
        EXPECT_EQ(one, four);
        std::vector<std::uint8_t> back(expected.size() + 16);
        uLongf size = static_cast<uLongf>(back.size());
        ASSERT_EQ(uncompress(back.data(), &size, one.data(), static_cast<uLong>(one.size())), Z_OK);
        back.resize(size);
        ASSERT_EQ(back, expected);
        // Repeats one pixel back and one row up are found (a row wider than the window has none up).
        if (c.kind == 0) {
            EXPECT_LT(one.size(), expected.size() / 20);
        }
        if (c.kind == 2 && rowBytes < 32768) {
            EXPECT_LT(one.size(), expected.size() / 5) << "8 rows in 9 repeat the one above";
        }
        if (c.kind == 1) {
            EXPECT_LT(one.size(), expected.size() + expected.size() / 8 + 64) << "noise stays near its size";
        }
    }
}

}  // namespace
