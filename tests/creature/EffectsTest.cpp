// The small effects every scene builds on: digits, rocking, pulses, the grow-in and the
// progress bar.
#include <gtest/gtest.h>

#include "creature/Folha.h"
#include "creature/ProgressBar.h"
#include "creature/Shake.h"
#include "creature/StageNumbers.h"
#include "creature/Zoom.h"
#include "creature/ZoomMore.h"
#include "eggstage/CameraScript.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Each frame advances the clock by 0.02 s, so 50 of them make one second. The step counts and
// per-step rates in the tests below are all measured in these frames.
void Steps(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Frame(0.02);
}

TEST(StageNumbers, ShowsItsDigitNothingForMinusOneAndIgnoresOtherValues) {
    Engine e;
    Sprite digits[10];
    GameObject* o = e.NewObject("LevelNumber1", nullptr);
    auto* r = o->AddComponent<SpriteRenderer>();
    auto* d = o->AddComponent<StageNumbers>();
    // The sprites are told apart by address alone, so blank ones will do. They are filled in
    // before Adopt, so the first step already finds all ten.
    for (int i = 0; i < 10; ++i) d->numero[i] = &digits[i];
    e.Adopt(o);
    EXPECT_EQ(r->sprite, nullptr);
    Steps(e, 1);
    EXPECT_EQ(r->sprite, &digits[0]);  // a fresh digit shows 0 from its first step
    d->numeroEscolhido = 7;
    Steps(e, 1);
    EXPECT_EQ(r->sprite, &digits[7]);
    // 12 lies outside the ten digits, so the 7 from the step before must stay. Only -1 takes the
    // sprite away, which makes "no digit" different from "bad digit".
    d->numeroEscolhido = 12;
    Steps(e, 1);
    EXPECT_EQ(r->sprite, &digits[7]);
    d->numeroEscolhido = -1;
    Steps(e, 1);
    EXPECT_EQ(r->sprite, nullptr);
}

TEST(Shake, StopsAtItsFourthCountedPassThroughZero) {
    Engine e;
    GameObject* o = e.CreateObject("Egg");
    auto* s = o->AddComponent<Shake>();
    s->qtdeMovsMax = 4;
    s->angleMax = 10;
    s->velocity = 1;
    // It turns past +-10 at 11, 33, 55 and 77 and passes 0 after each turn at 22, 44, 66
    // and 88; the start from 0 is not counted.
    int steps = 0;
    while (s->active && steps < 500) Steps(e, 1), ++steps;
    EXPECT_EQ(steps, 88);
    float z = o->transform().eulerAngles().z;
    Steps(e, 30);
    // The comparison is exact because an inactive shake must not write the angle at all, not even
    // a tiny change.
    EXPECT_EQ(o->transform().eulerAngles().z, z);  // still until set active again
    // The side is set before the shake is switched on again, and a single step must already show
    // it as a half turn about y.
    s->positionRight = false;
    s->active = true;
    Steps(e, 1);
    EXPECT_FLOAT_EQ(o->transform().localEulerAngles().y, 180);
}

TEST(Zoom, BreathesBetweenItsLimits) {
    Engine e;
    GameObject* o = e.NewObject("imageBar", nullptr);
    o->transform().SetLocalScale({2, 2, 1});
    auto* z = o->AddComponent<Zoom>();
    z->velocity = 0.01f;
    e.Adopt(o);
    // Both start outside the possible range, so the first step replaces them with a real scale.
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        Steps(e, 1);
        lo = std::min(lo, o->transform().localScale().x);
        hi = std::max(hi, o->transform().localScale().x);
    }
    // The limits lie 0.1 either side of the starting scale of 2. The tolerance is one velocity
    // step of 0.01 and a little for rounding, since the scale may turn a step early or late.
    EXPECT_NEAR(hi, 2.1f, 0.011f);
    EXPECT_NEAR(lo, 1.9f, 0.011f);
}

TEST(ZoomMore, GrowsFromNothingToExactlyItsFullScaleAndRestartsWhenSetAgain) {
    Engine e;
    GameObject* o = e.NewObject("Figure", nullptr);
    o->transform().SetLocalScale({0.55f, 0.5f, 1});
    auto* z = o->AddComponent<ZoomMore>();
    e.Adopt(o);
    // One step passes before the effect is started, with the object still at the scale it must
    // later grow back to.
    Steps(e, 1);
    z->SetActive(true);
    EXPECT_TRUE(z->Zooming());
    Steps(e, 20);
    // 20 steps reach 0.2, which is 0.01 a step.
    EXPECT_NEAR(o->transform().localScale().x, 0.2f, 1e-4);
    z->SetActive(true);  // restarts from 0
    EXPECT_EQ(o->transform().localScale().x, 0.0f);
    // At 0.01 a step, x needs 55 steps to reach 0.55, so 60 leave a few to spare. The exact
    // comparisons below matter: summing 0.01 gathers rounding error, so the end has to land on the
    // full scale itself.
    Steps(e, 60);
    EXPECT_FALSE(z->Zooming());
    EXPECT_EQ(o->transform().localScale().x, 0.55f);
    EXPECT_EQ(o->transform().localScale().y, 0.5f);
}

