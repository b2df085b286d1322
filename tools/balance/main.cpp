// balance: a thousand simulated first hours of a product, as figures and charts for its
// designers. Each player is a series of headless runs of the product binary (a child's
// sessions, a few a day) from a fresh store, played by the random player; the figures come
// from the stored keys and the analytics log of those runs.
//
//   balance PRODUCT [--players N] [--minutes M] [--seed S] [--settings FILE] [--compare FILE]
//           [--out DIR] [--jobs N] [--binary PATH] [--odds-draws N] [--runs-list FILE]
//   balance PRODUCT --player K [--side a|b] ...      one player only (a line of the runs list)
//   balance PRODUCT --gather ...                     the report from the players already run
//
// --settings and --compare name tuning files (an object with a "Tuning" section); with
// --compare the same players play under both. Writes DIR/report.json and DIR/report.html.
// Exit 0 when done, 1 when runs failed, 2 on a wrong command line or a broken tuning file.
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CreatureOdds.h"
#include "Figures.h"
#include "PlayerRun.h"
#include "ReportPage.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const std::set<std::string> kProducts{"quorvia", "quorvia-g2", "vexlo", "drumlet"};

// A player of -1 stands for the whole study, and 0 jobs is replaced in Parse by the number of
// cores.
struct Options {
    std::string product, settings, compare, out, binary, runsList, side = "a";
    long players = 1000, minutes = 60, oddsDraws = 200000, player = -1;
    unsigned long long seed = 1;
    int jobs = 0;
    bool gather = false;
};

// Returns the exit code for a wrong command line, so that main can report and leave in one
// statement.
int Usage(const std::string& error) {
    std::cerr << "balance: " << error << "\n"
              << "usage: balance PRODUCT [--players N] [--minutes M] [--seed S] [--settings FILE] [--compare FILE]\n"
                 "               [--out DIR] [--jobs N] [--binary PATH] [--odds-draws N] [--runs-list FILE]\n"
                 "               [--player K [--side a|b]] [--gather]\n"
                 "PRODUCT is quorvia, quorvia-g2, vexlo or drumlet.\n";
    return 2;
}

// Accepts the text only if all of it is a decimal number within lo and hi: "12x" fails on the
// character left over, and a number too big for long on errno. An empty text needs its own test,
// since strtol stops at its end too. On failure `out` keeps its value.
bool Whole(const std::string& text, long lo, long hi, long& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Counts the processors this process may run on, not those of the machine, so a run pinned to 4 of
// 16 cores gets 4 jobs.
int Cores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return 1;
}

// The product comes first and the options follow in any order. Checks that involve two options
// therefore wait until after the loop, as do the defaults that depend on the product.
bool Parse(int argc, char** argv, Options& o, std::string& error) {
    if (argc < 2) return error = "no product given", false;
    o.product = argv[1];
    if (!kProducts.count(o.product)) return error = "unknown product \"" + o.product + "\"", false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves the loop's index past it, so a value is not read again
        // as an option.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return error = a + " needs a value", false;
            v = argv[++i];
            return true;
        };
        auto number = [&](long lo, long hi, long& v) {
            std::string text;
            if (!value(text)) return false;
            if (!Whole(text, lo, hi, v))
                return error = a + ": expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                               ", got \"" + text + "\"",
                       false;
            return true;
        };
        // Holds the number for options whose field is not a long; the range check comes before the
        // cast.
        long n = 0;
        if (a == "--players") {
            if (!number(1, 1000000, o.players)) return false;
        } else if (a == "--minutes") {
            if (!number(1, 600, o.minutes)) return false;
        } else if (a == "--seed") {
            if (!number(0, 2147483647, n)) return false;
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--jobs") {
            if (!number(1, 1024, n)) return false;
            o.jobs = static_cast<int>(n);
        } else if (a == "--odds-draws") {
            if (!number(0, 100000000, o.oddsDraws)) return false;
        } else if (a == "--player") {
            if (!number(0, 999999, o.player)) return false;
        } else if (a == "--side") {
            if (!value(o.side)) return false;
            if (o.side != "a" && o.side != "b") return error = "--side: expected a or b, got \"" + o.side + "\"", false;
        } else if (a == "--settings") {
            if (!value(o.settings)) return false;
        } else if (a == "--compare") {
            if (!value(o.compare)) return false;
        } else if (a == "--out") {
            if (!value(o.out)) return false;
        } else if (a == "--binary") {
            if (!value(o.binary)) return false;
        } else if (a == "--runs-list") {
            if (!value(o.runsList)) return false;
        } else if (a == "--gather") {
            o.gather = true;
        } else {
            return error = "unknown option " + a, false;
        }
    }
    // The default of -1 passes, because --players is at least 1.
    if (o.player >= o.players) return error = "--player " + std::to_string(o.player) + " is not below --players", false;
    if (o.side == "b" && o.compare.empty()) return error = "--side b needs --compare", false;
    if (o.binary.empty()) o.binary = std::string(ZT_BUILD_DIR) + "/src/products/" + o.product;
    if (o.out.empty()) o.out = std::string(ZT_BUILD_DIR) + "/balance/" + o.product;
    if (o.jobs == 0) o.jobs = Cores();
    return true;
}

