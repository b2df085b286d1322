// The back and home buttons that several scenes share, and the blinking light: where the back
// button's fade hands over in each edition, a grey button that takes no tap, and the light's
// 0.4 s on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/ButtonBack.h"
#include "collection/Led.h"
#include "platform/core/Input.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/SceneExit.h"
#include "state/GameManager.h"
#include "support/StageWorld.h"
#include "support/Taps.h"

using namespace engine;

namespace {

// Stands for a scene's controller: counts the ways out it was asked for.
class ExitProbe : public Component, public SceneExit {
    ZT_COMPONENT(ExitProbe)
public:
    // Only counting, never loading another scene, keeps the probe and the black panel in place to
    // be read after the fade.
    void ExitBack() override { ++backs; }
    void ExitHome() override { ++homes; }
    int backs = 0, homes = 0;
};

// Edition, controllers, button and component are spliced into the JSON unescaped, so they must be
// plain names. Each controller becomes an object of that name carrying an ExitProbe, in the order
// given.
std::string Scene(const std::string& edition, const std::vector<std::string>& controllers,
                  const std::string& button = "ButtonBack", const std::string& component = "ButtonBack") {
    std::string s = R"({ "objects": [ { "name": "Main Camera", "tag": "MainCamera", "transform": { "position": [0, 0, -10] },
        "camera": { "orthographicSize": 6.4 } },)";
    // The edition is the field name itself: "quorvia" gives "quorvia": true. An empty one leaves
    // the GameManager object out altogether.
    if (!edition.empty())
        s += R"({ "name": "GameManager", "components": [ { "type": "GameManager", ")" + edition + R"(": true } ] },)";
    for (const std::string& c : controllers) s += R"({ "name": ")" + c + R"(", "components": [ { "type": "ExitProbe" } ] },)";
    // The panel is parked at x -30; the tests tell from its x and its alpha whether a fade has
    // begun.
    s += R"({ "name": "PanelBlack", "transform": { "position": [-30, 0] },
          "sprite": { "sprite": "Sprites/UI/PanelBlack", "layer": "PanelBlack" } },
        { "name": ")" + button + R"(", "sprite": { "sprite": "Sprites/UI/ButtonBack", "layer": "ButtonStage" },
          "circle": { "radius": 0.6 }, "components": [ { "type": ")" + component + R"(" } ] } ] })";
    return s;
}

struct SharedButtons : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        // Scenes name the probe by its type string, so it has to be registered before the first
        // one is opened.
        ComponentRegistry::Add<ExitProbe>();
    }
    void Open(const std::string& json) {
        w.Open(json);
        ComponentRegistry::Add<ExitProbe>();
    }
    // Null when the object is absent or carries no probe.
    ExitProbe* Probe(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<ExitProbe>() : nullptr;
    }
    // This only queues the tap, so frames must run after it before anything is checked. A failed
    // assertion leaves this helper, not the test that called it.
    void Tap(const std::string& name) { ASSERT_TRUE(test::QueueTap(*w.e, w.Object(name), name)); }
    StageWorld w;
};

TEST_F(SharedButtons, TheBackButtonsFadeHandsOverToTheScenesControllerByEdition) {
    // The order of the controllers does not decide. Under quorvia Almanix goes before Videos and
    // Videos before Battle, while PanelCard and BoxPuzzle are passed over; under vexlo PanelCard
    // goes before Videos, and Battle alone gets nothing.
    struct Case {
        std::string edition;  // "" : no game manager (the egg edition's rules)
        std::vector<std::string> controllers;
        std::string expected;  // "" : none, the screen stays black
    } cases[] = {
        {"quorvia", {"Videos", "Battle"}, "Videos"},
        {"quorvia", {"Battle"}, "Battle"},
        {"quorvia", {"Battle", "Videos", "Almanix"}, "Almanix"},
        {"quorvia", {"PanelCard", "BoxPuzzle"}, ""},
        {"", {"Battle"}, "Battle"},
        {"vexlo", {"Videos", "PanelCard"}, "PanelCard"},
        {"vexlo", {"Battle", "Videos"}, "Videos"},
        {"vexlo", {"BoxPuzzle"}, "BoxPuzzle"},
        {"vexlo", {"Battle"}, ""},
        {"drumlet", {"PanelCard", "Almanix"}, "Almanix"},
        {"drumlet", {"Videos"}, "Videos"},
    };
    for (const Case& c : cases) {
        // The edition settings are static and outlast a scene, so they are cleared lest one row's
        // edition leak into the next.
        GameManager::SetEditionSettings("");
        Open(Scene(c.edition, c.controllers));
        w.Frames(1);
        Tap("ButtonBack");
        w.Frames(40);
        // Stays empty when no probe was asked, which is what the rows expecting "" compare with.
        // For vexlo with Battle and Videos, Battle stays at 0 and Videos reaches 1, so the target
        // is "Videos".
        std::string target;
        for (const std::string& name : c.controllers) {
            ExitProbe* p = Probe(name);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->homes, 0);
            if (p->backs == 1) target = name;
            EXPECT_LE(p->backs, 1) << name;
        }
        EXPECT_EQ(target, c.expected) << c.edition << " " << c.controllers.front();
        // Checked for the rows without a taker too: the panel has moved from -30 to 0 and stays
        // opaque.
        auto* panel = w.Object("PanelBlack");
        EXPECT_EQ(panel->transform().position().x, 0);
        EXPECT_EQ(panel->GetComponent<SpriteRenderer>()->color.a, 1);
    }
}

