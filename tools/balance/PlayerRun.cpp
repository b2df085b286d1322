/*
 * Plays one simulated player and turns what the product prints into a JSON record. PlanSessions
 * draws each session's clock, length and seed, SessionScript writes its commands, and RunProcess
 * feeds them to the binary and collects the output. The sessions run in order on one data folder,
 * which the first alone asks to have fresh. In the output, key lines pile up until an ads line
 * closes the minute and Sample makes a record of them. The end figures are read from the store
 * file and the analytics log after the last session.
 */
#include "PlayerRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Numbers.h"
#include "creature/ZorblinCatalog.h"
#include "platform/core/Random.h"
#include "state/StoredKeyAudit.h"

namespace fs = std::filesystem;

namespace balance {
namespace {

// The script fits 60 / 10 = 6 bot steps into a minute, and RunPlayer shares the same ten seconds
// among the scenes of a step. Another value must divide 60 evenly, or a minute of script is no
// longer a minute of play.
constexpr int kStepSeconds = 10;

// Reads the time as UTC, the counterpart of timegm in PlanSessions, so the host's time zone does
// not shift a player's clock.
std::string ClockText(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min);
    return buf;
}

// Runs the binary with the script on its standard input; its standard output comes back.
int RunProcess(const std::vector<std::string>& args, const std::string& input, std::string& output,
               const std::string& errFile) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return -1;
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // Opened for appending, because all the sessions of a player write to the same error file.
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err >= 0) dup2(err, 2);
        close(in[1]);
        close(out[0]);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit does not flush buffers copied from the parent, and
        // the caller gets 127 as the session's exit code.
        _exit(127);
    }
    close(in[0]);
    // If the parent kept this write end open, its read loop below would not see the end of the
    // output when the binary exits.
    close(out[1]);
    // The script is small next to a pipe's buffer only for short sessions: write it from a
    // child so that a long one cannot block against the output we have not read yet.
    pid_t writer = fork();
    if (writer == 0) {
        close(out[0]);
        std::size_t done = 0;
        while (done < input.size()) {
            // A pipe may take less than was offered, so the loop goes on from the bytes already
            // written.
            ssize_t n = write(in[1], input.data() + done, input.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    // The writer now holds the script's write end. When it exits, the binary reads the end of its
    // input.
    close(in[1]);
    char buf[65536];
    for (;;) {
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        output.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(writer, nullptr, 0);
    waitpid(pid, &status, 0);
    // A binary ended by a signal gives 128 plus the signal's number, as a shell does: signal 11
    // becomes 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

const char* LevelKey(ZorblinCatalog::Level l) {
    using L = ZorblinCatalog::Level;
    switch (l) {
        case L::Comuns: return "common";
        case L::Medios: return "medium";
        case L::Raros: return "rare";
        case L::MuitoRaros: return "mrare";
        case L::Especiais: return "special";
        case L::Lendarios: return "legendary";
        case L::Baby: return "baby";
    }
    return "";
}

// Cuts a fraction off towards zero, so "12.7" gives 12. Text that does not start with a number,
// such as "true" or an empty value, gives 0.
long Number(const std::string& text) {
    try {
        return static_cast<long>(std::stod(text));
    } catch (...) {
        return 0;
    }
}

// The record of one sample: the followed keys, and the creatures found by rarity.
nlohmann::json Sample(int minute, const std::map<std::string, std::string>& keys, bool bannerShown) {
    nlohmann::json s;
    s["minute"] = minute;
    for (const auto& k : SampledKeys()) {
        // A key the session did not print is recorded as 0, so each sample has the same set of
        // keys.
        auto it = keys.find(k);
        s["keys"][k] = it == keys.end() ? 0 : Number(it->second);
    }
    nlohmann::json found = nlohmann::json::object();
    long total = 0;
    for (int n = 1; n <= ZorblinCatalog::kLastNumber; ++n) {
        auto it = keys.find(std::to_string(n));
        if (it == keys.end() || it->second != "true") continue;
        ++total;
        // A creature without a level still counts in the total, so the rarities may add up to less
        // than foundTotal.
        if (auto l = ZorblinCatalog::LevelOf(n)) found[LevelKey(*l)] = found.value(LevelKey(*l), 0) + 1;
    }
    s["found"] = found;
    s["foundTotal"] = total;
    s["bannerShown"] = bannerShown;
    return s;
}

}  // namespace

const std::vector<std::string>& SampledKeys() {
    static const std::vector<std::string> k{
        "NumeroFase",       "NumeroFaseReal",     "TOTALCOINS",       "TOTALZRB",           "TOTALEGGSOPENED",
        "QTDINTERSTITIALTOTAL", "CLICKSBANNER",   "CLICKSINTERSTITIAL", "CLICKSREWARDED",   "VIDEOSWATCHEDTOTAL",
        "QTDBATTLEPLAYED",  "QTDBATTLEWIN",       "QTDBATTLELOSTALL", "QTDBATTLESKIP",      "TOTALTIMEBATTLE",
        "LASTWARNINGSTAGE", "QTDROLETAPLAYED",    "QTDROLETAWIN",     "QTDPUZZLEPLAYED",    "QTDPUZZLEWIN",
        "QTDCARDSPLAYED",   "QTDCARDSWIN"};
    return k;
}

// One generator, seeded from the study and the player, makes every draw here. Adding, dropping or
// reordering a draw changes the plans of existing seeds.
std::vector<Session> PlanSessions(std::uint64_t studySeed, long player, int minutes) {
    engine::Rng rng(Mix(studySeed, static_cast<std::uint64_t>(player)));
    // Some day in the first week of January 2027, between breakfast and late afternoon.
    std::tm start{};
    start.tm_year = 2027 - 1900;
    start.tm_mon = 0;
    start.tm_mday = 4 + rng.Int(0, 6);
    start.tm_hour = rng.Int(8, 17);
    start.tm_min = rng.Int(0, 59);
    std::time_t t = timegm(&start);
    std::vector<Session> out;
    int left = minutes;
    while (left > 0) {
        Session s;
        s.clock = ClockText(t);
        // The last session is cut to what is left, so the lengths add up to exactly `minutes`:
        // with 6 minutes left and a draw of 11, it lasts 6.
        s.minutes = std::min(left, rng.Int(4, 15));
        s.seed = rng.Next() % 1000000007u;
        left -= s.minutes;
        out.push_back(s);
        // A few sessions a day: an hour to five later, or the next morning after the evening.
        t += s.minutes * 60 + rng.Int(60, 300) * 60;
        std::tm now{};
        gmtime_r(&t, &now);
        // A start from 20:00 on moves to the next date's morning, while one past midnight already
        // has the right date. A session ending at 17:40 with a gap of 200 minutes gives 21:00, so
        // a day is added; one ending at 19:50 with 300 minutes gives 00:50 and keeps its date.
        if (now.tm_hour >= 20 || now.tm_hour < 8) {
            if (now.tm_hour >= 20) t += 24 * 3600;
            now = {};
            gmtime_r(&t, &now);
            now.tm_hour = 8 + rng.Int(0, 2);
            now.tm_min = rng.Int(0, 59);
            t = timegm(&now);
        }
    }
    return out;
}

std::string SessionScript(const Session& s, bool first) {
    std::ostringstream o;
    // The family answered the consent question on the first start, so analytics records.
    if (first) o << "set-key string GDPR 0\n";
    // The bot's step seeds come from the session's seed, so the same session gives the same
    // script.
    engine::Rng rng(s.seed);
    for (int m = 0; m < s.minutes; ++m) {
        for (int i = 0; i < 60 / kStepSeconds; ++i) o << "bot " << kStepSeconds << " " << rng.Next() % 1000000007u << " study\n";
        for (const auto& k : SampledKeys()) o << "print-key " << k << "\n";
        for (int n = 1; n <= ZorblinCatalog::kLastNumber; ++n) o << "print-key " << n << "\n";
        // Must stay last in the minute: RunPlayer takes the ads line as the end of a sample and
        // files the keys printed before it.
        o << "print-ads\n";
    }
    return o.str();
}

nlohmann::json RunPlayer(const PlayerJob& job) {
    std::error_code ec;
    fs::remove_all(job.dataDir, ec);
    fs::create_directories(job.dataDir, ec);
    const std::string errFile = job.dataDir + "/stderr.txt";
    nlohmann::json record;
    record["player"] = job.player;
    record["samples"] = nlohmann::json::array();
    record["sessions"] = nlohmann::json::array();
    std::map<std::string, double> sceneSeconds;
    // Runs on across the sessions, so the samples are numbered by minutes of play and not by the
    // clock.
    int minute = 0;
    long failed = 0;
    const std::vector<Session> plan = PlanSessions(job.studySeed, job.player, job.minutes);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Session& s = plan[i];
        std::vector<std::string> args{job.binary, "--headless", "--data-dir", job.dataDir, "--seed",
                                      std::to_string(s.seed), "--clock", s.clock, "--script", "-"};
        // Later sessions leave this out, so that they go on from the stored progress.
        if (i == 0) args.push_back("--fresh-data");
        if (!job.tuning.empty()) args.insert(args.end(), {"--tuning", job.tuning});
        std::string output;
        const int code = RunProcess(args, SessionScript(s, i == 0), output, errFile);
        // A failed session is counted, but whatever it printed is still read below.
        if (code != 0) ++failed;
        record["sessions"].push_back({{"clock", s.clock}, {"minutes", s.minutes}, {"seed", s.seed}, {"exit", code}});
        // The scenes each ten-second step saw share its time.
        std::istringstream lines(output);
        std::string line;
        std::vector<std::string> stepScenes;
        std::string scene;
        std::map<std::string, std::string> keys;
        for (; std::getline(lines, line);) {
            if (line.rfind("bot-scene ", 0) == 0) {
                scene = line.substr(10);
                stepScenes.push_back(scene);
            } else if (line.rfind("bot-done ", 0) == 0) {
                // A step that reported no scene counts for the last scene seen in this session.
                if (stepScenes.empty()) stepScenes.push_back(scene);
                // Equal shares: with three scenes in a step, each gets 10 / 3 = 3.33 seconds. A
                // scene listed twice gets two shares.
                for (const auto& sc : stepScenes) sceneSeconds[sc] += static_cast<double>(kStepSeconds) / static_cast<double>(stepScenes.size());
                stepScenes.clear();
            } else if (line.rfind("ads banner=", 0) == 0) {
                ++minute;
                record["samples"].push_back(Sample(minute, keys, line.rfind("ads banner=shown", 0) == 0));
                keys.clear();
            } else if (auto eq = line.find('='); eq != std::string::npos && line.find(' ') == std::string::npos) {
                keys[line.substr(0, eq)] = line.substr(eq + 1);
            }
        }
    }
    record["failedSessions"] = failed;
    for (auto& [name, secs] : sceneSeconds) record["sceneSeconds"][name] = Fixed(secs, 3);
    // The end of the hour, from the store file itself.
    std::vector<keys::StoredRow> rows;
    std::string error;
    nlohmann::json finalKeys = nlohmann::json::object();
    if (keys::ReadStoreFile(job.dataDir + "/store.db", rows, error)) {
        for (const auto& r : rows) {
            if (r.kind == 0) finalKeys[r.name] = r.i;
            else if (r.kind == 1) finalKeys[r.name] = Fixed(r.f, 4);
            else finalKeys[r.name] = r.text;
        }
    } else {
        record["storeError"] = error;
    }
    record["store"] = finalKeys;
    // Every event of the analytics log by name.
    std::ifstream analytics(job.dataDir + "/analytics.jsonl");
    std::map<std::string, long> events;
    for (std::string l; std::getline(analytics, l);) {
        try {
            nlohmann::json e = nlohmann::json::parse(l);
            // A line that is not valid JSON, or not an object, throws and is passed over without
            // losing the rest of the log.
            if (e.value("call", "") == "LogEvent") ++events[e.value("name", "")];
        } catch (...) {
        }
    }
    record["analytics"] = nlohmann::json::object();
    for (auto& [name, n] : events) record["analytics"][name] = n;
    return record;
}

}  // namespace balance
