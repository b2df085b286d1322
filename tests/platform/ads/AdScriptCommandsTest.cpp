/*
 * Runs short play scripts with the ad commands against the local ad network and checks the exit
 * code, the printed text and the journal of ad events. A script works on the fixture's own engine
 * and network, so it sees ads that the test loaded beforehand, and settings it changes stay for
 * the loads and scripts after it within the test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/ads/AdScriptCommands.h"
#include "platform/ads/AdTestSupport.h"
#include "platform/headless/PlaytestScript.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

struct AdScriptTest : ::testing::Test, LocalAdFixture {
    struct Run {
        int code = -1;
        std::string out, error;
    };
    // The ad commands are added before Parse, which already checks their arguments. A text that
    // fails to parse is not run and gives code 2, the same code a command failing during the run
    // gives, so the tests also look at the error text.
    Run Script(const std::string& text) {
        std::ostringstream out;
        PlaytestScript s(Eng(), 60, out);
        AddAdScriptCommands(s);
        std::istringstream in(text);
        Run r;
        r.code = s.Parse(in, "t.play") ? s.Run() : 2;
        r.out = out.str();
        r.error = s.Error();
        return r;
    }
    // Watch comes before LoadAd so that the journal has the "loaded" line too; the half second
    // lets the load answer before Show.
    void ShowVideo() {
        auto v = network.RewardedVideo();
        journal.Watch(*v, "v");
        v->LoadAd(Request(), "unit");
        Seconds(0.5);
        v->Show();
    }
    // Take hands over the lines and empties the journal, so each check sees only what came since
    // the one before.
    AdJournal journal;
};

TEST_F(AdScriptTest, WrongArgumentsAreFoundBeforeAnythingRuns) {
    for (const char* line : {"ads fill maybe", "ads latency -1", "ads latency soon", "ads colour red", "ad dance",
                             "ad", "print-ads now"}) {
        Run r = Script(std::string("ads fill off\n") + line + "\n");
        EXPECT_EQ(r.code, 2) << line;
        EXPECT_NE(r.error.find("t.play:2: "), std::string::npos) << r.error;
        EXPECT_TRUE(network.Settings().fill) << line;  // the first line never ran
    }
}

TEST_F(AdScriptTest, ClosingWatchingOrClickingWithoutSuchAnAdIsAWrongScript) {
    struct Case {
        const char* line;
        // With an interstitial up, "ad watch" still fails: it needs a rewarded video.
        bool withInterstitial;
    } cases[] = {{"ad close", false}, {"ad watch", false}, {"ad click", false}, {"ad watch", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::shared_ptr<AdInterstitial> ad;
        if (c.withInterstitial) {
            ad = network.CreateInterstitial("unit");
            ad->LoadAd(Request());
            Seconds(0.5);
            ad->Show();
        }
        Run r = Script(std::string(c.line) + "\n");
        EXPECT_EQ(r.code, 2);
        // These lines parse, so the failure comes from the run, and the message still names the
        // script line.
        EXPECT_EQ(r.error.rfind("t.play:1: ad: no ", 0), 0u) << r.error;
        network.Close();
    }
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

TEST_F(AdScriptTest, AShownVideoWaitsWithTheGamePausedUntilTheScriptWatchesIt) {
    ShowVideo();
    // Counted with the video already up, so the whole script, its wait included, may add one step
    // at most.
    const auto steps = Eng().FixedStepCount();
    Run r = Script("wait 10\nprint-ads\nad watch\nprint-ads\n");
    ASSERT_EQ(r.code, 0) << r.error;
    // A video on screen is listed under showing and no longer under rewarded.
    EXPECT_EQ(r.out,
              "ads banner=none interstitial=none rewarded=none showing=rewarded ad=advertiser banner-ad=none extras=npa:1\n"
              "ads banner=none interstitial=none rewarded=none showing=none ad=none banner-ad=none extras=npa:1\n");
    EXPECT_EQ(journal.Take(), (Lines{"v loaded", "v opening", "v started", "v rewarded 1 coins", "v closed"}));
    EXPECT_FALSE(Eng().Paused());
    EXPECT_LE(Eng().FixedStepCount(), steps + 1);  // only the frame after the close ran the game
}

TEST_F(AdScriptTest, CloseEndsAVideoEarlyAndClickTapsTheFullScreenAdBeforeTheBanner) {
    auto banner = network.CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
    journal.Watch(*banner, "b");
    banner->LoadAd(Request());
    ShowVideo();
    // The first click goes to the video, which has already opened and so adds only "v left".
    // Closed before its end, it gives no "v rewarded" line. The second click finds no full-screen
    // ad and reaches the banner.
    Run r = Script("wait 1\nad click\nad close\nwait 6\nad click\n");
    ASSERT_EQ(r.code, 0) << r.error;
    EXPECT_EQ(journal.Take(),
              (Lines{"b loaded", "v loaded", "v opening", "v started", "v left", "v closed", "b opening", "b left", "b closed"}));
    EXPECT_EQ(Application::OpenedUrls().size(), 2u);
}

TEST_F(AdScriptTest, FillAndLatencyApplyToTheLoadsThatFollow) {
    Run r = Script("ads fill off\nads latency 2\n");
    ASSERT_EQ(r.code, 0) << r.error;
    auto ad = network.CreateInterstitial("unit");
    journal.Watch(*ad, "i");
    ad->LoadAd(Request());
    // A load without fill also answers only after the latency: nothing at 1.9 s, one failure at 2.
    Seconds(1.9);
    EXPECT_TRUE(journal.Take().empty());
    Seconds(0.1);
    Lines got = journal.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].rfind("i failed: ", 0), 0u);
    // Only the fill is set back; the latency of 2 still holds, so the same ad's next load needs
    // the full two seconds.
    r = Script("ads fill on\n");
    ad->LoadAd(Request());
    Seconds(2);
    EXPECT_EQ(journal.Take(), Lines{"i loaded"});
}

}  // namespace
