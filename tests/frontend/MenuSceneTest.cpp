// The real menu scene played as a player would: music handed over between visits, the
// trophy and collection buttons, the link buttons and their counters.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/LinkNotice.h"
#include "frontend/Splash.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "support/TempAssets.h"
#include "support/Taps.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

struct MenuTest : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        GameManager::SetEditionSettings("quorvia");
        Application::SetHeadless(true);
        Application::ClearOpenedUrls();
        Application::OverrideClock({2026, 12, 23, 10, 0, 0});
        store.SetString(keys::Gdpr, "0");  // consent given on an earlier start
    }
    void TearDown() override {
        e.reset();
        GameManager::SetEditionSettings("");
        Application::ClearClockOverride();
    }
    void Open() {
        EngineOptions o;
        o.resources = &resources;
        o.store = &store;
        e = std::make_unique<Engine>(o);
        ASSERT_TRUE(e->LoadSceneNow("Splash"));
        // No start interstitial: a shown ad would pause the menu under the test.
        LocalAdNetwork::Default().SetFill(false);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e->Frame(1.0 / 60);
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(test::QueueTap(*e, GameObject::Find(name), name));
        Frames(1);
    }
    AudioSource* Music() { return GameObject::Find("Background")->GetComponent<AudioSource>(); }
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
};

TEST_F(MenuTest, TheMusicGoesOnWhereItStoppedOnlyWhenAPositionWasHandedOver) {
    store.SetFloat(keys::TimeMusic, 3.5f);
    Open();
    EXPECT_TRUE(Music()->isPlaying());
    // Opening already runs one frame, so the music stands near 3.5 + 1/60, about 3.517, and not at
    // 3.5 itself.
    EXPECT_NEAR(Music()->time(), 3.5f + 1 / 60.0f, 0.02f);
    EXPECT_FALSE(store.HasKey(keys::TimeMusic));
    // The menu is closed before the key is written, so nothing it does on the way out can
    // overwrite the 0.
    e.reset();
    store.SetFloat(keys::TimeMusic, 0);
    Open();
    EXPECT_LT(Music()->time(), 0.05f);
    EXPECT_TRUE(store.HasKey(keys::TimeMusic));  // a stored 0 stays stored
    EXPECT_EQ(Application::SleepTimeout(), Application::NeverSleep);
}

TEST_F(MenuTest, AHandedOverPositionTheMusicDoesNotHaveStartsItFromTheBeginning) {
    for (float from : {-5.0f, 1e30f, 3600.0f}) {
        SCOPED_TRACE(from);
        e.reset();
        store.SetFloat(keys::TimeMusic, from);
        Open();
        EXPECT_TRUE(Music()->isPlaying());
        EXPECT_LT(Music()->time(), 0.05f);
        EXPECT_FALSE(store.HasKey(keys::TimeMusic));
    }
}

TEST_F(MenuTest, LeavingForTheCollectionMarksTheWayBackAndHandsOverTheMusic) {
    Open();
    // Two seconds of music; the frames until the book is asked for add about 0.6 s, which gives
    // the 2.6 expected below.
    Frames(120);
    Tap("ButtonAlmanix");
    // The menu's panel as it was in the frame before the book was asked for (the book is
    // loaded at the end of the frame that asks for it).
    auto* panel = GameObject::Find("PanelBlack")->GetComponent<SpriteRenderer>();
    float alpha = 0;
    Vector3 place;
    // Alpha and place are read before each frame because the panel disappears with its scene in
    // the frame that ends the loop. The panel pointer must not be used after it.
    for (int i = 0; i < 60 && e->LastSceneRequest() != "Almanix"; ++i) {
        alpha = panel->color.a;
        place = panel->transform().position();
        Frames(1);
    }
    EXPECT_EQ(e->LastSceneRequest(), "Almanix");
    EXPECT_EQ(store.GetString(keys::ShowSplash), "true");
    EXPECT_NEAR(store.GetFloat(keys::TimeMusic), 2.6f, 0.1f);
    EXPECT_GT(alpha, 0.96f);
    EXPECT_EQ(place, Vector3(0, 0, 0));
    // The book starts as black as the menu left off.
    EXPECT_EQ(e->ActiveSceneName(), "Almanix");
    Frames(1);
    auto* bookPanel = GameObject::Find("PanelBlack")->GetComponent<SpriteRenderer>();
    // The bound leaves room for one opening step in this frame: 1 - 0.03 = 0.97.
    EXPECT_GE(bookPanel->color.a, 0.97f);
    EXPECT_EQ(GameObject::Find("PanelBlack")->transform().position(), Vector3(0, 0, 0));
}

