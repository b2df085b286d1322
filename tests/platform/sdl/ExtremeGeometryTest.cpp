// Real scenes drawn by the real renderer with one object pushed to an extreme scale or place,
// as damaged data or a stored number gone wild leaves it. Under the sanitizer build these are
// the frames that used to read and write out of bounds; here they must draw what they show
// and name the object once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "support/TempAssets.h"

namespace {

using namespace engine;

struct Case {
    const char* name;
    const char* scene;
    const char* object;  // PARENT/CHILD for a child
    const char* path;    // as the warning names it
    Vector3 scale;
    enum Outcome { Cut, CutBehind, Dropped } outcome;  // behind: cut, under the scene's background
};

// "A/B/C": the child C of the child B of the object A.
GameObject* FindPath(const std::string& path) {
    auto slash = path.find('/');
    GameObject* o = GameObject::Find(path.substr(0, slash));
    while (o && slash != std::string::npos) {
        const auto next = path.find('/', slash + 1);
        const std::string name = path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
        GameObject* found = nullptr;
        for (Transform* child : o->transform().children())
            if (!found && child->gameObject()->name == name) found = child->gameObject();
        o = found;
        slash = next;
    }
    return o;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

TEST(ExtremeGeometryTest, RealScenesDrawExtremeObjectsWithoutHarmAndNameThemOnce) {
    const Case cases[] = {
        {"a link button's child at scale 1e9", "Splash", "ButtonCards/ButtonCloseLinks", "/ButtonCards/ButtonCloseLinks",
         {1e9f, 1e9f, 1}, Case::Cut},
        // A closed card's picture waits on "Default", under the background, however large.
        {"a card's slice at scale -100000", "Cards", "Card1/ZorblinCard/CardParte05", "/Card1/ZorblinCard/CardParte05",
         {-100000, -100000, 1}, Case::CutBehind},
        {"the progress bar at -6e7", "Cards", "ProgressBar/greenBar", "/ProgressBar/greenBar", {-6e7f, 0.9f, 0.9f},
         Case::Cut},
        {"the title at scale 3.4e38", "Splash", "Titulo", "/Titulo", {3.4e38f, 3.4e38f, 1}, Case::Dropped},
    };
    RegisterGameComponents();
    GameManager::SetEditionSettings("drumlet");
    TempAssets shots;
    for (const Case& c : cases) {
        KeyStore store(":memory:");
        store.SetString("GDPR", "0");
        Resources resources(Resources::DefaultRoots());
        EngineOptions o;
        o.seed = 1;
        o.resources = &resources;
        o.store = &store;
        Engine e(o);
        // The card scene as the card edition plays it, entered from the menu.
        ASSERT_TRUE(e.LoadSceneNow("Splash")) << c.name;
        e.Frame(1.0 / 60.0);
        if (std::string(c.scene) != "Splash") {
            ASSERT_TRUE(e.LoadSceneNow(c.scene)) << c.name;
        }
        for (int i = 0; i < 30; ++i) e.Frame(1.0 / 60.0);
        GameObject* target = FindPath(c.object);
        ASSERT_NE(target, nullptr) << c.name;

        OffscreenRenderer plain, extreme;
        ASSERT_TRUE(plain.Ok() && extreme.Ok()) << plain.Error();
        target->SetActive(false);
        plain.Render(e);
        target->SetActive(true);
        target->transform().SetLocalScale(c.scale);
        Log::SetCapture(true);
        Log::TakeCaptured();
        extreme.Render(e);
        extreme.Render(e);
        std::string error;
        const std::string file = shots.Root() + "/" + c.scene + "-" + std::to_string(&c - cases) + ".png";
        ASSERT_TRUE(SaveScreenshot(e, file, error)) << c.name << ": " << error;
        const std::string log = Log::TakeCaptured();
        Log::SetCapture(false);

        const std::string named = std::string("object \"") + c.path + "\"";
        EXPECT_NE(log.find(named), std::string::npos) << c.name << ": " << log;
        EXPECT_EQ(log.find(named), log.rfind(named)) << c.name << ": named more than once: " << log;
        EXPECT_NE(log.find(c.outcome == Case::Dropped ? "not drawn" : "cut to the screen"), std::string::npos)
            << c.name << ": " << log;
        if (c.outcome == Case::Cut)
            EXPECT_FALSE(SamePixels(plain.Surface(), extreme.Surface())) << c.name << ": the object was not drawn";
        else
            EXPECT_TRUE(SamePixels(plain.Surface(), extreme.Surface())) << c.name << ": something of it shows";
        // ZT_KEEP_SHOTS=DIR keeps the screenshots to look at.
        if (const char* keep = std::getenv("ZT_KEEP_SHOTS"))
            std::filesystem::copy_file(file, std::string(keep) + "/" + std::filesystem::path(file).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    GameManager::SetEditionSettings("");
}

}  // namespace
