// The menu on a full disk: the first write that cannot be saved is told to the player once, by
// a ribbon of words the real renderer draws over the scene, for five seconds of game time.
#include "platform/store/StoreNotice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/render/Overlay.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "support/SmallDisk.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// How many pixels of the ribbon's rectangle differ between two frames.
int Differing(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 1280 - 300; y < 1280 - 170; ++y)
        for (int x = 40; x < 680; ++x)
            n += std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch + x * 4,
                             static_cast<Uint8*>(b->pixels) + y * b->pitch + x * 4, 3) != 0;
    return n;
}

TEST(StoreNotice, AFullDiskIsToldOnceOverTheMenuAndTheGamePlaysOn) {
    std::string pattern = (fs::temp_directory_path() / "zt-notice-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    {
        SmallDisk disk(pattern + "/disk", "256k");
        if (!disk.mounted) GTEST_SKIP() << "cannot mount a small tmpfs here";
        KeyStore store(disk.dir + "/store.db");
        store.SetString("GDPR", "0");
        RegisterGameComponents();
        GameManager::SetEditionSettings("quorvia");
        Resources resources(Resources::DefaultRoots());
        EngineOptions o;
        o.seed = 1;
        o.resources = &resources;
        o.store = &store;
        Engine e(o);
        StoreNotice notice(store, e);
        Overlays::Add(&notice);
        ASSERT_TRUE(e.LoadSceneNow("Splash"));
        // The start interstitial is closed as a player would: the menu is what is looked at.
        for (int i = 0; i < 600; ++i) {
            e.Frame(1.0 / 60.0);
            LocalAdNetwork::Default().Close();
        }
        OffscreenRenderer before, during, after;
        before.Render(e);

        disk.Fill();
        store.SetInt("NumeroFase", 3);
        e.Frame(1.0 / 60.0);
        during.Render(e);
        EXPECT_GT(Differing(before.Surface(), during.Surface()), 20000) << "the ribbon is not on the screen";
        EXPECT_EQ(store.GetInt("NumeroFase"), 3) << "the game plays on with what it wrote";
        std::string error;
        const char* keep = std::getenv("ZT_KEEP_SHOTS");
        if (keep) {
            ASSERT_TRUE(SaveScreenshot(e, std::string(keep) + "/not-saved.png", error)) << error;
        }

        for (int i = 0; i < 60 * 6; ++i) e.Frame(1.0 / 60.0);
        store.SetInt("TOTALCOINS", 1);  // fails again: told only once
        e.Frame(1.0 / 60.0);
        after.Render(e);
        EXPECT_LT(Differing(before.Surface(), after.Surface()), 2000) << "the ribbon stayed or came back";
        Overlays::Remove(&notice);
        GameManager::SetEditionSettings("");
        disk.Free();
    }
    fs::remove_all(pattern);
}

}  // namespace
