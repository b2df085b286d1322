// Scene and prefab files: prefab instances with overrides, and data errors that name the
// file, the object path and the field while the rest of the scene still loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/PanelBlack.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Recorder.h"
#include "state/GameComponents.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

// Matches any part of any message, so it says nothing of order or number; tests that care how many
// errors there are check the size as well.
bool HasError(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

TEST(SceneFile, PrefabInstancesTakeTheirOverrides) {
    // The scene names its components by type, so the type has to be registered before the load.
    ComponentRegistry::Add<Recorder>();
    TestWorld w;
    w.assets.Write("prefabs/Card.json", R"({
        "name": "Card", "tag": "Card",
        "sprite": {"layer": "Default", "order": 3, "color": "#ff000080"},
        "circle": {"radius": 0.5},
        "components": [{"type": "Recorder", "label": "card"}],
        "children": [{"name": "Face", "transform": {"position": [0, 1]}},
                     {"name": "Back", "active": false}]
    })");
    // Card07 overrides by merging: its sprite gives only the order and keeps the prefab's colour,
    // its Recorder entry changes the one the prefab already has, and its children are matched by
    // name. "Back" is changed in place while "Extra" matches none and is added, so two children
    // become three.
    w.assets.Scene("Board", R"({"objects": [
        {"prefab": "Prefabs/Card", "name": "Card07", "transform": {"position": [2, 0]},
         "sprite": {"order": 9}, "components": [{"type": "Recorder", "label": "seven"}],
         "children": [{"name": "Back", "active": true}, {"name": "Extra"}]},
        {"prefab": "Prefabs/Card", "name": "Card08"}
    ]})");
    w.Start();
    ASSERT_TRUE(w.engine->LoadSceneNow("Board"));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(SceneLoader::LastErrors().empty()) << SceneLoader::LastErrors().front();
    GameObject* c7 = GameObject::Find("Card07");
    ASSERT_NE(c7, nullptr);
    EXPECT_EQ(c7->tag, "Card");
    auto* r = c7->GetComponent<SpriteRenderer>();
    EXPECT_EQ(r->sortingOrder, 9);
    // The last two digits of "#ff000080" are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(r->color.a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c7->GetComponent<CircleCollider2D>()->radius, 0.5f);
    EXPECT_EQ(c7->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(c7->GetComponent<Recorder>()->label, "seven");
    EXPECT_EQ(c7->transform().childCount(), 3);
    // position() is in world space: Face stands at (0, 1) within a card that the scene puts at (2,
    // 0), which gives (2, 1, 0).
    EXPECT_EQ(c7->transform().Find("Face")->position(), Vector3(2, 1, 0));
    EXPECT_TRUE(c7->transform().Find("Back")->gameObject()->activeSelf());
    // The second card overrides only its name. Order 3 and the inactive Back show that Card07's
    // overrides did not change the prefab's data for the instances made after it.
    GameObject* c8 = GameObject::Find("Card08");
    EXPECT_EQ(c8->GetComponent<SpriteRenderer>()->sortingOrder, 3);
    EXPECT_FALSE(c8->transform().Find("Back")->gameObject()->activeSelf());
}

