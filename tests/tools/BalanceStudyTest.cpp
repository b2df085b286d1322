// The balance study tool, run as a designer runs it, on a small study: its figures against
// the stored keys of the players' own store files, its repeatability, and its errors.
#ifdef ZT_BALANCE_BINARY
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// What one run of the tool gave. A code of -1 means that it could not be started or did not exit
// by itself, which no real exit status (0 to 255) can be mistaken for.
struct ToolRun {
    int code = -1;
    std::string output;
};

// Single quotes make the shell pass the text on unchanged and as one argument, so "an hour" does
// not become two. The text itself must hold no single quote.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

ToolRun Balance(const std::vector<std::string>& args) {
    std::string cmd = Quoted(ZT_BALANCE_BINARY);
    for (const auto& a : args) cmd += " " + Quoted(a);
    // Errors go to the same pipe as normal output, so the tests can look for a message in output
    // whichever stream it was written to.
    cmd += " 2>&1";
    ToolRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // Reads until the tool closes its end, and only then waits for it: a tool with much to say
    // would otherwise block on a full pipe.
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
    int status = pclose(p);
    // The status from pclose is packed; the exit code in it has a meaning only when the process
    // exited normally, not when a signal ended it.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Straight from the store file, without the game's code.
struct Store {
    explicit Store(const fs::path& file) {
        // Read-only, so a missing store is an error instead of a new empty file. A null db marks
        // the failure, and Int then answers -1.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) db = nullptr;
    }
    ~Store() { sqlite3_close(db); }
    // The first column of the first row, or -1 when there is no database, the SQL does not compile
    // or no row comes back.
    long Int(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        long v = -1;
        if (db && sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            v = static_cast<long>(sqlite3_column_int64(st, 0));
        // Reached on every path; finalizing a null statement does nothing.
        sqlite3_finalize(st);
        return v;
    }
    // A key that was never written reads as 0, so it stays distinct from the -1 of a failed query.
    long Key(const std::string& name) const {
        return Int("SELECT coalesce((SELECT value FROM keys WHERE name = '" + name + "'), 0)");
    }
    sqlite3* db = nullptr;
};

// Counts lines, not occurrences: a line holding the text twice adds one. A file that cannot be
// opened gives 0.
long CountLines(const fs::path& file, const std::string& text) {
    std::ifstream in(file);
    long n = 0;
    for (std::string l; std::getline(in, l);) n += l.find(text) != std::string::npos;
    return n;
}

fs::path Root() { return fs::path(ZT_TEST_OUTPUT) / "balance"; }

const std::string kFixtures = ZT_TEST_FIXTURES;

// A small study (three players, four minutes) under the product's own tuning and under one
// without the eggs' interstitials, in a folder of its own (CTest runs the tests side by side).
json Study(const std::string& name, const std::string& jobs = "3") {
    // Without this, a report.json left by an earlier run could be read as the result of a run that
    // failed.
    fs::remove_all(Root() / name);
    ToolRun r = Balance({"quorvia", "--players", "3", "--minutes", "4", "--seed", "4", "--jobs", jobs, "--odds-draws", "3000",
                         "--compare", kFixtures + "/tuning/no-egg-interstitials.json", "--out", (Root() / name).string()});
    // EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure
    // without a report the result is a null json, which the callers' is_object or contains checks
    // stop at.
    EXPECT_EQ(r.code, 0) << r.output;
    json report;
    std::ifstream in(Root() / name / "report.json");
    if (in) in >> report;
    return report;
}

TEST(BalanceStudy, FiguresAreTheStoredKeysOfEachPlayersRuns) {
    const json report = Study("figures");
    ASSERT_TRUE(report.is_object());
    ASSERT_EQ(report["studies"].size(), 2u);
    for (std::size_t side = 0; side < 2; ++side) {
        const json& study = report["studies"][side];
        ASSERT_EQ(study["perPlayer"].size(), 3u);
        EXPECT_EQ(study["failedSessions"], 0);
        std::vector<long> stages;
        for (const json& p : study["perPlayer"]) {
            char name[16];
            std::snprintf(name, sizeof name, "%06ld", p["player"].get<long>());
            // Folder a holds the run under the product's own tuning and b the one under the
            // --compare file, in the order of the report's studies. Player 2's store is
            // a/players/000002/store.db.
            const fs::path dir = Root() / "figures" / (side == 0 ? "a" : "b") / "players" / name;
            Store store(dir / "store.db");
            ASSERT_NE(store.db, nullptr) << dir;
            // A non-zero NumeroFaseReal wins; otherwise NumeroFase counts. With 0 and 7 stored the
            // stage is 7, with 12 and 7 it is 12.
            const long real = store.Key("NumeroFaseReal");
            const long stage = real != 0 ? real : store.Key("NumeroFase");
            stages.push_back(stage);
            EXPECT_EQ(p["stage"], stage) << dir;
            EXPECT_GE(stage, 1);
            EXPECT_EQ(p["coins"], store.Key("TOTALCOINS")) << dir;
            EXPECT_EQ(p["interstitials"], store.Key("QTDINTERSTITIALTOTAL")) << dir;
            EXPECT_EQ(p["rewarded"], store.Key("VIDEOSWATCHEDTOTAL")) << dir;
            EXPECT_EQ(p["battles"], store.Key("QTDBATTLEPLAYED")) << dir;
            EXPECT_EQ(p["clicks"], store.Key("CLICKSBANNER") + store.Key("CLICKSINTERSTITIAL") + store.Key("CLICKSREWARDED"));
            // The pattern matches names with at least one non-digit, so NOT GLOB keeps names made
            // of digits alone: "000007" counts when its value is true, "TOTALCOINS" does not.
            const long found = store.Int("SELECT count(*) FROM keys WHERE value = 'true' AND name NOT GLOB '*[^0-9]*'");
            EXPECT_EQ(p["creatures"], found) << dir;
            EXPECT_GT(found, 0) << dir;
            // The quotes are part of the search, so a longer event name that merely begins the
            // same is not counted.
            EXPECT_EQ(p["shown.interstitial"], CountLines(dir / "analytics.jsonl", "\"ad_shown_interstitial\"")) << dir;
            EXPECT_EQ(p["shown.banner"], CountLines(dir / "analytics.jsonl", "\"ad_shown_banner\"")) << dir;
        }
        // The median of three is the middle one; the last minute's sample is the end of play.
        std::sort(stages.begin(), stages.end());
        EXPECT_EQ(study["end"]["stage"]["p50"], stages[1]);
        const json& last = study["series"]["stage"]["minutes"].back();
        EXPECT_EQ(last["minute"], 4);
        EXPECT_EQ(last["p50"], stages[1]);
        // Percentiles are values that occurred, not interpolated ones: stages 3, 5 and 9 must give
        // p10 = 3 and p90 = 9, where interpolation would give 3.4 and 8.2.
        EXPECT_EQ(last["p10"], stages[0]);
        EXPECT_EQ(last["p90"], stages[2]);
    }
    // The same players without the eggs' interstitials see fewer.
    EXPECT_LT(report["studies"][1]["end"]["interstitials"]["mean"].get<double>(),
              report["studies"][0]["end"]["interstitials"]["mean"].get<double>());
    EXPECT_EQ(report["studies"][1]["tuning"], "no-egg-interstitials.json");
}

TEST(BalanceStudy, TheReportStandsAloneWithItsChartsAndOdds) {
    const json report = Study("page");
    ASSERT_TRUE(report.contains("odds"));
    // Both editions are expected although the study itself plays only quorvia.
    for (const char* edition : {"quorvia", "quorvia-g2"}) {
        const json& e = report["odds"]["editions"][edition];
        ASSERT_EQ(e["stages"].size(), 100u);
        EXPECT_EQ(e["golden"].size(), 10u);
        EXPECT_EQ(e["bonus"].size(), 5u);
        for (const json& row : e["stages"]) {
            double sum = 0;
            for (const auto& level : e["levels"]) {
                const json& c = row[level.get<std::string>()];
                EXPECT_LE(c["lo"].get<double>(), c["p"].get<double>());
                EXPECT_GE(c["hi"].get<double>(), c["p"].get<double>());
                sum += c["p"].get<double>();
            }
            // The levels share out the whole chance of a stage; the tolerance leaves room for
            // rounding in the written figures.
            EXPECT_NEAR(sum, 1.0, 1e-5) << row.dump();
        }
        // Stage 1 draws by its eggs' letters: no special creature there.
        EXPECT_EQ(e["stages"][0]["special"]["p"], 0);
    }
    const std::string page = ReadFile(Root() / "page" / "report.html");
    EXPECT_NE(page.find("Chart.js v4"), std::string::npos);  // the library inlined
    // The placeholder must be gone, replaced by the report's data.
    EXPECT_EQ(page.find("/*REPORT*/"), std::string::npos);
    EXPECT_EQ(page.find("<script src"), std::string::npos);  // nothing fetched
    EXPECT_NE(page.find("\"medianStage\""), std::string::npos);
}

TEST(BalanceStudy, TheSameSeedGivesTheSameJsonOnAnyNumberOfCores) {
    ASSERT_TRUE(Study("cores3", "3").is_object());
    ASSERT_TRUE(Study("cores1", "1").is_object());
    const std::string one = ReadFile(Root() / "cores3" / "report.json"), two = ReadFile(Root() / "cores1" / "report.json");
    // Two unreadable files would both come back empty and compare as equal.
    EXPECT_FALSE(one.empty());
    // Compared byte for byte, so nothing that depends on the job count or the output folder may
    // enter report.json. EXPECT_TRUE keeps two whole reports out of the failure message.
    EXPECT_TRUE(one == two) << "the two runs' report.json differ";
}

TEST(BalanceStudy, BadArgumentsAndBrokenTuningFilesAreNamed) {
    const std::string out = (Root() / "bad").string();
    struct Case {
        std::vector<std::string> args;
        // A part of the expected output, not all of it, so one broken file can be run twice to
        // look for two different messages.
        std::string says;
    };
    const Case cases[] = {
        {{}, "balance: no product given"},
        {{"quorvia-g3"}, "balance: unknown product \"quorvia-g3\""},
        {{"quorvia", "--players", "0"}, "balance: --players: expected a whole number from 1 to 1000000, got \"0\""},
        {{"quorvia", "--minutes", "an hour"}, "balance: --minutes: expected a whole number from 1 to 600, got \"an hour\""},
        {{"quorvia", "--seed"}, "balance: --seed needs a value"},
        {{"quorvia", "--speed", "2"}, "balance: unknown option --speed"},
        {{"quorvia", "--side", "b"}, "balance: --side b needs --compare"},
        {{"quorvia", "--settings", "/nonexistent/tuning.json", "--out", out}, "balance: --settings: cannot read the file /nonexistent/tuning.json"},
        {{"quorvia", "--compare", kFixtures + "/tuning/broken.json", "--out", out},
         "broken.json: Tuning.stage1Taps: expected a whole number from 1 to 999, found \"three\"; the default stands"},
        {{"quorvia", "--compare", kFixtures + "/tuning/broken.json", "--out", out}, "broken.json: Tuning.eggsPerStage: not a tuned number"},
    };
    for (const Case& c : cases) {
        ToolRun r = Balance(c.args);
        // Even a tuning fault reported with "the default stands" ends the tool with 2.
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << "expected \"" << c.says << "\" in:\n" << r.output;
    }
    // The cases that name this folder must stop before a report is written.
    EXPECT_FALSE(fs::exists(fs::path(out) / "report.json"));
}

}  // namespace
#endif