// The object's name picks the way out: the ButtonBack component that asks for ExitBack on an
// object named ButtonBack asks for ExitHome here.
TEST_F(SharedButtons, ABackButtonByAnotherNameLeavesTheBookHomeAndTheHomeButtonToo) {
    for (const char* component : {"ButtonBack", "ButtonHome"}) {
        Open(Scene("quorvia", {"Almanix"}, "ButtonHomeCorner", component));
        w.Frames(1);
        Tap("ButtonHomeCorner");
        w.Frames(40);
        EXPECT_EQ(Probe("Almanix")->homes, 1) << component;
        EXPECT_EQ(Probe("Almanix")->backs, 0) << component;
    }
}

TEST_F(SharedButtons, AGreyButtonTakesNoTap) {
    for (const char* component : {"ButtonBack", "ButtonHome"}) {
        Open(Scene("quorvia", {"Almanix"}, "ButtonBack", component));
        w.Frames(1);
        auto* r = w.Object("ButtonBack")->GetComponent<SpriteRenderer>();
        // The colour alone locks the button; nothing else about it is changed, and painting it
        // white again below makes it work.
        r->color = {70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};
        Tap("ButtonBack");
        w.Frames(60);
        // The sum covers both ways out, so the check does not depend on which one the component
        // would ask for.
        EXPECT_EQ(Probe("Almanix")->backs + Probe("Almanix")->homes, 0) << component;
        EXPECT_EQ(w.Object("PanelBlack")->transform().position().x, -30) << component;
        EXPECT_EQ(w.Object("PanelBlack")->GetComponent<SpriteRenderer>()->color.a, 0) << component;
        // Pressed once, the button is grey and a second press is lost as well.
        r->color = {1, 1, 1, 1};
        // The first tap lands in the single frame that follows and greys the button, so the second
        // finds it grey and the sum stops at 1.
        Tap("ButtonBack");
        w.Frames(1);
        Tap("ButtonBack");
        w.Frames(60);
        EXPECT_EQ(Probe("Almanix")->backs + Probe("Almanix")->homes, 1) << component;
    }
}

// The scene sets no colour for the panel, and the two scenes differ only in the controller's name,
// so that name decides the starting alpha.
TEST_F(SharedButtons, TheBattlesBlackPanelStartsOpaque) {
    Open(Scene("quorvia", {"Battle"}));
    w.Frames(1);
    EXPECT_EQ(w.Object("PanelBlack")->GetComponent<SpriteRenderer>()->color.a, 1);
    Open(Scene("quorvia", {"Videos"}));
    w.Frames(1);
    EXPECT_EQ(w.Object("PanelBlack")->GetComponent<SpriteRenderer>()->color.a, 0);
}

TEST_F(SharedButtons, TheLightBlinksFourTenthsOfASecondOnAndOffOnItsScenesLayer) {
    struct Case {
        bool book;
        const char* lit;
    } cases[] = {{true, "ItemsAlmanix"}, {false, "StarRoleta"}};
    for (const Case& c : cases) {
        std::string s = R"({ "objects": [ )";
        // A bare object named Almanix, with no components, is enough to switch the light to the
        // book's layer.
        if (c.book) s += R"({ "name": "Almanix" }, )";
        s += R"({ "name": "Led", "sprite": { "sprite": "Sprites/Almanix/Led", "layer": "Default" },
                  "components": [ { "type": "Led" } ] } ] })";
        w.Open(s);
        auto* led = w.Get<Led>("Led");
        auto* r = w.Object("Led")->GetComponent<SpriteRenderer>();
        w.Steps(10);
        EXPECT_EQ(r->sortingLayerName, "Default");  // off until asked
        led->Piscar(true);
        // The lengths of the lit and dark runs, in fixed steps of 0.02 s.
        std::vector<int> runs;
        std::string last;
        for (int i = 0; i < 200; ++i) {
            w.Steps(1);
            // A change of layer opens a new run at 0, and the line below counts the current step
            // into it. The first step opens the first run, since no layer has been noted yet.
            if (r->sortingLayerName != last) runs.push_back(0), last = r->sortingLayerName;
            ++runs.back();
            if (i == 0) {
                EXPECT_EQ(r->sortingLayerName, c.lit);
            }
            EXPECT_TRUE(r->sortingLayerName == c.lit || r->sortingLayerName == "Default");
        }
        // 200 steps in runs of at most 21 give at least 9 runs; a light stuck on or off would give
        // one and leave the loop below nothing to check.
        ASSERT_GE(runs.size(), 8u);
        for (std::size_t k = 0; k + 1 < runs.size(); ++k) {  // the last run is cut off
            // 0.4 s at 0.02 s a step is 20 steps; 21 lets a change land one step late.
            EXPECT_GE(runs[k], 20) << k;
            EXPECT_LE(runs[k], 21) << k;
        }
        led->Piscar(false);
        w.Steps(1);
        EXPECT_EQ(r->sortingLayerName, "Default");
        // 50 steps are 1 s, longer than a lit and a dark run together, so a blink still pending
        // would show.
        w.Steps(50);
        EXPECT_EQ(r->sortingLayerName, "Default");
        // Asked again, it starts lit.
        led->Piscar(true);
        w.Steps(1);
        EXPECT_EQ(r->sortingLayerName, c.lit);
    }
}

}  // namespace
