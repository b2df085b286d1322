// Every tap target of every scene is big enough for a small finger: at least 7 mm, which is
// 44 px on a 390 px wide phone page, 0.81 world units of the 7.2 unit wide view. Targets are
// the colliders that take taps (not triggers, not shrunk to nothing), measured on the screen
// after the scene has settled.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

constexpr float kMinTarget = 44.0f / 390.0f * 7.2f;

struct Case {
    const char* product;
    const char* scene;
};

const Case kCases[] = {
    {"quorvia", "Splash"}, {"quorvia", "Gameplay"}, {"quorvia", "Almanix"}, {"quorvia", "Battle"},
    {"quorvia", "Videos"}, {"quorvia", "Tutorial"}, {"vexlo", "Puzzle"},    {"drumlet", "Cards"},
};

TEST(TapTargets, EveryTargetOfEverySceneIsAtLeastSevenMillimetres) {
    RegisterGameComponents();
    Application::SetHeadless(true);
    Application::OverrideClock({2026, 12, 23, 10, 0, 0});
    Resources resources{Resources::DefaultRoots()};
    std::ostringstream small;
    for (const Case& c : kCases) {
        GameManager::SetEditionSettings(c.product);
        KeyStore store{":memory:"};
        store.SetString(keys::Gdpr, "0");
        store.SetInt(keys::NumeroFase, 2);
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        Engine e(o);
        ASSERT_TRUE(e.LoadSceneNow(c.scene)) << c.scene;
        LocalAdNetwork& network = LocalAdNetwork::Default();
        for (int i = 0; i < 60 * 6; ++i) {
            e.Frame(1.0 / 60);
            // A shown ad pauses the scene: closed, as a player would.
            if (network.Showing() != LocalAdNetwork::FullScreen::None) network.Close();
        }
        ASSERT_GT(Time::time(), 5.0f) << c.product << " " << c.scene << " did not run";
        for (const auto& obj : e.Objects()) {
            if (obj->IsDestroyed() || !obj->activeInHierarchy()) continue;
            for (const Collider2D* col : obj->GetComponents<Collider2D>()) {
                if (col->isTrigger || !col->enabled()) continue;
                const WorldShape s = col->Shape();
                const float w = s.circle ? 2 * s.radius : 2 * std::hypot(s.axisX.x, s.axisX.y);
                const float h = s.circle ? 2 * s.radius : 2 * std::hypot(s.axisY.x, s.axisY.y);
                if (w <= 0.01f || h <= 0.01f) continue;  // a collider shrunk to nothing takes no tap
                if (w < kMinTarget || h < kMinTarget)
                    small << c.product << " " << c.scene << " " << obj->name << ": " << w << " x " << h << "\n";
            }
        }
    }
    GameManager::SetEditionSettings("");
    Application::ClearClockOverride();
    EXPECT_EQ(small.str(), "") << "tap targets under " << kMinTarget << " units";
}

}  // namespace
