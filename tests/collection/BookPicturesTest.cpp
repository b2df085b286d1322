// The collection book drawn by the real renderer under a picture budget far smaller than its
// pages: leafing to the last page and back lets the pictures of the pages left behind go, and
// each page drawn again, its pictures decoded anew, is the same picture as it first was. And
// the page a player leafs to next is handed to the back end to decode ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "collection/BookWorld.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlRenderer.h"

using namespace engine;

namespace {

// The first slice of a creature's figure.
std::string FirstSlicePath(int number) {
    std::string n = std::to_string(number);
    return "Sprites/Zorblins/Sliced/" + std::string(6 - n.size(), '0') + n + "_01";
}

struct BookPictures : BookWorld {
    void TearDown() override {
        SdlRenderer::SetPictureBudget(kDefaultPictureBudget);
        BookWorld::TearDown();
    }
    std::vector<unsigned char> Frame() {
        offscreen.Render(*e);
        const SDL_Surface* s = offscreen.Surface();
        const auto* p = static_cast<const unsigned char*>(s->pixels);
        return std::vector<unsigned char>(p, p + static_cast<std::size_t>(s->pitch) * s->h);
    }
    OffscreenRenderer offscreen;
};

TEST_F(BookPictures, PagesLetGoByTheBudgetComeBackAsTheSamePictures) {
    ASSERT_TRUE(offscreen.Ok()) << offscreen.Error();
    // A page's figures alone are 144 pictures of 64 KB: 9 MB.
    SdlRenderer::SetPictureBudget(std::size_t{6} << 20);
    for (int n = 1; n <= 151; n += 3) store.SetString(keys::Zorblin(n), "true");
    Almanix* book = Open();
    ASSERT_NE(book, nullptr);
    FadeIn();
    const int last = book->MaxPagina();
    std::vector<std::vector<unsigned char>> first;
    for (int page = 0; page <= last; ++page) {
        if (page > 0) {
            ASSERT_TRUE(book->TurnPage(Object("ButtonRight")));
        }
        Steps(10);
        first.push_back(Frame());
    }
    EXPECT_FALSE(first[0] == first[1]);  // the pages differ: each comparison below means something
    const std::uint64_t cacheLetGo = PictureCache::Shared().LetGo();
    EXPECT_GT(cacheLetGo, 0u);
    EXPECT_LE(PictureCache::Shared().Bytes(), std::size_t{6} << 20);
    for (int page = last - 1; page >= 0; --page) {
        ASSERT_TRUE(book->TurnPage(Object("ButtonLeft")));
        Steps(10);
        const std::vector<unsigned char> again = Frame();
        ASSERT_EQ(again.size(), first[static_cast<std::size_t>(page)].size());
        EXPECT_TRUE(again == first[static_cast<std::size_t>(page)]) << "page " << page;
    }
    // The way back decoded pictures again, and the renderer kept to its budget.
    EXPECT_GT(PictureCache::Shared().LetGo(), cacheLetGo);
    EXPECT_GT(offscreen.PicturesLetGo(), 0u);
}

}  // namespace

namespace {

TEST_F(BookPictures, TheNextPageTheWayThePlayerLeafsIsAskedForAhead) {
    std::vector<std::vector<std::string>> asked;
    Resources::SetPictureHint([&asked](std::vector<std::string> files) { asked.push_back(std::move(files)); });
    Almanix* book = Open();
    ASSERT_NE(book, nullptr);
    FadeIn();
    auto askedFor = [&](int number) {
        const std::string file = resources.LoadSprite(FirstSlicePath(number))->file;
        return !asked.empty() && std::find(asked.back().begin(), asked.back().end(), file) != asked.back().end();
    };
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().size(), 16u * 9u);
    EXPECT_TRUE(askedFor(17));  // page 1, opened on page 0
    ASSERT_TRUE(book->TurnPage(Object("ButtonRight")));
    ASSERT_TRUE(book->TurnPage(Object("ButtonRight")));
    EXPECT_TRUE(askedFor(49));  // page 3, on page 2
    ASSERT_TRUE(book->TurnPage(Object("ButtonLeft")));
    EXPECT_TRUE(askedFor(1));  // page 0, on page 1 leafing back
    EXPECT_FALSE(askedFor(33));
    Resources::SetPictureHint(nullptr);
}

}  // namespace
