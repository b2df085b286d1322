// playbot: plays a product from its first start with the headless runner's random player,
// kills it with SIGKILL at random moments, starts it again on the same data folder and checks
// after every run that the stored keys keep their rules and that nothing a finished write
// stored was lost.
//
//   playbot --binary PATH --data DIR [--seed N] [--stages N] [--runs N] [--run-seconds S]
//           [--kill-chance P] [--hang-seconds S] [--pending-scenes A,B,...]
//
// The player itself runs inside the game (it needs what is on the screen); the kills and
// restarts need a process outside it. Exit 0 when nothing broke, 1 otherwise, 2 on a wrong
// command line.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "state/StoredKeyAudit.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string binary, data;
    std::uint64_t seed = 1;
    long stages = 100;
    long runs = 1000;
    double runSeconds = 900;
    double killChance = 0.5;
    double hangSeconds = 120;
    // Scenes whose absence is counted and reported but does not fail the soak; a missing scene
    // outside this set does.
    std::set<std::string> pending{"Almanix", "Battle", "Animations", "Videos"};
};

struct Figures {
    long runs = 0, stages = 0, kills = 0, restarts = 0, sanitizer = 0, breaks = 0, hangs = 0, stalls = 0, crashes = 0;
    std::map<std::string, long> pendingMissing, unknownMissing;
};

// Lets the hour run past 23 and has the calendar sort it out: 20 hours from the start make tm_hour
// 30, which comes out as 24 December, 06:00.
std::string ClockText(int hoursFromStart) {
    // 23 December 2026, 10:00, plus the hours: across days and nights.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 23;
    t.tm_hour = 10 + hoursFromStart;
    t.tm_isdst = -1;
    // Called for its side effect: it normalises the fields of t in place, and the returned time is
    // not needed.
    timegm(&t);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
    return buf;
}

// Looks for the reports' own wording, since a sanitizer may print one and let the program go on to
// a normal exit.
bool Sanitizer(const std::string& text) {
    for (const char* p : {"ERROR: AddressSanitizer", "runtime error:", "WARNING: ThreadSanitizer", "ERROR: LeakSanitizer",
                          "UndefinedBehaviorSanitizer"})
        if (text.find(p) != std::string::npos) return true;
    return false;
}

// Runs the game again and again on one data folder. OneRun starts it, feeds its output to Line,
// which keeps the latest reported progress, and ends in AuditStore, which holds the file against
// that progress. What the file held then becomes before_, the starting point of the next run. The
// Options are kept by reference and must outlive the object.
class Soak {
public:
    explicit Soak(const Options& o) : o_(o), rng_(o.seed) {}

    // Whatever --data names is deleted with its contents, so that the first run is a true first
    // start; later runs build on what the earlier ones left.
    int Run() {
        std::error_code ec;
        fs::remove_all(o_.data, ec);
        fs::create_directories(o_.data, ec);
        const std::string stderrFile = o_.data + ".stderr";
        std::remove(stderrFile.c_str());
        int hours = 0;
        // Tested between runs, so the last run may overshoot the stage goal. A hang ends the soak
        // at once, while breaks, crashes and sanitizer reports are counted and the runs go on.
        while (f_.runs < o_.runs && f_.stages < o_.stages && f_.hangs == 0) {
            // Hours add up over the runs, so the game's clock does not step back from one start to
            // the next.
            hours += rng_.Int(0, 30);
            OneRun(ClockText(hours), stderrFile);
        }
        Report();
        // Stalls and pending scenes show up in the report but do not change the exit code.
        bool ok = f_.sanitizer == 0 && f_.breaks == 0 && f_.hangs == 0 && f_.crashes == 0 && f_.unknownMissing.empty();
        return ok ? 0 : 1;
    }

private:
    void Break(const std::string& what) {
        ++f_.breaks;
        std::cerr << "playbot: run " << f_.runs << ": " << what << "\n";
    }