TEST_F(MenuTest, LinkButtonsOpenTheirPagesAndCountTheTaps) {
    Open();
    GameManager* gm = GameManager::instance;
    Tap("ButtonPolicy");
    Tap("ButtonJigsawPuzzle");
    Tap("ButtonCards");
    Tap("ButtonMail");
    Tap("ButtonFacebook");
    Tap("ButtonVote");
    std::vector<std::string> expected{gm->linkPrivacyPolicy, gm->linkVexloSplash, gm->linkCards,
                                      "mailto:" + gm->emailContato + "?subject=Zentorra%20-%20Contact&body=",
                                      gm->linkFacebook, gm->linkPlayStore};
    // The whole list is compared, so a tap that opened no page, two pages or the wrong one fails,
    // and so does a change of order. The links are read from the manager, not written out here.
    EXPECT_EQ(Application::OpenedUrls(), expected);
    EXPECT_EQ(store.GetInt(keys::PrivacyPolicy), 1);
    EXPECT_EQ(store.GetInt(keys::ClicksPuzzleLink), 1);
    EXPECT_EQ(store.GetInt(keys::ClicksCardsLink), 1);
    EXPECT_EQ(store.GetInt(keys::QtdVote), 1);

    Tap("ButtonCloseLinks");  // the first close button: the puzzle link's
    // Closing removes just the button it belongs to and counts once; the cards link stays.
    EXPECT_EQ(GameObject::Find("ButtonJigsawPuzzle"), nullptr);
    EXPECT_NE(GameObject::Find("ButtonCards"), nullptr);
    EXPECT_EQ(store.GetInt(keys::NumberClosedLinkGames), 1);
}

TEST_F(MenuTest, TheTitleSwingsBetweenItsLimitsAndThePlayButtonThreeTimesAsFarTheOtherWay) {
    Open();
    GameObject* title = GameObject::Find("Titulo");
    GameObject* play = GameObject::Find("ButtonPlay");
    // The swing is measured from the scales found after the first frame. If the title grows by
    // 0.01 from there, the button must shrink by 0.03.
    float t0 = title->transform().localScale().x, p0 = play->transform().localScale().x;
    // Both start outside the possible range, so the first frame replaces them.
    float lo = 10, hi = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        Frames(1);
        float t = title->transform().localScale().x, p = play->transform().localScale().x;
        lo = std::min(lo, t), hi = std::max(hi, t);
        // Asserted, not expected, so that a broken ratio stops at its first frame instead of
        // reporting up to 1200 failures.
        ASSERT_NEAR(p - p0, -3 * (t - t0), 1e-3);
    }
    EXPECT_NEAR(hi, 0.54f, 0.001f);
    EXPECT_NEAR(lo, 0.48f, 0.001f);
}

TEST_F(MenuTest, TheOtherGamesPictureStaysLongerOnItsLastImage) {
    Open();
    auto* r = GameObject::Find("ButtonCards")->GetComponent<SpriteRenderer>();
    std::vector<std::string> shown;
    std::vector<double> at;
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        // A name is recorded only when it differs from the last one, so each entry is a change and
        // its time is when that picture appeared.
        if (shown.empty() || shown.back() != r->SpriteName()) shown.push_back(r->SpriteName()), at.push_back(e->FrameTime());
    }
    // A change a second, the fourth picture held for two: 1 2 3 4 - 1 2 3 4 - 1.
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[1], "Sprites/UI/SiblingCards2");
    EXPECT_EQ(shown[3], "Sprites/UI/SiblingCards4");
    EXPECT_EQ(shown[4], "Sprites/UI/SiblingCards1");
    // Gaps are taken from index 1 on, since the first entry only marks when recording began. Index
    // 3 is the fourth picture, so the time from there to index 4 is its longer hold.
    EXPECT_NEAR(at[2] - at[1], 1.02, 0.03);
    EXPECT_NEAR(at[4] - at[3], 2.02, 0.03);
}

