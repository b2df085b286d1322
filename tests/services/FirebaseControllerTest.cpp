/*
 * Checks FirebaseController through the local analytics service, which records the calls it
 * receives as lines of JSON. A typical test builds an engine over an in-memory key store, starts
 * the controller with a consent answer, waits for the readiness check and compares the recorded
 * calls. The store outlives the engines within a test, which is how a later run of the game is
 * imitated. The analytics record belongs to the whole process, so it is reset around each test,
 * and helpers that look for new events have to count past the old ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/KeyStore.h"
#include "services/FirebaseController.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"
#include "support/TempAssets.h"

using namespace engine;
using nlohmann::json;

namespace {

// One logged event reduced to what the tests compare. The value is held as text whatever its type,
// so a single list can mix int, double and text rows.
struct Sent {
    std::string parameter, type, value;
    bool operator==(const Sent& o) const { return parameter == o.parameter && type == o.type && value == o.value; }
};
// gtest finds this through the namespace of Sent and uses it to print readable rows when two lists
// differ.
std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << s.parameter << " " << s.type << " " << s.value;
}

// The menu scene with the binding and a game manager of the given edition.
struct FirebaseControllerTest : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        GameManager::SetEditionSettings("");
        Analytics::SetDataDir("");
        Analytics::Local().Reset();
        // The default edition, which tests that do not call Edition themselves run in.
        Edition(R"("quorvia": true)");
    }
    void TearDown() override {
        // Waiting comes first so that no readiness check is still open while the engine and its
        // controller are taken down.
        Analytics::Local().WaitForChecks();
        engine.reset();
        Analytics::Local().Reset();
        Log::SetCapture(false);
    }
    void Edition(const std::string& flags) {
        // The flags are pasted in as they are, so they must be JSON members without braces or a
        // trailing comma. Call this before Run, which makes its resources from the assets
        // afterwards.
        assets.Scene("Splash", R"({"objects": [
            {"name": "GameManager", "components": [{"type": "GameManager", )" + flags + R"(}]},
            {"name": "FirebaseController", "components": [{"type": "FirebaseController"}]}]})");
    }
    // A run of the game: a new engine over the same stored keys.
    FirebaseController* Run(std::uint64_t seed = 1) {
        // The old engine holds a raw pointer to the resources, so it has to go before they are
        // replaced. A controller pointer from an earlier Run must not be used after this.
        engine.reset();
        resources = assets.MakeResources();
        EngineOptions o;
        o.seed = seed;
        o.store = &store;
        o.resources = resources.get();
        engine = std::make_unique<Engine>(o);
        EXPECT_TRUE(engine->LoadSceneNow("Splash"));
        engine->Frame(1.0 / 60);
        return FirebaseController::instance;
    }
    // StartFirebase as the menu calls it, and its answer.
    FirebaseController* Started(bool consent) {
        FirebaseController* fc = Run();
        fc->StartFirebase(consent);
        // The settings are applied when the check answers, not inside StartFirebase, so without
        // this wait a test would race with them.
        Analytics::Local().WaitForChecks();
        return fc;
    }
    // Returns the recorded calls of one kind, in the order they were made and since the last
    // reset.
    static std::vector<json> Lines(const std::string& call) {
        std::vector<json> out;
        for (const auto& line : Analytics::Local().Lines()) {
            json j = json::parse(line);
            if (j["call"] == call) out.push_back(j);
        }
        return out;
    }
    static std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (const auto& line : Analytics::Local().Lines()) out.push_back(json::parse(line)["call"]);
        return out;
    }
    // The events of one stage start, all of them named after the user id.
    std::vector<Sent> StageStart(FirebaseController* fc) {
        // Earlier stage starts stay in the record. If it already holds 4 events, the loop below
        // begins at index 4 and returns only the new ones.
        std::size_t before = Lines("LogEvent").size();
        // The routine sends its events before its first wait, so they can be read on the next line
        // without stepping a frame.
        fc->StartCoroutine(fc->SetFirebaseEvents());
        std::vector<json> events = Lines("LogEvent");
        std::vector<Sent> out;
        for (std::size_t i = before; i < events.size(); ++i) {
            const json& e = events[i];
            EXPECT_EQ(e["name"], fc->userId);
            const json& v = e["value"];
            // A JSON string is taken without its quotes, while a number keeps its JSON form. That
            // is why a double of 4 is expected as "4.0" and an int of 1 as "1".
            out.push_back({e["parameter"], e["type"], v.is_string() ? v.get<std::string>() : v.dump()});
        }
        return out;
    }

    TempAssets assets;
    KeyStore store{":memory:"};
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Engine> engine;
};

TEST_F(FirebaseControllerTest, GivesThePlayerOneIdOfThreeCapitalsAndFourDigitsForGood) {
    FirebaseController* fc = Run();
    // Loading the menu makes no id; the first StartFirebase does.
    EXPECT_FALSE(store.HasKey(keys::FirebaseUserId));
    fc->StartFirebase(true);
    std::string id = store.GetString(keys::FirebaseUserId);
    EXPECT_TRUE(std::regex_match(id, std::regex("[A-Z]{3}[0-9]{4}"))) << id;
    EXPECT_EQ(fc->userId, id);
    fc->StartFirebase(false);  // the consent answer, later on the same run
    EXPECT_EQ(store.GetString(keys::FirebaseUserId), id);
    Analytics::Local().WaitForChecks();

    // The digits come from the seeded generator, so an id made afresh under another seed would
    // hardly match. Equality shows that it was read back from the store.
    fc = Run(99);  // a later run, another seed
    fc->StartFirebase(true);
    EXPECT_EQ(fc->userId, id);
    Analytics::Local().WaitForChecks();
    std::vector<json> ids = Lines("SetUserId");
    // One per StartFirebase call: two in the first run and one in the second. The call without
    // consent sends the id too.
    ASSERT_EQ(ids.size(), 3u);
    for (const auto& line : ids) EXPECT_EQ(line["id"], id);

    store.SetString(keys::FirebaseUserId, "QRS0420");  // whatever is stored stands
    fc->StartFirebase(true);
    EXPECT_EQ(fc->userId, "QRS0420");
}

TEST_F(FirebaseControllerTest, TheIdsDigitsComeFromTheEngineGeneratorItsLettersDoNot) {
    FirebaseController* fc = Run();
    // Twelve digits are drawn from seed 7 and the generator is then rewound to the same seed. The
    // id must use the first 4 draws, and the 8 made after it must equal the remaining ones. A
    // letter that took a draw would shift both comparisons.
    Random::InitState(7);
    std::string draws;
    for (int i = 0; i < 12; ++i) draws += static_cast<char>('0' + Random::Range(0, 9));
    Random::InitState(7);
    std::string id = fc->GenerateUserId();
    ASSERT_TRUE(std::regex_match(id, std::regex("[A-Z]{3}[0-9]{4}"))) << id;
    EXPECT_EQ(id.substr(3), draws.substr(0, 4));
    // The letters took nothing from the engine's generator: a seeded run stays in step.
    std::string after;
    for (int i = 0; i < 8; ++i) after += static_cast<char>('0' + Random::Range(0, 9));
    EXPECT_EQ(after, draws.substr(4));
    // The letters follow no seed that the test sets, so it can only check their range, over 50
    // tries.
    for (int i = 0; i < 50; ++i) {
        std::string letter = fc->GetRandomLetter();
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z') << letter;
    }
}

TEST_F(FirebaseControllerTest, AppliesTheSettingsWithCollectionFollowingConsent) {
    for (bool consent : {true, false}) {
        // Clears the calls of the previous round, because the list below is compared with the
        // whole record.
        Analytics::Local().Reset();
        FirebaseController* fc = Started(consent);
        EXPECT_EQ(fc->dependencyStatus.load(), AnalyticsStatus::Available);
        EXPECT_EQ(Analytics::Local().CollectionEnabled(), consent);
        // An exact comparison: an extra, absent or reordered call fails. The list is the same for
        // both answers, so refusing consent changes the value passed to SetCollectionEnabled, not
        // which calls are made.
        EXPECT_EQ(Calls(), (std::vector<std::string>{"CheckReadiness", "SetCollectionEnabled", "SetUserProperty",
                                                      "SetUserId", "SetMinimumSessionDuration", "SetSessionTimeout"}))
            << consent;
        EXPECT_EQ(Lines("SetUserProperty")[0], json({{"call", "SetUserProperty"}, {"name", "sign_up_method"},
                                                      {"value", "Google"}}));
        EXPECT_EQ(Lines("SetUserId")[0]["id"], fc->userId);
        // Both durations are in milliseconds: 10 seconds here, and 1800000, or half an hour,
        // below.
        EXPECT_EQ(Lines("SetMinimumSessionDuration")[0]["ms"], 10000);
        EXPECT_EQ(Lines("SetSessionTimeout")[0]["ms"], 30 * 60 * 1000);

        fc->StartFirebase(!consent);  // the answer changed: the new check applies it
        Analytics::Local().WaitForChecks();
        EXPECT_EQ(Analytics::Local().CollectionEnabled(), !consent);
    }
}

TEST_F(FirebaseControllerTest, AServiceThatIsNotReadyGetsTheErrorLineAndNoSettings) {
    for (AnalyticsStatus status : {AnalyticsStatus::UnavailableMissing, AnalyticsStatus::UnavailableOther}) {
        Analytics::Local().Reset();
        // Has to be set before Started, whose check delivers this result.
        Analytics::Local().SetReadinessResult(status);
        Log::SetCapture(true);
        FirebaseController* fc = Started(true);
        std::string log = Log::TakeCaptured();
        EXPECT_NE(log.find(std::string("error: Could not resolve all Firebase dependencies: ") +
                           AnalyticsStatusName(status) + "\n"),
                  std::string::npos)
            << log;
        EXPECT_EQ(fc->dependencyStatus.load(), status);
        // Nothing follows the check, so the user id is not sent either, although the controller
        // has one.
        EXPECT_EQ(Calls(), std::vector<std::string>{"CheckReadiness"});
        EXPECT_FALSE(Analytics::Local().CollectionEnabled());
        EXPECT_FALSE(fc->userId.empty());  // the id is fixed either way
    }
}

TEST_F(FirebaseControllerTest, AnAnswerArrivingAfterTheControllerIsGoneIsIgnored) {
    FirebaseController* fc = Run();
    // Holds the answer back until the controller is gone. Otherwise it could arrive first and the
    // test would pass without meeting the case.
    Analytics::Local().HoldChecks(true);
    fc->StartFirebase(true);
    Destroy(fc->gameObject());
    engine->Frame(1.0 / 60);
    // Shows that the controller really is gone before the answer is let through below.
    EXPECT_EQ(FirebaseController::instance, nullptr);
    Analytics::Local().HoldChecks(false);
    Analytics::Local().WaitForChecks();
    // The late answer made no settings call, so the callback noticed that its controller had gone.
    EXPECT_EQ(Calls(), std::vector<std::string>{"CheckReadiness"});
}

TEST_F(FirebaseControllerTest, ASecondMenuVisitKeepsTheFirstController) {
    FirebaseController* fc = Run();
    fc->StartFirebase(true);
    std::string id = fc->userId;
    engine->LoadScene("Splash");
    // Two frames give the scene change and the removal of the second controller time to finish.
    engine->Frame(1.0 / 60);
    engine->Frame(1.0 / 60);
    EXPECT_EQ(FirebaseController::instance, fc);
    // The instance pointer alone would not reveal a duplicate that stayed alive, so the engine's
    // objects are counted as well.
    int controllers = 0;
    for (const auto& o : engine->Objects())
        if (o->GetComponent<FirebaseController>()) ++controllers;
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(fc->userId, id);
}

// Every counter, time and date the stage start reads, with a value that is sent.
void StoreEverything(KeyStore& s) {
    // Values rise from 1 in this order, so each counter has its own number and a row that reads
    // the wrong key shows up. NumeroFase gets 1 and ClicksPuzzleLink 29. A key inserted in the
    // middle renumbers the ones after it, and the expected rows must follow.
    const char* ints[] = {keys::NumeroFase, keys::VideosWatchedTotal, keys::VideosWatchedTrophies,
                          keys::QtdCardsPlayed, keys::QtdCardsWin, keys::TotalZrb, keys::NumberClosedLinkGames,
                          keys::QtdVote, keys::QtdOpenCollection, keys::QtdOpenItemCollection,
                          keys::QtdInterstitialTotal, keys::ClicksInterstitial, keys::ClicksBanner,
                          keys::ClicksRewarded, keys::PrivacyPolicy, keys::QtdBattlePlayed, keys::QtdBattleWin,
                          keys::QtdBattleSkip, keys::VideosWatchedBattleTotal, keys::QtdBattleLostAll,
                          keys::TotalEggsOpened, keys::VideosWatchedKnife, keys::QtdKnifeMiniPlayed,
                          keys::QtdKnifeWin, keys::QtdPuzzleWin, keys::QtdPuzzlePlayed, keys::QtdRoletaPlayed,
                          keys::VideosWatchedHammer, keys::ClicksPuzzleLink};
    int n = 1;
    for (const char* k : ints) s.SetInt(k, n++);
    // These values are exact in binary, so widening them from float to double adds no stray digits
    // to the expected text.
    s.SetFloat(keys::LevelComuns, 4);
    s.SetFloat(keys::LevelMedios, 3.5f);
    s.SetFloat(keys::LevelRaros, 2);
    s.SetFloat(keys::LevelBabies, 1.25f);
    s.SetFloat(keys::LevelMuitoRaros, 0.5f);
    s.SetFloat(keys::LevelEspeciais, 7);
    s.SetString(keys::DateFirst, "01/12/2026");
    s.SetString(keys::DateLast, "23/12/2026");
    // Times are stored in minutes: 90.5 is sent as 01:30:30. The eight values add up to 1607.25,
    // the total that the last expected row shows.
    s.SetFloat(keys::TotalTimeEggs, 90.5f);
    s.SetFloat(keys::TotalTimeAlmanix, 2);
    s.SetFloat(keys::TotalTimeTrophies, 0.25f);
    s.SetFloat(keys::TotalTimePuzzle, 1);
    s.SetFloat(keys::TotalTimeCards, 3);
    s.SetFloat(keys::TotalTimeKnife, 10);
    s.SetFloat(keys::TotalTimeRoleta, 0.5f);
    s.SetFloat(keys::TotalTimeBattle, 1500);
}

TEST_F(FirebaseControllerTest, AStageStartSendsTheRowsOfItsEditionInOrder) {
    // The order carries meaning: an edition sends the rows whose kind is not above its reach, so
    // Egg includes All, and G2 includes both.
    enum { All, Egg, G2 };
    struct Row {
        int edition;
        Sent sent;
    };
    // The kinds are interleaved because this is the order of sending, which the filter below
    // keeps. It yields 23 rows for an edition that reaches All, 42 for Egg and 46 for G2.
    const Row rows[] = {
        {All, {"NUMEROFASE", "int", "1"}},
        {All, {"VIDEOSWATCHEDTOTAL", "int", "2"}},
        {All, {"VIDEOSTROPHIES", "int", "3"}},
        {All, {"QTDCARDSPLAYED", "int", "4"}},
        {All, {"QTDCARDSWIN", "int", "5"}},
        {All, {"TOTALZRB", "int", "6"}},
        {All, {"COMUNS", "double", "4.0"}},
        {All, {"MEDIOS", "double", "3.5"}},
        {All, {"RAROS", "double", "2.0"}},
        {All, {"BABIES", "double", "1.25"}},
        {All, {"MUITORAROS", "double", "0.5"}},
        {All, {"ESPECIAIS", "double", "7.0"}},
        {All, {"NUMBERCLOSEDLINKGAMES", "int", "7"}},
        {All, {"QTDVOTE", "int", "8"}},
        {All, {"QTDOPENCOLLECTION", "int", "9"}},
        {All, {"QTDOPENITEMCOLLECTION", "int", "10"}},
        {All, {"QTDINTERSTITIALTOTAL", "int", "11"}},
        {All, {"DATE_FIRST", "text", "01/12/2026"}},
        {All, {"DATE_LAST", "text", "23/12/2026"}},
        {All, {"CLICKSINTERSTITIAL", "int", "12"}},
        {All, {"CLICKSBANNER", "int", "13"}},
        {All, {"CLICKSREWARDED", "int", "14"}},
        {All, {"PRIVACYPOLICY", "int", "15"}},
        {Egg, {"QTDBATTLEPLAYED", "int", "16"}},
        {Egg, {"QTDBATTLEWIN", "int", "17"}},
        {Egg, {"QTDBATTLESKIP", "int", "18"}},
        {Egg, {"VIDEOSWATCHEDBATTLETOTAL", "int", "19"}},
        {Egg, {"QTDBATTLELOSTALL", "int", "20"}},
        {Egg, {"TOTALEGGSOPENED", "int", "21"}},
        {G2, {"VIDEOSWATCHEDKNIFE", "int", "22"}},
        {G2, {"QTDKNIFEMINIPLAYED", "int", "23"}},
        {G2, {"QTDKNIFEWIN", "int", "24"}},
        {Egg, {"QTDPUZZLEWIN", "int", "25"}},
        {Egg, {"QTDPUZZLEPLAYED", "int", "26"}},
        {Egg, {"QTDROLETAPLAYED", "int", "27"}},
        {Egg, {"VIDEOSWATCHEDHAMMER", "int", "28"}},
        {Egg, {"CLICKSPUZZLELINK", "int", "29"}},
        {Egg, {"TOTALTIMEEGGS", "text", "01:30:30"}},
        {Egg, {"TOTALTIMEALMANIX", "text", "00:02:00"}},
        {Egg, {"TOTALTIMETROPHIES", "text", "00:00:15"}},
        {Egg, {"TOTALTIMEPUZZLE", "text", "00:01:00"}},
        {Egg, {"TOTALTIMECARDS", "text", "00:03:00"}},
        {G2, {"TOTALTIMEKNIFE", "text", "00:10:00"}},
        {Egg, {"TOTALTIMEROLETA", "text", "00:00:30"}},
        {Egg, {"TOTALTIMEBATTLE", "text", "1.01:00:00"}},
        // 1607.25 minutes: the knife's 10 count in every egg edition
        {Egg, {"TOTALTIMEGAME", "text", "1.02:47:15"}},
    };
    struct EditionCase {
        const char* flags;
        int reaches;  // the highest row kind it sends
    };
    const EditionCase editions[] = {
        {R"("vexlo": true)", All},
        {R"("drumlet": true)", All},
        {R"("quorvia": true)", Egg},
        {R"("quorvia": true, "quorviaG2": true)", G2},
    };
    // Stored once for all the editions, so the rounds differ only in their flags.
    StoreEverything(store);
    for (const auto& edition : editions) {
        Edition(edition.flags);
        // The record is not reset between rounds; StageStart skips the events of the earlier ones.
        FirebaseController* fc = Started(true);
        std::vector<Sent> expected;
        for (const auto& row : rows)
            if (row.edition <= edition.reaches) expected.push_back(row.sent);
        EXPECT_EQ(StageStart(fc), expected) << edition.flags;
    }
}

TEST_F(FirebaseControllerTest, SendsNothingForAbsentZeroNegativeEmptyOrMistypedValues) {
    store.SetInt(keys::NumeroFase, 0);
    store.SetInt(keys::VideosWatchedTotal, -3);
    store.SetFloat(keys::LevelComuns, 0);
    store.SetFloat(keys::LevelMedios, -1.5f);
    store.SetString(keys::DateFirst, "");
    store.SetString(keys::QtdVote, "5");        // a counter that holds text reads as 0
    store.SetInt(keys::DateLast, 7);            // a date that holds a number reads as ""
    store.SetFloat(keys::TotalTimeEggs, 0);
    store.SetFloat(keys::TotalTimeBattle, -2);  // the total is not above 0 either
    // The one value that qualifies. Without it, a routine that sent nothing at all would pass too.
    store.SetInt(keys::TotalZrb, 1);
    // Text "0" gives no GDPR row, whereas the next test stores "1" and gets one.
    store.SetString(keys::Gdpr, "0");
    FirebaseController* fc = Started(true);
    // SetUp chose an egg edition, so the battle and time rows were candidates too and were held
    // back by their values, not by the edition.
    EXPECT_EQ(StageStart(fc), (std::vector<Sent>{{"TOTALZRB", "int", "1"}}));
}

TEST_F(FirebaseControllerTest, ADeclinedConsentStillHandsTheGdprEventToTheServiceWhichDropsIt) {
    store.SetString(keys::Gdpr, "1");
    store.SetInt(keys::NumeroFase, 5);
    FirebaseController* fc = Started(false);
    // Capture begins after the start, so the log holds what the stage start wrote.
    Log::SetCapture(true);
    EXPECT_TRUE(StageStart(fc).empty());
    std::string log = Log::TakeCaptured();
    LocalAnalytics::Counts n = Analytics::Local().GetCounts();
    EXPECT_EQ(n.sent, 0u);
    // Both the NUMEROFASE and the GDPR event reached the service and were dropped there. The
    // controller does not filter by consent itself.
    EXPECT_EQ(n.droppedCollectionOff, 2u);
    EXPECT_NE(log.find("(parameter \"GDPR\") dropped: collection is off"), std::string::npos) << log;

    fc->StartFirebase(true);  // with collection on, the same row is sent as text "No"
    Analytics::Local().WaitForChecks();
    EXPECT_EQ(StageStart(fc), (std::vector<Sent>{{"NUMEROFASE", "int", "5"}, {"GDPR", "text", "No"}}));
}

TEST_F(FirebaseControllerTest, TheRoutineSendsAtOnceThenWaitsOneFrameAndEnds) {
    store.SetInt(keys::NumeroFase, 3);
    FirebaseController* fc = Started(true);
    // Other routines may already be running, so the test compares with this count instead of with
    // 0.
    std::size_t before = engine->Coroutines().Count();
    fc->StartCoroutine(fc->SetFirebaseEvents());
    // Checked before any frame is stepped, which proves that sending does not wait for one.
    EXPECT_EQ(Lines("LogEvent").size(), 1u);
    EXPECT_EQ(engine->Coroutines().Count(), before + 1);
    engine->Frame(1.0 / 60);
    engine->Frame(1.0 / 60);
    EXPECT_EQ(engine->Coroutines().Count(), before);
    // Resuming after the wait sends nothing more.
    EXPECT_EQ(Lines("LogEvent").size(), 1u);
}

TEST(FirebaseControllerConvertTime, WritesMinutesAsDaysHoursMinutesSeconds) {
    // The day part appears only from 1440 minutes on: 1500 minutes are 25 hours, written as one
    // day and 01:00:00. Fractions of a second are cut, not rounded, so 59.99999 minutes stay at
    // 00:59:59 instead of becoming a full hour. A negative time keeps its size and gets a leading
    // minus.
    const struct {
        float minutes;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {0.25f, "00:00:15"},
        {2, "00:02:00"},
        {90.5f, "01:30:30"},
        {0.999f, "00:00:59"},  // 59.94 s: the fraction goes
        {1.1f, "00:01:06"},    // float noise above a whole second stays
        {59.99999f, "00:59:59"},
        {1439.99f, "23:59:59"},
        {1440, "1.00:00:00"},
        {1500, "1.01:00:00"},
        {14400.5f, "10.00:00:30"},
        {-1, "-00:01:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FirebaseController::ConvertTime(c.minutes), c.text) << c.minutes;
    // Out of range still gives a bounded text, never undefined arithmetic.
    EXPECT_LE(FirebaseController::ConvertTime(3.0e38f).size(), 30u);
    // NaN is neither above nor below any limit, so a plain range check can let it through; the
    // expected answer is the text for zero.
    EXPECT_EQ(FirebaseController::ConvertTime(std::nanf("")), "00:00:00");
}

}  // namespace