    void OneRun(const std::string& clock, const std::string& stderrFile) {
        ++f_.runs;
        if (f_.runs > 1) ++f_.restarts;
        // The kill point and delay are drawn even when no kill is planned, so each run makes the
        // same calls on rng_.
        const std::uint64_t seed = rng_.Next();
        const bool planKill = rng_.Value() < o_.killChance;
        // Lines of the bot's output, somewhere within what a whole run says.
        const long killAfter = rng_.Int(1, static_cast<int>(std::max(2.0, linesPerRun_)));
        const int killDelayUs = rng_.Int(0, 4000);  // then a moment later, inside a frame
        std::string seedText = std::to_string(seed % 1000000007u);

        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            std::perror("playbot: pipe");
            std::exit(1);
        }
        pid_t pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // Opened for appending because all runs share this one file.
            int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (err >= 0) dup2(err, 2);
            // The child must drop its copy of the write end, or it would not see the end of its
            // own input after the script.
            close(in[1]);
            close(out[0]);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(o_.binary.c_str(), o_.binary.c_str(), "--headless", "--data-dir", o_.data.c_str(), "--seed",
                  seedText.c_str(), "--clock", clock.c_str(), "--script", "-", static_cast<char*>(nullptr));
            // Reached when execl fails. _exit skips the parent's exit handlers and buffered output
            // copied by fork; the parent then sees a run without a line and reports that the game
            // did not start.
            _exit(127);
        }
        close(in[0]);
        // While the parent held this write end open, read would not return 0 after the game's
        // death and the loop below would wait for the timeout.
        close(out[1]);
        std::string script = "bot " + std::to_string(o_.runSeconds) + " " + seedText + "\n";
        if (write(in[1], script.data(), script.size()) < 0) std::perror("playbot: write");
        // Ends the script, so the game gets the one bot line and then end of input.
        close(in[1]);

        const auto startSize = FileSize(stderrFile);
        std::string buffer;
        long lines = 0;
        bool killed = false, hung = false, started = false;
        // Starts from the last audited store, so a run killed before its first progress line is
        // still checked for losing older progress.
        keys::Ledger last = before_;
        for (;;) {
            pollfd p{out[0], POLLIN, 0};
            // The limit is on silence, not on the length of the run: output of any kind starts the
            // wait anew.
            int r = poll(&p, 1, static_cast<int>(o_.hangSeconds * 1000));
            if (r == 0) {
                hung = true;
                ::kill(pid, SIGKILL);
                break;
            }
            if (r < 0 && errno == EINTR) continue;
            char chunk[4096];
            ssize_t n = read(out[0], chunk, sizeof chunk);
            if (n <= 0) break;
            buffer.append(chunk, static_cast<std::size_t>(n));
            std::size_t nl;
            // Takes whole lines and leaves the rest for the next chunk. A line cut short by a kill
            // stays in the buffer and is dropped, so half a progress report is not parsed.
            while ((nl = buffer.find('\n')) != std::string::npos) {
                std::string line = buffer.substr(0, nl);
                buffer.erase(0, nl + 1);
                ++lines;
                started = true;
                Line(line, last);
            }
            // Tested after a whole chunk, so the kill may come some lines later than killAfter:
            // with 5 planned and 8 lines in the first chunk, it comes after 8.
            if (planKill && !killed && lines >= killAfter) {
                usleep(static_cast<useconds_t>(killDelayUs));
                ::kill(pid, SIGKILL);
                // The loop goes on after the kill until the pipe is empty. Progress the game
                // reported before it died still reaches last, and the store must hold it.
                killed = true;
            }
        }
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // The game may have ended by itself just before the signal came, so a kill counts when
        // SIGKILL is what really ended it.
        if (killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++f_.kills;
        // A moving average that learns from unkilled runs, as cut ones would pull it down and make
        // kills come ever earlier. From 30, a run of 100 lines gives 0.8 * 30 + 0.2 * 100 = 44.
        if (!killed && !hung) linesPerRun_ = 0.8 * linesPerRun_ + 0.2 * static_cast<double>(lines);

        std::string errors = ReadFrom(stderrFile, startSize);
        if (Sanitizer(errors)) {
            ++f_.sanitizer;
            std::cerr << "playbot: run " << f_.runs << ": a sanitizer report (see " << stderrFile << ")\n";
        }
        if (hung) {
            ++f_.hangs;
            std::cerr << "playbot: run " << f_.runs << ": no word from the game for " << o_.hangSeconds << " s\n";
        } else if (!killed || !WIFSIGNALED(status)) {
            // Having started means at least one full line of output. A game that spoke and then
            // ended badly counts as a crash instead.
            if (!started) Break("the game did not start");
            else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                ++f_.crashes;
                std::cerr << "playbot: run " << f_.runs << ": the game ended with status " << status << "\n";
            }
        }
        // Done after hangs and crashes as well: however the run ended, the store has to keep its
        // rules.
        AuditStore(last);
    }

    // Acts on the bot's own prefixes and ignores other text, which still counts towards the kill
    // point. The numbers given to substr are the prefix lengths, so a changed prefix needs its
    // number changed too.
    void Line(const std::string& line, keys::Ledger& last) {
        auto word = [&](const char* w) { return line.compare(0, std::strlen(w), w) == 0; };
        if (word("bot-progress ")) {
            keys::Ledger l;
            if (!keys::Ledger::Parse(line.substr(13), l)) return;
            for (const auto& lost : keys::AuditProgress(last, l)) Break("in play: " + lost);
            if (l.numeroFase > maxStage_) {
                // The first progress seen sets the baseline and adds nothing. After that just new
                // ground counts, over all runs: 1, then 4, adds 3, and a later 2 adds none.
                if (maxStage_ >= 1) f_.stages += l.numeroFase - maxStage_;
                maxStage_ = l.numeroFase;
            }
            // Taken over even when something was lost, so one loss is reported once and not again
            // with each later line.
            last = l;
        } else if (word("bot-missing-scene ")) {
            std::string name = line.substr(18);
            if (o_.pending.count(name)) ++f_.pendingMissing[name];
            else {
                ++f_.unknownMissing[name];
                std::cerr << "playbot: run " << f_.runs << ": the game asked for a scene that does not exist: " << name << "\n";
            }
        } else if (word("bot-stall ")) {
            ++f_.stalls;
        } else if (word("bot-break ")) {
            Break(line.substr(10));
        }
    }

    // After the run, killed or not, on the file alone: its rules hold, and it holds all the
    // progress the game had reported as stored.
    void AuditStore(const keys::Ledger& last) {
        std::vector<keys::StoredRow> rows;
        std::string error;
        if (!keys::ReadStoreFile(o_.data + "/store.db", rows, error)) {
            Break("the store cannot be read: " + error);
            // Leaves before_ as it was, so the next run is still measured against the last store
            // that could be read.
            return;
        }
        std::vector<std::string> unlisted;
        for (const auto& b : keys::AuditRows(rows, &unlisted)) Break(b);
        for (const auto& u : unlisted) unlisted_.insert(u);
        keys::Ledger now = keys::LedgerOf(rows);
        // The file may be ahead of last, since a kill can fall between a write and its report;
        // AuditProgress is asked for losses from last to now.
        for (const auto& lost : keys::AuditProgress(last, now)) Break("after the run: " + lost);
        for (const auto& e : fs::directory_iterator(o_.data))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos && !moved_.count(e.path().string())) {
                // The moved file stays in the folder, so its path is remembered to report it after
                // one run and not after all that follow.
                moved_.insert(e.path().string());
                Break("the store was moved aside as damaged: " + e.path().string());
            }
        // The file becomes the new baseline even if it lost something, which keeps one loss from
        // being counted again in later runs.
        before_ = now;
    }

    static std::uintmax_t FileSize(const std::string& f) {
        // With an error code a file that does not exist yet counts as size 0 instead of throwing.
        std::error_code ec;
        auto s = fs::file_size(f, ec);
        return ec ? 0 : s;
    }
    static std::string ReadFrom(const std::string& f, std::uintmax_t from) {
        std::ifstream in(f, std::ios::binary);
        if (!in) return "";
        in.seekg(static_cast<std::streamoff>(from));
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void Report() {
        std::string product = fs::path(o_.binary).filename().string();
        std::cout << "playbot " << product << ": stages " << f_.stages << ", runs " << f_.runs << ", kills " << f_.kills
                  << ", restarts " << f_.restarts << ", sanitizer reports " << f_.sanitizer << ", invariant breaks "
                  << f_.breaks << ", hangs " << f_.hangs << ", crashes " << f_.crashes << ", stalls " << f_.stalls << "\n";
        std::cout << "playbot " << product << ": scenes asked for and not built yet:";
        if (f_.pendingMissing.empty()) std::cout << " none";
        for (const auto& [n, c] : f_.pendingMissing) std::cout << " " << n << " " << c;
        std::cout << "; scenes that do not exist:";
        if (f_.unknownMissing.empty()) std::cout << " none";
        for (const auto& [n, c] : f_.unknownMissing) std::cout << " " << n << " " << c;
        std::cout << "\n";
        if (!unlisted_.empty()) {
            std::cout << "playbot " << product << ": keys of no known kind:";
            for (const auto& u : unlisted_) std::cout << " \"" << u << "\"";
            std::cout << "\n";
        }
    }

    const Options& o_;
    engine::Rng rng_;
    Figures f_;
    keys::Ledger before_;
    // Highest stage seen in all runs so far; 0 means that no progress has come in yet.
    std::int64_t maxStage_ = 0;
    // A first guess at the lines of a whole run, used until unkilled runs correct it.
    double linesPerRun_ = 30;
    std::set<std::string> unlisted_, moved_;
};