// A link that could not be opened gets a short notice over the menu instead of nothing.
TEST_F(MenuTest, ALinkThatCouldNotBeOpenedShowsANoticeForAFewSeconds) {
    Open();
    auto* notice = GameObject::Find("LinkNotice")->GetComponent<LinkNotice>();
    Frames(2);
    EXPECT_FALSE(notice->Showing());
    // The failure is reported directly, so the test needs no link that really fails.
    Application::NoteOpenFailure();
    Frames(1);
    EXPECT_TRUE(notice->Showing());
    // Still there after two seconds and gone after two more: the notice must last between two and
    // four seconds, without its exact length being fixed here.
    Frames(60 * 2);
    EXPECT_TRUE(notice->Showing());
    Frames(60 * 2);
    EXPECT_FALSE(notice->Showing());
}

}  // namespace

namespace {

// The consent panel is modal: the menu's buttons it leaves in sight take no tap until it is
// answered and closed, then they work again.
TEST_F(MenuTest, NothingUnderTheConsentPanelTakesATapUntilItIsClosed) {
    store.DeleteKey(keys::Gdpr);  // a first start
    Open();
    ASSERT_TRUE(GameObject::Find("PanelGDPR"));
    struct Case {
        const char* button;
        const char* key;
    } cases[] = {{"ButtonVote", keys::QtdVote},
                 {"ButtonJigsawPuzzle", keys::ClicksPuzzleLink},
                 {"ButtonCards", keys::ClicksCardsLink},
                 {"ButtonCloseLinks", keys::NumberClosedLinkGames}};
    for (const char* phase : {"asked", "answered"}) {
        for (const Case& c : cases) {
            Tap(c.button);
            EXPECT_FALSE(store.HasKey(c.key)) << c.button << " took a tap with the panel " << phase;
        }
        EXPECT_TRUE(Application::OpenedUrls().empty()) << Application::OpenedUrls().front();
        if (std::string(phase) == "asked") Tap("ButtonGDPRYes");
    }
    EXPECT_EQ(store.GetString(keys::Gdpr), "0");
    Tap("ButtonGDPRClose");
    Tap("ButtonVote");
    EXPECT_EQ(store.GetInt(keys::QtdVote), 1);
    EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{GameManager::instance->linkPlayStore});
}

// The start interstitial of a launch, by the families setting: the real menu over the real
// settings, the setting changed in a copy of them.
TEST_F(MenuTest, UnderTheFamiliesSettingNoInterstitialGreetsALaunchOnlyOneAfterAPlayedStage) {
    TempAssets own;
    for (bool families : {false, true}) {
        SCOPED_TRACE(families ? "families on" : "families off");
        nlohmann::json settings = resources.LoadSettings("quorvia");
        settings["GameManager"]["familiesPolicy"] = families;
        own.Write("settings/quorvia.json", settings.dump());
        std::vector<std::string> roots = Resources::DefaultRoots();
        roots.insert(roots.begin(), own.Root());
        Resources withSetting(roots);
        store.SetInt(keys::NumeroFase, 4);
        EngineOptions o;
        o.resources = &withSetting;
        o.store = &store;
        e = std::make_unique<Engine>(o);
        LocalAdNetwork& network = LocalAdNetwork::Default();
        network.SetFill(true);
        ASSERT_TRUE(e->LoadSceneNow("Splash"));
        Frames(150);
        EXPECT_EQ(network.Showing() == LocalAdNetwork::FullScreen::Interstitial, !families);
        // The sibling game buttons are marked as ads only then.
        int marks = 0;
        for (const auto& object : e->Objects()) marks += object->name == "AdMark" && object->activeInHierarchy();
        EXPECT_EQ(marks, families ? 2 : 0);
        network.Close();
        Frames(1);
        // A stage cleared in this run, then home: now the menu shows its interstitial.
        store.SetInt(keys::NumeroFase, 5);
        e->LoadScene("Splash");
        Frames(150);
        EXPECT_EQ(network.Showing(), LocalAdNetwork::FullScreen::Interstitial);
        network.Close();
        Frames(1);
        network.SetFill(false);
        e.reset();
        GameManager::instance = nullptr;
    }
}

}  // namespace