// A tuning file is checked by the game itself: one start of the product, whose errors about
// the file are the designer's to mend before a study is worth running.
bool CheckTuning(const Options& o, const std::string& option, const std::string& file, std::string& error) {
    std::ifstream probe(file);
    std::error_code ec;
    // Opening a folder for reading can succeed on Linux, so it is ruled out separately.
    if (!probe || fs::is_directory(file, ec)) return error = option + ": cannot read the file " + file, false;
    // The trial start has its own folder, so it leaves no stored data among the players.
    const std::string dir = o.out + "/check";
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const std::string errFile = dir + "/stderr.txt";
    std::string cmd = "SDL_AUDIODRIVER=dummy '" + o.binary + "' --headless --fresh-data --frames 2 --data-dir '" + dir +
                      "' --tuning '" + file + "' >/dev/null 2>'" + errFile + "'";
    int rc = std::system(cmd.c_str());
    std::ifstream err(errFile);
    std::ostringstream found;
    // Only lines that name the tuning file count as complaints about it; other messages of the
    // product are ignored.
    for (std::string line; std::getline(err, line);)
        if (line.find(file) != std::string::npos) found << "  " << line << "\n";
    fs::remove_all(dir, ec);
    // Comes before the exit code, because the product's own lines tell the designer more than a
    // number does.
    if (!found.str().empty()) return error = option + ": the tuning file " + file + " is broken:\n" + found.str(), false;
    if (rc != 0) return error = option + ": the product " + o.binary + " did not start with it (exit " + std::to_string(rc) + ")", false;
    return true;
}

std::string SideDir(const Options& o, const std::string& side) { return o.out + "/" + side; }
// The path without an ending is the player's data folder, and with ".json" it is the record.
// Player 42 of side b has OUT/b/players/000042 and 000042.json. PlayOne and Gather both build it
// here, so they agree on the place.
std::string PlayerFile(const Options& o, const std::string& side, long k) {
    char name[32];
    std::snprintf(name, sizeof name, "%06ld", k);
    return SideDir(o, side) + "/players/" + name;
}

bool PlayOne(const Options& o, const std::string& side, long k) {
    balance::PlayerJob job;
    job.binary = o.binary;
    // The tuning is what sets the two sides apart: seed and player number are the same, so player
    // k has the same session plan on both.
    job.tuning = side == "a" ? o.settings : o.compare;
    job.dataDir = PlayerFile(o, side, k);
    job.studySeed = o.seed;
    job.player = k;
    job.minutes = static_cast<int>(o.minutes);
    json record = balance::RunPlayer(job);
    // Stands beside the data folder and not in it, since RunPlayer empties that folder at its
    // start. The record is written even if sessions failed, so Gather can still read it.
    std::ofstream out(job.dataDir + ".json");
    out << record.dump() << "\n";
    return out.good() && record.value("failedSessions", 0L) == 0;
}

// Every player of both sides, at most `jobs` at a time, each in a process of its own.
long PlayAll(const Options& o, const std::vector<std::string>& sides) {
    long failed = 0, running = 0;
    // Blocks until some child ends and frees its place. An exit code other than 0, or an end by a
    // signal, counts as a failure.
    auto reap = [&] {
        int status = 0;
        if (wait(&status) > 0) {
            --running;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        }
    };
    for (long k = 0; k < o.players; ++k)
        for (const auto& side : sides) {
            while (running >= o.jobs) reap();
            pid_t pid = fork();
            // The child leaves by _exit, so output buffered in the parent before the fork is not
            // written twice. The record is already on file, because its stream closes when PlayOne
            // returns.
            if (pid == 0) _exit(PlayOne(o, side, k) ? 0 : 1);
            if (pid > 0) ++running;
            else ++failed;
        }
    while (running > 0) reap();
    return failed;
}

std::string Quote(const std::string& s) {
    std::string q = "'";
    // Inside single quotes a shell takes everything literally except the quote itself, so each one
    // closes the text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Needs a readable record for every player from 0 up to --players. The first one missing or broken
// ends the work with a null result and the reason in `error`, so a report is not made from part of
// a study.
json Gather(const Options& o, const std::string& side, std::string& error) {
    std::vector<json> players;
    for (long k = 0; k < o.players; ++k) {
        std::ifstream in(PlayerFile(o, side, k) + ".json");
        json j;
        try {
            in >> j;
        } catch (...) {
            error = "the record of player " + std::to_string(k) + " (" + PlayerFile(o, side, k) + ".json) is missing or broken";
            return nullptr;
        }
        players.push_back(std::move(j));
    }
    json s = balance::Summarize(players, static_cast<int>(o.minutes));
    const std::string& file = side == "a" ? o.settings : o.compare;
    // Names the tuning file without its folders, for the reader of the report.
    s["tuning"] = file.empty() ? "the product's own" : fs::path(file).filename().string();
    return s;
}

}  // namespace