TEST(ProgressBar, TenStepsPerCycleOfTenStagesAndAFlashingFullBar) {
    Engine e;
    GameObject* image = e.CreateObject("imageBar");
    image->transform().SetLocalScale({0.8f, 0.8f, 1});
    auto* pulse = image->AddComponent<Zoom>();
    GameObject* bar = e.NewObject("greenBar", nullptr);
    bar->AddComponent<SpriteRenderer>();
    auto* p = bar->AddComponent<ProgressBar>();
    e.Adopt(bar);
    // The width is 0.6 for each stage within its ten: stage 5 gives 3.0, and stage 11 starts again
    // like stage 1. Multiples of ten count as a full bar, not an empty one. The x moves 0.192 for
    // each stage after the first, so stage 5 adds 4 * 0.192 = 0.768 and stage 10 adds 9 * 0.192 =
    // 1.728. Green loses 0.1 a stage, but a full bar is back at 1.0.
    struct Case { int stage; float width, x, green; bool full; } cases[] = {
        {1, 0.6f, -1.765f, 0.9f, false},  {11, 0.6f, -1.765f, 0.9f, false}, {5, 3.0f, -1.765f + 0.768f, 0.5f, false},
        {10, 6.0f, -1.765f + 1.728f, 1.0f, true}, {20, 6.0f, -1.765f + 1.728f, 1.0f, true}, {30, 6.0f, -1.765f + 1.728f, 1.0f, true},
    };
    for (const Case& c : cases) {
        image->transform().SetLocalScale({1.3f, 1.3f, 1});  // a pulse left it bigger
        p->SetSize(c.stage);
        EXPECT_NEAR(bar->transform().localScale().x, c.width, 1e-5) << c.stage;
        EXPECT_NEAR(bar->transform().localPosition().x, c.x, 1e-5) << c.stage;
        auto* r = bar->GetComponent<SpriteRenderer>();
        EXPECT_NEAR(r->color.g, c.green, 1e-5) << c.stage;
        if (!c.full) {  // a full bar's blue follows green at its first flash
            EXPECT_NEAR(r->color.b, c.green, 1e-5) << c.stage;
        }
        EXPECT_EQ(p->Flashing(), c.full) << c.stage;
        EXPECT_EQ(pulse->active, c.full) << c.stage;
        // SetSize must bring the image back to its own 0.8 at once, whether the pulse is then on
        // or off; no step has run since the 1.3.
        EXPECT_EQ(image->transform().localScale().x, 0.8f) << c.stage;
    }
    // The last case left the bar full, so it is flashing here. Green falls from 1.0 to 0.7 in
    // these 30 steps.
    Steps(e, 30);  // the full bar flashes: green goes down first, blue follows
    auto* r = bar->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(r->color.g, 0.7f, 1e-4);
    EXPECT_EQ(r->color.b, r->color.g);
}

TEST(Folha, LeavesDriftAwayFromTheCentreTurningAsTheyGoAndTheModelLeafStaysPut) {
    Engine e;
    GameObject* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->AddComponent<CameraScript>();
    // The camera stands at x = 1, not 0, so the leaves at 0.5 and 1.5 lie on opposite sides of the
    // view's centre but both right of the world's origin.
    cam->transform().SetPosition({1, 0, -10});
    auto leaf = [&](const std::string& name, float x) {
        GameObject* o = e.NewObject(name, nullptr);
        o->transform().SetPosition({x, 5, 0});
        o->AddComponent<SpriteRenderer>();
        o->AddComponent<Rigidbody2D>();
        auto* f = o->AddComponent<Folha>();
        e.Adopt(o);
        f->DefinePosicao();
        return f;
    };
    Folha* left = leaf("Folha(Clone)", 0.5f);
    Folha* right = leaf("Folha(Clone)", 1.5f);
    // This leaf has the same place and components as the one before it; only the name without
    // "(Clone)" makes it the model.
    Folha* model = leaf("Folha", 1.5f);
    EXPECT_TRUE(left->RightDirection());
    EXPECT_FALSE(right->RightDirection());
    float a0 = left->Angle(), b0 = right->Angle();
    float y0 = right->transform().position().y;
    Steps(e, 50);
    // 40 degrees in 50 steps is 0.8 a step, and the two directions turn opposite ways.
    EXPECT_NEAR(left->Angle(), a0 - 40, 1e-3);
    EXPECT_NEAR(right->Angle(), b0 + 40, 1e-3);
    float moved = right->transform().position().x - 1.5f;
    // A leaf's speed may lie between 0.03 and 0.06 a step, so 50 steps take this one 1.5 to 3
    // units towards lower x.
    EXPECT_LE(moved, -50 * 0.03f + 1e-4);
    EXPECT_GE(moved, -50 * 0.06f - 1e-4);
    EXPECT_LT(right->transform().position().y, y0);  // falling under its light gravity
    float g = right->GetComponent<Rigidbody2D>()->gravityScale;
    EXPECT_TRUE(g == 0.1f || g == 0.2f);
    EXPECT_EQ(model->transform().position(), Vector3(1.5f, 5, 0));
    EXPECT_EQ(model->GetComponent<Rigidbody2D>()->gravityScale, 0);

    // Far below the view a leaf goes away by itself; the model leaf never does.
    std::uint64_t id = right->gameObject()->id();
    right->transform().SetPosition({1, -10.5f, 0});
    model->transform().SetPosition({1, -10.5f, 0});
    Steps(e, 1);
    EXPECT_FALSE(e.IsAlive(id));
    EXPECT_TRUE(e.IsAlive(model->gameObject()->id()));
}

}  // namespace
