// The tutorial on its real scene: the demonstration's timings (the first step more than
// 0.85 s after creation and after the fade-in, a strike 0.75 s later, the play button at the
// end of the first run, the next run 1.75 s after it), and the play button taken once.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleWorld.h"
#include "frontend/Tutorial.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

struct TutorialTest : ::testing::Test {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(w.Open("Tutorial")); }
    float GloveX() { return w.Object("Glove")->transform().position().x; }
    // Steps until the glove strikes: the engine time of that step.
    float NextStrike() {
        EXPECT_GT(w.StepsUntil([&] { return GloveX() == 0.77f; }, 1000), 0);
        const float at = Time::time();
        w.StepsUntil([&] { return GloveX() != 0.77f; }, 1000);
        return at;
    }
    BattleWorld w;
};

TEST_F(TutorialTest, TheDemonstrationStrikesTwiceShowsThePlayButtonAndRepeats) {
    const float start = Time::time();
    EXPECT_EQ(GameObject::Find("ButtonPlay"), nullptr);
    EXPECT_EQ(GameObject::Find("Rachado1"), nullptr);
    const float first = NextStrike() - start;
    EXPECT_NEAR(first, 1.62f, 0.005f);  // step 0 at 0.86 s, the strike 0.75 s after it
    EXPECT_NE(GameObject::Find("Rachado3"), nullptr);
    EXPECT_EQ(GameObject::Find("Rachado4"), nullptr);
    const float second = NextStrike() - start;
    EXPECT_NEAR(second - first, 1.52f, 0.005f);
    ASSERT_GT(w.StepsUntil([&] { return GameObject::Find("ButtonPlay") != nullptr; }, 200), 0);
    EXPECT_NEAR(Time::time() - start, 4.66f, 0.005f);
    EXPECT_EQ(GameObject::Find("BigEgg"), nullptr);
    EXPECT_EQ(GameObject::Find("Rachado4"), nullptr);
    EXPECT_EQ(w.Object("ZorblinParte05")->GetComponent<SpriteRenderer>()->sortingOrder, 4);
    const float next = NextStrike() - start;
    EXPECT_NEAR(next - first, 5.56f, 0.005f);  // a 5.5 s cycle, each step firing on the step past its wait
    EXPECT_NE(GameObject::Find("BigEgg"), nullptr);
    EXPECT_NE(GameObject::Find("ButtonPlay"), nullptr);  // it stays from the first run on
}

TEST_F(TutorialTest, ThePlayButtonIsTakenOnceAndFadesOutToTheVersusScreen) {
    ASSERT_GT(w.StepsUntil([&] { return GameObject::Find("ButtonPlay") != nullptr; }, 400), 0);
    w.Tap("ButtonPlay");
    EXPECT_EQ(w.store.GetInt(keys::Tutorial), 1);
    Tutorial* tutorial = w.Object("Tutorial")->GetComponent<Tutorial>();
    EXPECT_TRUE(tutorial->Finalize());
    auto* r = w.Object("ButtonPlay")->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(r->color.r, 70 / 255.0f, 1e-6);
    w.store.DeleteKey(keys::Tutorial);
    w.Tap("ButtonPlay");  // grey: refused
    EXPECT_FALSE(w.store.HasKey(keys::Tutorial));
    int steps = 1;
    while (w.e->ActiveSceneName() != "BattlePanel" && steps < 100) {
        w.Steps(1);
        ++steps;
    }
    EXPECT_EQ(w.e->ActiveSceneName(), "BattlePanel");
    EXPECT_NEAR(steps, 34, 1);
}

}  // namespace
