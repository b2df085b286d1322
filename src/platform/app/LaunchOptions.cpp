/*
 * Turns the command line into LaunchOptions and makes the data folder ready. ParseLaunchOptions
 * comes first, since PrepareDataDir reads the folder and fresh-data choices it stored. Both report
 * failure through the error text, one by returning false, the other by an empty path.
 */
#include "platform/app/LaunchOptions.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Accepts only a whole decimal number within min and max; out is untouched on failure. The empty
// string needs its own test, as strtol would read it as 0 with nothing left over.
bool ParseLong(const std::string& s, long min, long max, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would refuse a good
    // number.
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

// Options are stored as they are read: a repeated one overrides the earlier, and after a failure o
// may be partly filled.
bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            // Takes the next argument as it stands, even one that begins with a dash, which lets
            // "--script -" through. Moving i keeps the loop from reading it as an option.
            v = argv[++i];
            return true;
        };
        std::string v;
        long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fresh-data") {
            o.freshData = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
            // The comma operator sets the error and then returns false.
            if (o.dataDir.empty()) return error = "--data-dir needs a folder", false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            errno = 0;
            unsigned long long s = std::strtoull(v.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps, turning "-1" into the largest value, so the
            // sign is refused here.
            if (v.empty() || v[0] == '-' || errno != 0 || *end != '\0') return error = "--seed: not a number: " + v, false;
            o.seed = s;
            o.seedGiven = true;
        } else if (a == "--clock") {
            if (!value(v)) return false;
            if (!Application::ParseClock(v, o.clock)) return error = "--clock: expected \"YYYY-MM-DD HH:MM\", got \"" + v + "\"", false;
            o.clockGiven = true;
        } else if (a == "--fps") {
            if (!value(v)) return false;
            if (!ParseLong(v, 1, 1000, n)) return error = "--fps: expected 1 to 1000, got " + v, false;
            o.fps = static_cast<int>(n);
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!ParseLong(v, 0, 100000000, n)) return error = "--frames: expected a count, got " + v, false;
            o.frames = n;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--picture-budget") {
            if (!value(v)) return false;
            if (!ParseLong(v, 8, 65536, n)) return error = "--picture-budget: expected 8 to 65536 (MB), got " + v, false;
            o.pictureBudgetMb = static_cast<int>(n);
        } else if (a == "--tuning") {
            if (!value(o.tuning)) return false;
            std::ifstream probe(o.tuning);
            std::error_code ec;
            // Opening a folder for reading can succeed on Linux, so the stream alone does not
            // prove this is a file.
            if (!probe || fs::is_directory(o.tuning, ec)) return error = "--tuning: cannot read the file " + o.tuning, false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Checked after the loop, so --headless may stand before or after --script.
    if (!o.script.empty() && !o.headless) return error = "--script needs --headless", false;
    return true;
}

std::string LaunchUsage(const std::string& product) {
    return "usage: " + product +
           " [--headless] [--data-dir DIR] [--seed N] [--clock \"YYYY-MM-DD HH:MM\"] [--fps N]\n"
           "       [--script FILE|-] [--frames N] [--screenshot FILE] [--fresh-data] [--picture-budget MB]\n"
           "       [--tuning FILE]\n";
}

// Returns the folder's path, or an empty string with error set.
std::string PrepareDataDir(const LaunchOptions& o, std::string& error) {
    fs::path dir;
    if (!o.dataDir.empty()) {
        dir = o.dataDir;
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A variable that is set but empty counts as unset. With only HOME=/home/a the base is
        // /home/a/.local/share.
        if (xdg && *xdg) dir = fs::path(xdg);
        else if (home && *home) dir = fs::path(home) / ".local" / "share";
        else dir = fs::temp_directory_path();
        dir = dir / "zentorra" / o.product;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // whether the folder is there now.
    if (!fs::is_directory(dir, ec)) {
        error = "cannot create the data folder " + dir.string();
        return "";
    }
    // A file that is not there is no error: the results of the removals are not looked at.
    if (o.freshData) {
        // Only the game's own files go; whatever else lives there is left alone.
        for (const char* f : {"store.db", "store.db-wal", "store.db-shm", "analytics.jsonl", "game.log"})
            fs::remove(dir / f, ec);
    }
    return dir.string();
}

}  // namespace engine
