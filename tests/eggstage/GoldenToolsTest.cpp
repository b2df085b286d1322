// Every breaking tool finishes the golden egg on the real stage, with real taps, in the hits
// its power gives: the strong tools' last hit lands on the total instead of passing it.
#include <gtest/gtest.h>

#include <sstream>

#include "creature/ItemBreaker.h"
#include "creature/Weapons.h"
#include "eggstage/BigEgg.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

bool Play(Engine& e, const std::string& text) {
    std::ostringstream out;
    PlaytestScript s(e, 60, out);
    std::istringstream in(text);
    return s.Parse(in, "golden") && s.Run() == 0;
}

TEST(GoldenTools, EveryToolOpensTheGoldenEggInTheTapsItsPowerGives) {
    RegisterGameComponents();
    for (const std::string& tool : WeaponsNames()) {
        SCOPED_TRACE(tool);
        Resources resources{Resources::DefaultRoots()};
        KeyStore store{":memory:"};
        store.SetInt(keys::NumeroFase, 100);
        store.SetInt(keys::StartGolden, 100);
        store.SetString(keys::Gdpr, "0");
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        Engine e(o);
        LocalAdNetwork::Default().SetFill(false);
        ASSERT_TRUE(e.LoadSceneNow("Gameplay"));
        ASSERT_TRUE(Play(e, "wait 1\n"));
        BigEgg* egg = BigEgg::Find();
        ASSERT_NE(egg, nullptr);
        ASSERT_TRUE(egg->faseGolden);
        auto* breaker = GameObject::Find("ItemBreaker")->GetComponent<ItemBreaker>();
        breaker->SetWeapon(tool);
        ASSERT_TRUE(Play(e, "wait 0.5\n"));
        const int power = egg->power;
        const int needed = (100 + power - 1) / power;
        // Taps during a crack's long swing are not hits: count the hits that counted.
        int taps = 0, hits = 0;
        while (!store.HasKey(keys::TotalZrb) && taps < 200) {
            const int before = egg->qtdeClicks;
            ASSERT_TRUE(Play(e, "tap BigEgg\nwait 0.9\n"));
            ++taps;
            if (egg->qtdeClicks != before) ++hits;
            // The countdown never shows less than what is left.
            EXPECT_LE(egg->qtdeClicks, 100);
        }
        EXPECT_TRUE(store.HasKey(keys::TotalZrb)) << "power " << power << ", count " << egg->qtdeClicks;
        EXPECT_EQ(hits, needed) << "power " << power;
        EXPECT_EQ(store.GetInt(keys::NumeroFase), 101);
    }
}

}  // namespace