// After the checks there are four ways through: write the runs list, play one player, play the
// whole study, or gather one already played. The last two go on to the report.
int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) return Usage(error);
    // Comes after Parse, which fills in the default path of the binary.
    if (access(o.binary.c_str(), X_OK) != 0) return Usage("the product binary " + o.binary + " is missing (build it first)");
    std::error_code ec;
    fs::create_directories(o.out, ec);
    if (ec) return Usage("--out: cannot make the folder " + o.out + ": " + ec.message());
    // Done for a whole study and for a runs list, but not by each single run, which would
    // otherwise start the product once more per tuning file.
    if (o.player < 0 && !o.gather) {
        if (!o.settings.empty() && !CheckTuning(o, "--settings", o.settings, error)) return Usage(error);
        if (!o.compare.empty() && !CheckTuning(o, "--compare", o.compare, error)) return Usage(error);
    }
    // Side a is present even without --settings and then plays the product's own tuning. It stays
    // first, because the closing line reads the headline of studies[0].
    std::vector<std::string> sides{"a"};
    if (!o.compare.empty()) sides.push_back("b");
    // A whole study starts from nothing, so that no record of an earlier one is gathered.
    if (o.player < 0 && !o.gather && o.runsList.empty())
        for (const auto& side : sides) fs::remove_all(SideDir(o, side), ec);
    for (const auto& side : sides) fs::create_directories(SideDir(o, side) + "/players", ec);

    // Listing stops before any player is run. The folders of earlier records are left as they are
    // in this mode.
    if (!o.runsList.empty()) {
        // For a batch runner (GNU parallel over ssh, say): one line a player; then --gather.
        std::ofstream list(o.runsList);
        for (long k = 0; k < o.players; ++k)
            for (const auto& side : sides) {
                // Each line repeats what shapes a player's run: product, number, side, minutes,
                // seed and tuning. Paths are made absolute, so the line does not depend on the
                // folder it is run from. An option added later that changes play must be written
                // here too.
                list << Quote(fs::absolute(argv[0]).string()) << " " << o.product << " --player " << k << " --side " << side
                     << " --players " << o.players << " --minutes " << o.minutes << " --seed " << o.seed << " --binary "
                     << Quote(fs::absolute(o.binary).string()) << " --out " << Quote(fs::absolute(o.out).string());
                if (!o.settings.empty()) list << " --settings " << Quote(fs::absolute(o.settings).string());
                // Goes on the lines of both sides, since Parse refuses --side b without it.
                if (!o.compare.empty()) list << " --compare " << Quote(fs::absolute(o.compare).string());
                list << "\n";
            }
        if (!list) return Usage("--runs-list: cannot write " + o.runsList);
        std::cout << "balance: " << o.players * static_cast<long>(sides.size()) << " runs listed in " << o.runsList
                  << "; run them, then the same command with --gather\n";
        return 0;
    }
    // The exit code tells a batch runner whether this player succeeded; no report is made.
    if (o.player >= 0) return PlayOne(o, o.side, o.player) ? 0 : 1;

    // When gathering, no process ran here. Failures of the earlier runs still show through the
    // failedSessions of the studies below.
    long failed = o.gather ? 0 : PlayAll(o, sides);
    json report;
    report["product"] = o.product;
    report["players"] = o.players;
    report["minutes"] = o.minutes;
    report["seed"] = o.seed;
    for (const auto& side : sides) {
        json s = Gather(o, side, error);
        // Leaves before any report file is written, so an old one in the folder stays as it was.
        if (s.is_null()) {
            std::cerr << "balance: " << error << "\n";
            return 1;
        }
        report["studies"].push_back(s);
    }
    if (o.product == "quorvia" || o.product == "quorvia-g2") {
        balance::OddsOptions odds;
        odds.draws = o.oddsDraws;
        odds.seed = o.seed;
        odds.threads = o.jobs;
        // With --odds-draws 0 the report has no "odds" entry at all.
        if (odds.draws > 0) report["odds"] = balance::CreatureOdds(odds);
    }
    std::ofstream jsonOut(o.out + "/report.json");
    // Written before the page, so the figures are there even if the page cannot be made.
    jsonOut << report.dump(1) << "\n";
    if (!balance::WriteReportPage(report, o.out + "/report.html", error)) {
        std::cerr << "balance: " << error << "\n";
        return 1;
    }
    // The closing line shows side a alone; a comparison is found in the report.
    const json& h = report["studies"][0]["headline"];
    std::cout << "balance: " << o.players << " players, " << o.minutes << " minutes: median stage " << h["medianStage"]
              << ", creatures " << h["medianCreatures"] << ", interstitials per 10 minutes " << h["meanInterstitialsPer10Minutes"]
              << "; " << o.out << "/report.html\n";
    long failedSessions = 0;
    for (const auto& s : report["studies"]) failedSessions += s["failedSessions"].get<long>();
    // Two counts are needed: `failed` also covers a player process that could not start or was
    // killed, while failedSessions comes from the records. The report is already written by now,
    // so exit 1 can still leave a full one.
    if (failed > 0 || failedSessions > 0) {
        std::cerr << "balance: " << failedSessions << " sessions ended with an error (see the players' stderr.txt)\n";
        return 1;
    }
    return 0;
}
