// Resources refuse what would hurt the game: sprites whose header claims a huge picture.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/Sprite.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// The first 24 bytes of a PNG: signature and the IHDR's width and height; no pixels follow.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
    return b + std::string(5, '\0');
}

TEST(Resources, SpritesBeyond8192OnASideAreRefusedWithTheFileNamed) {
    TempAssets assets;
    assets.Write("Sprites/Huge.png", PngHeader(65536, 65536));
    assets.Write("Sprites/Wide.png", PngHeader(8193, 16));
    assets.Write("Sprites/Negative.png", PngHeader(0x80000000u, 16));
    assets.Write("Sprites/Edge.png", PngHeader(8192, 8192));
    auto res = assets.MakeResources();
    Log::SetCapture(true);
    for (const char* name : {"Huge", "Wide", "Negative"}) {
        EXPECT_EQ(res->LoadSprite(std::string("Sprites/") + name), nullptr) << name;
        const std::string log = Log::TakeCaptured();
        EXPECT_NE(log.find(std::string(name) + ".png"), std::string::npos) << log;
        EXPECT_NE(log.find("warning"), std::string::npos) << log;
    }
    const Sprite* edge = res->LoadSprite("Sprites/Edge");
    Log::SetCapture(false);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->width, 8192);
}

}  // namespace