TEST(SceneFile, DataErrorsNameTheFileTheObjectAndTheField) {
    ComponentRegistry::Add<Recorder>();
    TestWorld w;
    // Seven mistakes at two depths: a wrong type, an unknown field, a bad clip, a bad label and an
    // unknown component on the nested Button, then an unknown field and a bad position on Fine.
    // The audio's volume is valid and must bring no error.
    w.assets.Scene("Broken", R"({"objects": [
        {"name": "Panel", "children": [
            {"name": "Button", "sprite": {"order": "high", "colour": [1, 1, 1]},
             "audio": [{"volume": 1, "clip": 5}],
             "components": [{"type": "Recorder", "label": 3}, {"type": "NoSuchThing"}]}
        ]},
        {"name": "Fine", "wobble": 1, "transform": {"position": "left"}}
    ]})");
    w.Start();
    // Wrong fields do not fail the load; it returns true and leaves the messages in LastErrors.
    ASSERT_TRUE(w.engine->LoadSceneNow("Broken"));
    const auto& errors = SceneLoader::LastErrors();
    EXPECT_TRUE(HasError(errors, "Broken.json: /Panel/Button: SpriteRenderer.order: expected an integer, found a string"));
    EXPECT_TRUE(HasError(errors, "Broken.json: /Panel/Button: SpriteRenderer.colour: unknown field"));
    EXPECT_TRUE(HasError(errors, "/Panel/Button: AudioSource.clip: expected a sound's resource path"));
    EXPECT_TRUE(HasError(errors, "/Panel/Button: Recorder.label: expected a string, found an integer"));
    EXPECT_TRUE(HasError(errors, "/Panel/Button: unknown component type \"NoSuchThing\""));
    EXPECT_TRUE(HasError(errors, "Broken.json: /Fine: wobble: unknown field"));
    EXPECT_TRUE(HasError(errors, "/Fine: transform.position: expected"));
    // The exact number shows that each mistake is told once and that no valid field is reported.
    EXPECT_EQ(errors.size(), 7u);
    // The rest of the scene is there, with the defaults where the data was wrong.
    GameObject* button = GameObject::Find("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<SpriteRenderer>()->sortingOrder, 0);
    // A bad field costs only that field: the Recorder whose label was refused is still added.
    EXPECT_NE(button->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(GameObject::Find("Fine"), nullptr);
}

TEST(SceneFile, AnUnreadableSceneIsNotLoadedAndNothingIsLost) {
    TestWorld w;
    w.assets.Scene("Good", R"({"objects": [{"name": "Keeper"}]})");
    w.assets.Scene("Truncated", R"({"objects": [{"name": "Half")");
    w.assets.Scene("NotAScene", R"([1, 2, 3])");
    w.Start();
    ASSERT_TRUE(w.engine->LoadSceneNow("Good"));
    // Four ways to fail: a file cut off in the middle, valid JSON whose root is an array, a name
    // with a path step in it although "Good" itself exists, and a file that is not there.
    for (const char* bad : {"Truncated", "NotAScene", "../Good", "Missing"}) {
        EXPECT_FALSE(w.engine->LoadSceneNow(bad)) << bad;
        // The old scene must outlive every failed attempt, so a load has to find the failure
        // before it takes the current scene apart.
        EXPECT_EQ(w.engine->ActiveSceneName(), "Good");
        EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    }
}

TEST(SceneFile, NestingThousandsDeepIsRefusedWithTheFileNamed) {
    TestWorld w;
    std::string deepScene = R"({"objects": [)";
    // Each round opens an object and its children array, so 3000 rounds nest 6000 levels. The next
    // loop closes them in the reverse order, leaving the file well formed: depth is the only
    // reason to refuse it.
    for (int i = 0; i < 3000; ++i) deepScene += R"({"name": "n", "children": [)";
    for (int i = 0; i < 3000; ++i) deepScene += "]}";
    deepScene += "]}";
    w.assets.Scene("Deep", deepScene);
    // Here the depth lies in a field's value, 20000 arrays inside one another, so the limit must
    // hold wherever nesting occurs and not just along children.
    std::string deepPrefab = R"({"name": "P", "sprite": {"order": )";
    for (int i = 0; i < 20000; ++i) deepPrefab += "[";
    for (int i = 0; i < 20000; ++i) deepPrefab += "]";
    deepPrefab += "}}";
    w.assets.Write("prefabs/Deep.json", deepPrefab);
    w.assets.Scene("UsesDeep", R"({"objects": [{"name": "Keeper"}, {"prefab": "Prefabs/Deep"}]})");
    w.Start();
    Log::SetCapture(true);
    // Too deep a scene file fails the whole load, while too deep a prefab, further down, costs
    // only its instance: that load returns true and Keeper is there.
    EXPECT_FALSE(w.engine->LoadSceneNow("Deep"));
    std::string log = Log::TakeCaptured();
    EXPECT_NE(log.find("Deep.json: line 1: nested deeper than"), std::string::npos) << log.substr(0, 300);
    ASSERT_TRUE(w.engine->LoadSceneNow("UsesDeep"));
    log = Log::TakeCaptured();
    Log::SetCapture(false);
    EXPECT_NE(log.find("prefabs/Deep.json: line 1: nested deeper than"), std::string::npos) << log.substr(0, 300);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST(SceneFile, AnErrorInsideAnInstanceNamesThePrefabFile) {
    TestWorld w;
    w.assets.Write("prefabs/Slot.json", R"({"name": "Slot", "sprite": {"order": "high"}})");
    w.assets.Scene("Book", R"({"objects": [{"prefab": "Prefabs/Slot", "name": "Slot3"}]})");
    w.Start();
    ASSERT_TRUE(w.engine->LoadSceneNow("Book"));
    // One message carries both names, the scene's file with the instance's path and then the
    // prefab's file with the field. It is checked in two parts, which leaves open what stands
    // between "(prefab " and the end of the prefab's path.
    EXPECT_TRUE(HasError(SceneLoader::LastErrors(), "Book.json: /Slot3 (prefab "));
    EXPECT_TRUE(HasError(SceneLoader::LastErrors(), "prefabs/Slot.json): SpriteRenderer.order"));
}

// Numbers no scene means (a damaged file's 1e300, an order of 2^32 - 1) and layers the project
// lacks are refused at load, naming the file, the object and the field; the object keeps its
// default, so that nothing ends at infinity.
TEST(SceneFile, AbsurdNumbersAndUnknownLayersAreRefusedWhereTheyStand) {
    struct Case {
        const char* name;
        // Spliced in after the name, so it must be one or more complete "key": value pairs without
        // a comma at either end.
        const char* object;  // the JSON of the object "Play"
        const char* error;
    };
    // The values fail for different reasons. 1e39 is above the largest float, about 3.4e38, and
    // would become infinity; 4294967295 would turn into -1 in a 32-bit int, and -2147483649 is one
    // below the smallest. -3e7 and 1e9 fit a float well and are refused only by the limits for
    // positions and scales.
    const Case cases[] = {
        {"a position of 1e300", R"("transform": {"position": [1e300, 0]})", "Bad.json: /Play: transform.position: 1e+300 is out of range"},
        {"a position past any scene", R"("transform": {"position": [0, -3e7]})", "/Play: transform.position: -30000000.0 is out of range"},
        {"a scale of 1e9", R"("transform": {"scale": 1e9})", "/Play: transform.scale: 1000000000.0 is out of range"},
        {"a rotation of 1e39", R"("transform": {"rotation": 1e39})", "/Play: transform.rotation: 1e+39 is out of range"},
        {"an order of 4294967295", R"("sprite": {"order": 4294967295})", "/Play: SpriteRenderer.order: 4294967295 is out of range"},
        {"an order below the ints", R"("sprite": {"order": -2147483649})", "/Play: SpriteRenderer.order: -2147483649 is out of range"},
        {"a layer that does not exist", R"("sprite": {"layer": "Nowhere"})", "/Play: SpriteRenderer.layer: no sorting layer \"Nowhere\""},
        {"a float field of 1e39", R"("circle": {"radius": 1e39})", "/Play: CircleCollider2D.radius: 1e+39 is out of range"},
        {"an offset of 1e300", R"("box": {"offset": [1e300, 0]})", "/Play: BoxCollider2D.offset: expected [x, y] of finite numbers"},
    };
    for (const Case& c : cases) {
        TestWorld w;
        // The project's layers are written before Start, so that "Nowhere" is surely missing and
        // "Default" is there to fall back on.
        w.assets.Write("settings/sorting-layers.json", R"({"layers": ["Default", "Buttons"]})");
        w.assets.Scene("Bad", std::string(R"({"objects": [{"name": "Play", )") + c.object + "}]}");
        w.Start();
        ASSERT_TRUE(w.engine->LoadSceneNow("Bad")) << c.name;
        const auto& errors = SceneLoader::LastErrors();
        EXPECT_TRUE(HasError(errors, c.error)) << c.name << ": " << (errors.empty() ? "no error" : errors.front());
        // One bad value gives one message, with no further errors following from it.
        EXPECT_EQ(errors.size(), 1u) << c.name;
        GameObject* play = GameObject::Find("Play");
        ASSERT_NE(play, nullptr) << c.name;
        EXPECT_EQ(play->transform().position(), (Vector3{0, 0, 0})) << c.name;
        EXPECT_EQ(play->transform().localScale(), (Vector3{1, 1, 1})) << c.name;
        // Only some cases give the object a sprite or a circle, so these checks run just where the
        // component exists; position and scale are checked in every case.
        if (auto* r = play->GetComponent<SpriteRenderer>()) {
            EXPECT_EQ(r->sortingOrder, 0) << c.name;
            EXPECT_EQ(r->sortingLayerName, "Default") << c.name;
        }
        if (auto* circle = play->GetComponent<CircleCollider2D>()) {
            // The default radius is not fixed here; the bound only proves that neither 1e39 nor
            // infinity got through.
            EXPECT_LT(circle->radius, 1e6f) << c.name;
        }
    }
}

// The same for a prefab's child placed in a scene: the error names both files.
TEST(SceneFile, AnAbsurdScaleInAPrefabsChildIsRefusedNamingThePrefab) {
    TestWorld w;
    w.assets.Write("prefabs/LinkButton.json",
                   R"({"name": "LinkButton", "children": [{"name": "ButtonCloseLinks", "transform": {"scale": 1e9}}]})");
    w.assets.Scene("Menu", R"({"objects": [{"prefab": "Prefabs/LinkButton", "name": "ButtonCards"}]})");
    w.Start();
    ASSERT_TRUE(w.engine->LoadSceneNow("Menu"));
    // The path uses the instance's name from the scene, ButtonCards, and not the prefab's own
    // LinkButton, then goes on with the child's name.
    EXPECT_TRUE(HasError(SceneLoader::LastErrors(), "Menu.json: /ButtonCards/ButtonCloseLinks (prefab "));
    EXPECT_TRUE(HasError(SceneLoader::LastErrors(), "LinkButton.json): transform.scale: 1000000000.0 is out of range"));
    GameObject* close = GameObject::Find("ButtonCloseLinks");
    ASSERT_NE(close, nullptr);
    // The refused scale leaves the child at 1, as if the field had not been given.
    EXPECT_EQ(close->transform().localScale(), (Vector3{1, 1, 1}));
}

// A fade that ends in a scene that cannot be loaded (missing, or a file that does not parse)
// says so once, gives the screen back and leaves the player in the current scene.
TEST(SceneFile, AFadeIntoAnUnloadableSceneGivesTheScreenBack) {
    RegisterGameComponents();
    // "Broken" exists but its JSON stops in the middle; "Missing" is never written. Each gets a
    // new world, so the second does not begin with what the first left.
    for (const char* target : {"Broken", "Missing"}) {
        SCOPED_TRACE(target);
        TestWorld w;
        w.assets.Scene("Broken", R"({"objects": [{"name": )");
        w.assets.Scene("Here", R"({"objects": [{"name": "Keeper"},
            {"name": "PanelBlack", "sprite": {"layer": "Default"}, "components": [{"type": "PanelBlack"}]}]})");
        w.Start();
        ASSERT_TRUE(w.engine->LoadSceneNow("Here"));
        // Lets the panel start before the test drives it.
        w.Frames(2);
        auto* black = GameObject::Find("PanelBlack")->GetComponent<PanelBlack>();
        // The target is set before SetFinalize begins the fade that ends in it.
        black->nameNextScene = target;
        black->SetFinalize(true);
        Log::SetCapture(true);
        // Enough frames for the fade to end, the load to fail and the panel to withdraw. Any
        // further attempts to load would also fall within them and show in the log.
        w.Frames(180);
        const std::string log = Log::TakeCaptured();
        Log::SetCapture(false);
        EXPECT_EQ(w.engine->ActiveSceneName(), "Here");
        EXPECT_NE(GameObject::Find("Keeper"), nullptr);
        std::size_t errors = 0;
        // Counts each "error: " by searching again from one past the last hit. A load tried anew
        // on each frame would go far over the bound of two.
        for (std::size_t at = log.find("error: "); at != std::string::npos; at = log.find("error: ", at + 1)) ++errors;
        EXPECT_LE(errors, 2u) << log;  // the reason, and that the scene stays
        EXPECT_NE(log.find(target), std::string::npos) << log;
        auto* r = GameObject::Find("PanelBlack")->GetComponent<SpriteRenderer>();
        // Giving the screen back has three parts: the panel is transparent, it is moved aside to x
        // = -30, and it no longer reports itself as shown.
        EXPECT_EQ(r->color.a, 0);
        EXPECT_EQ(GameObject::Find("PanelBlack")->transform().position().x, -30);
        // The pointer taken before the fade is still good here because the failed load kept the
        // scene and its objects.
        EXPECT_FALSE(black->ShowPanelBlack());
    }
}

}  // namespace
