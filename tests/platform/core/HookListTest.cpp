// The frame loop visits only the components that have a hook, yet in exactly the order of a
// walk over every object and component: scene order, then component order, whatever was
// added, removed, switched off or on since.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Notes its Update and LateUpdate; may run an action in its Update once.
class Ticker : public Component {
    ZT_COMPONENT(Ticker)
public:
    void Update() override {
        Journal().push_back(label + ":U");
        if (action) {
            auto a = action;
            action = nullptr;
            a();
        }
    }
    void LateUpdate() override { Journal().push_back(label + ":L"); }
    std::string label;
    std::function<void()> action;
};

// Has no per-frame hook of its own: never in the lists, never called.
class Still : public Component {
    ZT_COMPONENT(Still)
};

// Derives from a declared component without declaring itself: it must still be called.
class LateTicker : public Still {
public:
    void Update() override { Journal().push_back(label + ":U"); }
    std::string label;
};

class HookListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        w.Start();
    }
    Ticker* Add(GameObject* o, const std::string& label) {
        auto* t = o->AddComponent<Ticker>();
        t->label = label;
        return t;
    }
    std::vector<std::string> Frame() {
        Journal().clear();
        w.Frames(1);
        return Journal();
    }
    using Names = std::vector<std::string>;
    TestWorld w;
};

TEST(HookMask, NamesTheHooksAClassDefines) {
    EXPECT_EQ(HookMaskOf<Ticker>(), unsigned(kUpdateHook | kLateUpdateHook));
    EXPECT_EQ(HookMaskOf<Still>(), 0u);
    Still still;
    LateTicker late;
    EXPECT_EQ(still.HookMask(), 0u);
    EXPECT_EQ(late.HookMask(), unsigned(kAllHooks));  // undeclared: every hook, to be safe
}

TEST_F(HookListTest, ChangesKeepSceneOrderThenComponentOrder) {
    GameObject* a = w.engine->CreateObject("A");
    GameObject* b = w.engine->CreateObject("B");
    Add(a, "a1");
    a->AddComponent<Still>();
    Add(b, "b1");
    w.Frames(1);  // starts them
    EXPECT_EQ(Frame(), (Names{"a1:U", "b1:U", "a1:L", "b1:L"}));

    // A component added later to the older object runs before the newer object's.
    Add(a, "a2");
    GameObject* c = w.engine->CreateObject("C");
    c->AddComponent<LateTicker>()->label = "c1";
    w.Frames(1);
    EXPECT_EQ(Frame(), (Names{"a1:U", "a2:U", "b1:U", "c1:U", "a1:L", "a2:L", "b1:L"}));

    // Switched off and on again: back in its own place, not at the end.
    a->GetComponent<Ticker>()->SetEnabled(false);
    EXPECT_EQ(Frame(), (Names{"a2:U", "b1:U", "c1:U", "a2:L", "b1:L"}));
    a->GetComponent<Ticker>()->SetEnabled(true);
    b->SetActive(false);
    EXPECT_EQ(Frame(), (Names{"a1:U", "a2:U", "c1:U", "a1:L", "a2:L"}));
    b->SetActive(true);
    w.Frames(1);

    // Destroyed: no hook from then on, and gone at the end of the frame; the others keep
    // their order, before and after something new comes at the end.
    Destroy(a);
    EXPECT_EQ(Frame(), (Names{"b1:U", "c1:U", "b1:L"}));
    Add(w.engine->CreateObject("E"), "e1");
    Add(b, "b2");
    w.Frames(1);
    EXPECT_EQ(Frame(), (Names{"b1:U", "b2:U", "c1:U", "e1:U", "b1:L", "b2:L", "e1:L"}));
}

TEST_F(HookListTest, AHookThatDeactivatesItsObjectStopsItsOtherComponents) {
    GameObject* a = w.engine->CreateObject("A");
    GameObject* b = w.engine->CreateObject("B");
    Ticker* first = Add(a, "a1");
    Add(a, "a2");
    Add(b, "b1");
    w.Frames(1);
    first->action = [a] { a->SetActive(false); };
    // What is made during the pass has not started and runs nothing this frame.
    b->GetComponent<Ticker>()->action = [this] { Add(w.engine->CreateObject("D"), "d1"); };
    EXPECT_EQ(Frame(), (Names{"a1:U", "b1:U", "b1:L"}));
    EXPECT_EQ(Frame(), (Names{"b1:U", "d1:U", "b1:L", "d1:L"}));
}

}  // namespace