bool ParseArgs(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Every option takes a value, so a last word standing alone is an error before its name is
        // even looked at.
        if (i + 1 >= argc) {
            error = a + " needs a value";
            return false;
        }
        std::string v = argv[++i];
        // Stays null for the text options, which skips the number check below. For a value such as
        // 12x it points at the x, and the value is refused.
        char* end = nullptr;
        if (a == "--binary") o.binary = v;
        else if (a == "--data") o.data = v;
        else if (a == "--seed") o.seed = std::strtoull(v.c_str(), &end, 10);
        else if (a == "--stages") o.stages = std::strtol(v.c_str(), &end, 10);
        else if (a == "--runs") o.runs = std::strtol(v.c_str(), &end, 10);
        else if (a == "--run-seconds") o.runSeconds = std::strtod(v.c_str(), &end);
        else if (a == "--kill-chance") o.killChance = std::strtod(v.c_str(), &end);
        else if (a == "--hang-seconds") o.hangSeconds = std::strtod(v.c_str(), &end);
        else if (a == "--pending-scenes") {
            // The given list replaces the default one instead of adding to it; empty names are
            // skipped, so A,,B gives A and B.
            o.pending.clear();
            std::stringstream s(v);
            std::string n;
            while (std::getline(s, n, ','))
                if (!n.empty()) o.pending.insert(n);
        } else {
            error = "unknown option " + a;
            return false;
        }
        if (end && *end) {
            error = "not a number for " + a + ": " + v;
            return false;
        }
    }
    if (o.binary.empty() || o.data.empty()) {
        error = "--binary and --data are needed";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseArgs(argc, argv, o, error)) {
        std::cerr << "playbot: " << error << "\n"
                  << "usage: playbot --binary PATH --data DIR [--seed N] [--stages N] [--runs N] [--run-seconds S]\n"
                     "               [--kill-chance P] [--hang-seconds S] [--pending-scenes A,B,...]\n";
        return 2;
    }
    // A game that dies before reading its script would otherwise end playbot with SIGPIPE;
    // ignored, it makes write fail and the run is judged as usual.
    signal(SIGPIPE, SIG_IGN);
    return Soak(o).Run();
}
