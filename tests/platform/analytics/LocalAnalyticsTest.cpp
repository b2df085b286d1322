/*
 * Checks the local analytics service by what it writes: one JSON line per accepted call, held in
 * memory until a data folder is set and in a file from then on. Events pass two gates, the
 * collection switch and then the naming and value rules, and the counters tell which gate dropped
 * them. Until the switch is first set, events wait in a queue. Readiness checks are answered on a
 * worker thread, so those tests call WaitForChecks before they read what a callback stored.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/LocalAnalytics.h"
#include "platform/core/Log.h"

using namespace engine;
using nlohmann::json;

namespace {

// json::parse throws on malformed text, so a broken or half-written line fails the test that
// called this.
std::vector<json> Parse(const std::vector<std::string>& lines) {
    std::vector<json> out;
    for (const auto& line : lines) out.push_back(json::parse(line));
    return out;
}

// A file that cannot be opened gives an empty list, so callers check the number of lines before
// indexing.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A folder of its own for a test's log file. Tests declare it before the service, so the service
// is destroyed first and the folder removed after it.
struct TempDir {
    TempDir() {
        // mkdtemp writes the final name over the X characters, so it needs a writable array and
        // not a literal.
        char pattern[] = "/tmp/zt-analytics-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(path, ec);
    }
    std::string File() const { return path + "/" + LocalAnalytics::kFileName; }
    std::string path;
};

// One event and whether the rules let it through; the first field is the text printed when a row
// fails.
struct RuleCase {
    const char* what;
    std::string name;
    std::string parameter;
    AnalyticsParameter::Value value;
    bool sent;
};

// Names are limited to 40 characters, start with an ASCII letter and go on with letters, digits or
// underscores. Text may be empty but holds at most 100 characters, and numbers must be finite.
TEST(LocalAnalytics, AppliesTheNamingAndValueRulesOfTheService) {
    const std::string forty(40, 'a');
    std::string hundredAccents;
    // Each of these letters takes two bytes in UTF-8, so the text is 200 bytes long yet passes:
    // the limit counts characters, not bytes.
    for (int i = 0; i < 100; ++i) hundredAccents += "é";
    const RuleCase cases[] = {
        {"a user id and a counter", "ABC1234", "NUMEROFASE", std::int64_t{5}, true},
        {"one letter each", "a", "b", 1.5, true},
        {"underscores after the first letter", "A_1", "DATE_FIRST", std::string("23/12/2026"), true},
        {"40-character names", "E" + forty.substr(1), "P" + forty.substr(1), std::int64_t{1}, true},
        {"41-character event name", forty + "a", "P", std::int64_t{1}, false},
        {"41-character parameter name", "E", forty + "a", std::int64_t{1}, false},
        {"empty event name", "", "P", std::int64_t{1}, false},
        {"empty parameter name", "E", "", std::int64_t{1}, false},
        {"event name begins with a digit", "1ABC", "P", std::int64_t{1}, false},
        {"parameter name begins with an underscore", "E", "_P", std::int64_t{1}, false},
        {"a hyphen", "AB-C", "P", std::int64_t{1}, false},
        {"a space", "E", "MUITO RAROS", 2.0, false},
        {"a letter outside ASCII", "E", "Médios", 2.0, false},
        {"100 characters of text", "E", "P", std::string(100, 'x'), true},
        {"100 two-byte characters", "E", "P", hundredAccents, true},
        {"101 characters of text", "E", "P", std::string(101, 'x'), false},
        {"empty text", "E", "P", std::string(), true},
        {"infinity", "E", "P", std::numeric_limits<double>::infinity(), false},
        {"not a number", "E", "P", std::nan(""), false},
    };
    for (const auto& c : cases) {
        LocalAnalytics sdk;
        // Without this the event would wait in the queue and be counted neither as sent nor as
        // broken.
        sdk.SetCollectionEnabled(true);
        sdk.LogEvent(c.name, {c.parameter, c.value});
        LocalAnalytics::Counts n = sdk.GetCounts();
        EXPECT_EQ(n.sent, c.sent ? 1u : 0u) << c.what;
        EXPECT_EQ(n.droppedBroken, c.sent ? 0u : 1u) << c.what;
        EXPECT_EQ(sdk.Lines().size(), c.sent ? 2u : 1u) << c.what;  // the switch, then the event
    }
}

// Events before the first answer wait for it; later ones follow the switch.
TEST(LocalAnalytics, QueuesEventsUntilCollectionIsDecidedThenFollowsTheSwitch) {
    // With yes, the two queued events and the next one are sent and the last two dropped, giving 3
    // sent, 2 dropped and 5 lines with the two switch calls. With no, all 5 events are dropped and
    // just the 2 switch lines remain.
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "the player said yes" : "the player said no");
        LocalAnalytics sdk;
        Log::SetCapture(true);
        sdk.LogEvent("ABC1234", {"NUMEROFASE", std::int64_t{3}});
        sdk.LogEvent("ABC1234", {"TOTALZRB", std::int64_t{7}});
        EXPECT_EQ(sdk.Queued(), 2u);
        EXPECT_TRUE(sdk.Lines().empty());
        sdk.SetCollectionEnabled(yes);
        EXPECT_EQ(sdk.Queued(), 0u);
        sdk.LogEvent("ABC1234", {"NUMEROFASE", std::int64_t{4}});
        // In the second pass the switch is already off, yet the call is still written as a line.
        sdk.SetCollectionEnabled(false);
        sdk.LogEvent("ABC1234", {"GDPR", std::string("No")});
        sdk.LogEvent("1bad", {"P", std::int64_t{1}});  // off wins: nothing is looked at
        std::string log = Log::TakeCaptured();
        Log::SetCapture(false);

        LocalAnalytics::Counts n = sdk.GetCounts();
        EXPECT_EQ(n.sent, yes ? 3u : 0u);
        EXPECT_EQ(n.droppedCollectionOff, yes ? 2u : 5u);
        EXPECT_EQ(n.droppedBroken, 0u);
        EXPECT_FALSE(sdk.CollectionEnabled());
        std::vector<json> lines = Parse(sdk.Lines());
        ASSERT_EQ(lines.size(), yes ? 5u : 2u);
        if (yes) {
            EXPECT_EQ(lines[1]["value"], 3);  // the queued ones first, in their order
            EXPECT_EQ(lines[2]["value"], 7);
            EXPECT_EQ(lines[3]["value"], 4);
        }
        EXPECT_NE(log.find("event \"ABC1234\" (parameter \"GDPR\") dropped: collection is off"), std::string::npos)
            << log;
    }
}

TEST(LocalAnalytics, WritesOneParseableFlushedLinePerCallToTheDataFolder) {
    TempDir dir;
    LocalAnalytics sdk;
    sdk.SetCollectionEnabled(true);  // before the folder: kept in memory, then moved over
    sdk.SetDataDir(dir.path);
    EXPECT_TRUE(sdk.Lines().empty());
    sdk.SetUserProperty(kUserPropertySignUpMethod, "Google");
    sdk.SetUserId("QRS0420");
    sdk.SetMinimumSessionDuration(std::chrono::seconds(10));
    sdk.SetSessionTimeout(std::chrono::minutes(30));
    sdk.LogEvent("QRS0420", {"NUMEROFASE", std::int64_t{12}});
    sdk.LogEvent("QRS0420", {"COMUNS", 2.5});
    // The quotes and the line break must be escaped in the file, or this event would spread over
    // two lines.
    sdk.LogEvent("QRS0420", {"DATE_FIRST", std::string("01/12/2026 \"q\"\n")});
    // The check further down asks just for a parseable line of type text, not for any particular
    // replacement of the bytes.
    sdk.LogEvent("QRS0420", {"TEXT", std::string("\xff\xfe")});  // bytes that are no UTF-8

    // Read while the service is still open: each line must already be on disk.
    std::vector<std::string> raw = ReadLines(dir.File());
    // One switch, two user calls, two session times and four events make 9.
    ASSERT_EQ(raw.size(), 9u);
    std::vector<json> lines = Parse(raw);
    EXPECT_EQ(lines[0], json({{"call", "SetCollectionEnabled"}, {"enabled", true}}));
    EXPECT_EQ(lines[1], json({{"call", "SetUserProperty"}, {"name", "sign_up_method"}, {"value", "Google"}}));
    EXPECT_EQ(lines[2], json({{"call", "SetUserId"}, {"id", "QRS0420"}}));
    EXPECT_EQ(lines[3], json({{"call", "SetMinimumSessionDuration"}, {"ms", 10000}}));
    EXPECT_EQ(lines[4], json({{"call", "SetSessionTimeout"}, {"ms", 1800000}}));
    EXPECT_EQ(lines[5], json({{"call", "LogEvent"}, {"name", "QRS0420"}, {"parameter", "NUMEROFASE"},
                              {"type", "int"}, {"value", 12}}));
    // nlohmann::json treats 12 and 12.0 as equal, so the comparison above would not notice an
    // integer written as a float.
    EXPECT_TRUE(lines[5]["value"].is_number_integer());
    EXPECT_EQ(lines[6]["type"], "double");
    EXPECT_TRUE(lines[6]["value"].is_number_float());
    EXPECT_DOUBLE_EQ(lines[6]["value"].get<double>(), 2.5);
    EXPECT_EQ(lines[7]["value"], "01/12/2026 \"q\"\n");
    EXPECT_EQ(lines[8]["type"], "text");

    // A later session appends to the same log.
    LocalAnalytics next;
    next.SetDataDir(dir.path);
    next.SetUserId("QRS0420");
    EXPECT_EQ(ReadLines(dir.File()).size(), 10u);
}

// 8 threads with 200 events each give 1600 lines after the switch line. Lines of different threads
// may mix freely, but none may be torn or lost.
TEST(LocalAnalytics, KeepsEveryLineWholeWhenManyThreadsWrite) {
    TempDir dir;
    LocalAnalytics sdk;
    sdk.SetDataDir(dir.path);
    sdk.SetCollectionEnabled(true);
    constexpr int kThreads = 8, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&sdk, t] {
            for (int i = 0; i < kEach; ++i)
                sdk.LogEvent("T" + std::to_string(t), {"N", std::int64_t{i}});
        });
    // The counts and the file are complete only after all the writers have ended.
    for (auto& th : threads) th.join();

    EXPECT_EQ(sdk.GetCounts().sent, static_cast<std::uint64_t>(kThreads * kEach));
    std::vector<std::string> raw = ReadLines(dir.File());
    ASSERT_EQ(raw.size(), 1u + kThreads * kEach);
    std::vector<int> next(kThreads, 0);
    for (std::size_t i = 1; i < raw.size(); ++i) {
        json j = json::parse(raw[i]);
        // The thread number is read back from the event name: T3 gives 3. Its values must then
        // come as 0, 1, 2 and so on.
        int t = std::stoi(j["name"].get<std::string>().substr(1));
        EXPECT_EQ(j["value"], next[t]++) << raw[i];  // each thread's own order is kept
    }
}

TEST(LocalAnalytics, AnswersTheReadinessCheckOnAWorkerThreadWithTheStatusSet) {
    const AnalyticsStatus statuses[] = {AnalyticsStatus::Available, AnalyticsStatus::UnavailableMissing,
                                        AnalyticsStatus::UnavailableUpdateRequired};
    for (AnalyticsStatus expected : statuses) {
        LocalAnalytics sdk;
        sdk.SetReadinessResult(expected);
        std::thread::id answeredOn;
        // Starts with a status that is not among those tested, so an answer that never came cannot
        // pass for a right one.
        AnalyticsStatus answer = AnalyticsStatus::UnavailableOther;
        int calls = 0;
        sdk.CheckReadiness([&](AnalyticsStatus s) {
            answeredOn = std::this_thread::get_id();
            answer = s;
            ++calls;
        });
        // Also makes the plain variables above readable here, since the callback wrote them on
        // another thread.
        sdk.WaitForChecks();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(answer, expected);
        EXPECT_NE(answeredOn, std::thread::id());
        EXPECT_NE(answeredOn, std::this_thread::get_id());
        std::vector<json> lines = Parse(sdk.Lines());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["status"], AnalyticsStatusName(expected));
    }
}

// Covers a callback that throws and one that calls back into the service. An exception must be
// caught on the worker and logged, as one leaving a thread would end the process.
TEST(LocalAnalytics, AFailingCallbackNeitherStopsTheWorkerNorLaterChecks) {
    LocalAnalytics sdk;
    Log::SetCapture(true);
    std::vector<AnalyticsStatus> answers;
    sdk.CheckReadiness([](AnalyticsStatus) { throw std::runtime_error("boom"); });
    sdk.CheckReadiness([&](AnalyticsStatus s) { answers.push_back(s); });
    // The check before this line must still answer Available, even if the worker has not reached
    // it yet: a check keeps the status that stood when it was asked for.
    sdk.SetReadinessResult(AnalyticsStatus::UnavailableDisabled);
    sdk.CheckReadiness([&](AnalyticsStatus s) {
        answers.push_back(s);
        sdk.SetCollectionEnabled(true);  // calling back into the service must not deadlock
    });
    sdk.WaitForChecks();
    std::string log = Log::TakeCaptured();
    Log::SetCapture(false);
    EXPECT_EQ(answers, (std::vector<AnalyticsStatus>{AnalyticsStatus::Available, AnalyticsStatus::UnavailableDisabled}));
    EXPECT_TRUE(sdk.CollectionEnabled());
    EXPECT_NE(log.find("a readiness callback failed: boom"), std::string::npos) << log;
}

// Closing the service discards waiting checks instead of running them on the way out, so a
// callback is not called after its owner has given up the service.
TEST(LocalAnalytics, AServiceClosedWithChecksHeldNeverAnswersThem) {
    // Lives outside the block because the callback refers to it, even if it were to run while the
    // service closes.
    std::atomic<int> calls{0};
    {
        LocalAnalytics sdk;
        // Has to come before the check, or the worker could answer before the service closes.
        sdk.HoldChecks(true);
        sdk.CheckReadiness([&](AnalyticsStatus) { ++calls; });
    }
    EXPECT_EQ(calls.load(), 0);
}

TEST(LocalAnalytics, ResetGivesAFreshService) {
    LocalAnalytics sdk;
    sdk.SetCollectionEnabled(true);
    sdk.LogEvent("E", {"P", std::int64_t{1}});
    // The empty parameter name makes this a broken event, so both the sent and the dropped counts
    // are above zero before the reset.
    sdk.LogEvent("E", {"", std::int64_t{1}});
    sdk.SetReadinessResult(AnalyticsStatus::UnavailableOther);
    sdk.Reset();
    EXPECT_TRUE(sdk.Lines().empty());
    EXPECT_EQ(sdk.GetCounts().sent + sdk.GetCounts().Dropped(), 0u);
    EXPECT_FALSE(sdk.CollectionEnabled());
    // Starts with the same status that was set before the reset, so both a missing answer and a
    // leftover result would show.
    AnalyticsStatus answer = AnalyticsStatus::UnavailableOther;
    sdk.CheckReadiness([&](AnalyticsStatus s) { answer = s; });
    sdk.WaitForChecks();
    EXPECT_EQ(answer, AnalyticsStatus::Available);
}

}  // namespace
