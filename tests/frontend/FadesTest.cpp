// The fade protocol's lengths and the white panel's two uses.
#include <gtest/gtest.h>

#include "frontend/PanelBlack.h"
#include "frontend/PanelWhite.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct FadeWorld : ::testing::Test {
    // The caller still has to run one frame before starting a fade, so that the panel's Start has
    // happened.
    PanelBlack* MakeBlack(float alpha) {
        GameObject* o = e.NewObject("PanelBlack", nullptr);
        panel = o->AddComponent<SpriteRenderer>();
        black = o->AddComponent<PanelBlack>();
        e.Adopt(o);
        panel->color.a = alpha;  // after the creation's opaque white
        return black;
    }
    // Fixed steps until the predicate holds; the count of steps it took.
    template <class F>
    int StepsUntil(F done, int limit = 200) {
        int n = 0;
        while (!done() && n < limit) e.RunFixedStep(), ++n;
        // A predicate that never holds ends at the limit, so a stuck fade shows up as a wrong
        // count instead of a hang.
        return n;
    }
    Engine e;
    SpriteRenderer* panel = nullptr;
    PanelBlack* black = nullptr;
};

// Each step takes 0.03 off the alpha: 33 steps leave 1 - 0.99 = 0.01, and the 34th would pass
// zero, so it is held at exactly 0. The same step ends the fade and moves the panel aside to x =
// -30.
TEST_F(FadeWorld, AnOpeningFadeFromOpaqueTakes34Steps) {
    MakeBlack(1);
    e.Frame(1.0 / 60);  // Start
    black->SetShowPanelBlack(true);
    for (int i = 0; i < 33; ++i) e.RunFixedStep();
    EXPECT_NEAR(panel->color.a, 0.01f, 1e-4);
    EXPECT_TRUE(black->ShowPanelBlack());
    e.RunFixedStep();
    EXPECT_FALSE(black->ShowPanelBlack());
    EXPECT_EQ(panel->color.a, 0);
    EXPECT_EQ(black->transform().position(), Vector3(-30, 0, 0));
}

// Without this rule a panel already at 0 would have nothing to fade. It is taken as 1 instead, so
// the first step gives 1 - 0.03 = 0.97.
TEST_F(FadeWorld, AnAlphaOfExactlyZeroOpensAsIfOpaque) {
    MakeBlack(1);
    e.Frame(1.0 / 60);
    panel->color.a = 0;
    black->SetShowPanelBlack(true);
    e.RunFixedStep();
    EXPECT_NEAR(panel->color.a, 0.97f, 1e-6);
}

TEST_F(FadeWorld, AClosingFadeFromClearTakes34StepsAndThenAsksForTheNextScene) {
    MakeBlack(1);
    e.Frame(1.0 / 60);
    panel->color.a = 0;
    black->nameNextScene = "Gameplay";
    black->SetFinalize(true);
    EXPECT_EQ(black->transform().position(), Vector3(0, 0, 0));
    int steps = StepsUntil([&] { return e.LastSceneRequest() == "Gameplay"; });
    EXPECT_EQ(steps, 34);
    EXPECT_EQ(panel->color.a, 1);
}

TEST(PanelWhiteTest, AFlashHidesAfter20StepsAndTheBackdropIsTranslucentOnItsOrder) {
    Engine e;
    GameObject* o = e.NewObject("PanelWhite", nullptr);
    auto* r = o->AddComponent<SpriteRenderer>();
    auto* white = o->AddComponent<PanelWhite>();
    e.Adopt(o);
    e.Frame(1.0 / 60);
    EXPECT_FALSE(o->activeSelf());  // hidden before its first frame
    white->SetShowWithFade(true);
    EXPECT_TRUE(o->activeSelf());
    int steps = 0;
    while (o->activeSelf() && steps < 100) e.RunFixedStep(), ++steps;
    EXPECT_EQ(steps, 20);
    // The flash's alpha is not restored: a second flash ends at its first step.
    white->SetShowWithFade(true);
    e.RunFixedStep();
    EXPECT_FALSE(o->activeSelf());

    // Set while the panel is inactive; the order has to survive its being shown.
    white->SetSortingOrder(22);
    white->SetShowWithoutFade(true);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(r->sortingOrder, 22);
    // The translucent use sets its own alpha, about 0.588, whatever the flashes before it left
    // behind.
    EXPECT_NEAR(r->color.a, 150 / 255.0f, 1e-6);
    white->SetSortingLayerName("Panel");
    EXPECT_EQ(r->sortingLayerName, "Panel");
    white->TurnActive(false);
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
