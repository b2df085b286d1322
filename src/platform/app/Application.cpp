/*
 * Opens links outside the game, stores the screen sleep time-out, and gives the local time, which
 * can be replaced by a fixed one. OpenURL passes a link through Allowed, then Spawn unless
 * headless, and records it on success. The settings share one mutex in AppState. The open-failure
 * flag is a separate atomic, because Spawn sets it while that mutex is held and a detached thread
 * may set it later.
 */
#include "platform/app/Application.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace engine {
namespace {

struct AppState {
    std::mutex mutex;
    bool headless = false;
    std::vector<std::string> opened;
    int sleepTimeout = Application::SystemSetting;
    bool clockOverridden = false;
    LocalTime clock;
};

AppState& State() {
    // Built on first use, which the language makes thread-safe, so it also works during static
    // initialisation.
    static AppState state;
    return state;
}

// A refused link may come from anywhere: keep it on one readable log line.
std::string Printable(const std::string& text) {
    std::string out;
    // Unsigned, so UTF-8 bytes from 0x80 up are not negative and do not pass for control
    // characters. A line feed comes out as \x0a.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Only web and mail links leave the game; anything else (file:, javascript:, intent:, ...)
// could reach the device's own files or apps.
bool Allowed(const std::string& url, std::string& why) {
    // Checked over the whole link before the scheme, so a link that passes can be logged as it
    // stands, on one line.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            why = "it holds a control character";
            return false;
        }
    }
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        if (StartsWithNoCase(url, scheme)) {
            if (url.size() > std::char_traits<char>::length(scheme)) return true;
            why = "it names nothing after the scheme";
            return false;
        }
    }
    why = "only http, https and mailto links are opened";
    return false;
}

#ifndef __EMSCRIPTEN__
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // With <=, a trailing empty entry counts too: in "/bin:" the second round starts at 5, the
    // size, and tries the current folder.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        // An empty entry is the current folder, as for the shell.
        const std::string candidate = Str(end > start ? dirs.substr(start, end - start) : ".", "/", program);
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}
#endif

bool Spawn(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // In the page a link opens in a new tab; the game's tab stays where it is.
    MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
#else
    if (!OnPath("xdg-open")) {
        Log::Error(Str("cannot open link ", url, ": xdg-open is not installed"));
        return false;
    }
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts clean: nothing blocked, and SIGPIPE back to its default should the
    // game ignore it.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // argv needs writable text, hence the copies. The link is one argument and no shell reads it,
    // so "&" or quotes in it have no special meaning.
    std::string program = "xdg-open", argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error is the return value, not errno.
    int err = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        Log::Error(Str("cannot open link ", url, ": xdg-open did not start (",
                       std::error_code(err, std::generic_category()).message(), ")"));
        Application::NoteOpenFailure();
        return false;
    }
    // xdg-open hands over to the browser and exits; reap it off the game's thread. A failure
    // (no program for the link) is marked for the game to show.
    try {
        // Captures by value, since Spawn returns while the thread still waits. Without the wait,
        // the finished child would stay a zombie until the game exits.
        std::thread([pid, url] {
            int status = 0;
            // A signal may interrupt the wait; that is not an answer, so it waits again.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                // The raw wait status is logged, not the exit code: on Linux, exit code 3 shows as
                // 768.
                Log::Warning(Str("xdg-open could not open ", url, " (status ", status, ")"));
                Application::NoteOpenFailure();
            }
        }).detach();
    } catch (const std::system_error& e) {
        // No thread could be created, but the link is already on its way, so the result is still
        // true.
        Log::Warning(Str("xdg-open started but cannot be waited for: ", e.what()));
    }
    return true;
#endif
}

// 2024 and 2000 are leap years, 1900 is not.
bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, as it indexes the table; ParseClock checks that first.
    return month == 2 && Leap(year) ? 29 : days[month - 1];
}

// The caller makes sure that pos + count lies within the text. out is written only when all the
// characters are digits.
bool Digits(const std::string& text, size_t pos, size_t count, int& out) {
    int value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

}  // namespace

namespace {
std::atomic<bool> gOpenFailed{false};
}

// Reads and clears in one step, so a failure noted at the same moment is neither lost nor reported
// twice.
bool Application::TakeOpenFailure() { return gOpenFailed.exchange(false); }
void Application::NoteOpenFailure() { gOpenFailed = true; }

bool Application::OpenURL(const std::string& url) {
    std::string why;
    if (!Allowed(url, why)) {
        Log::Warning(Str("refused to open link \"", Printable(url), "\": ", why));
        return false;
    }
    AppState& s = State();
    // Held through Spawn, so links open one at a time. Code called from Spawn must not lock this
    // mutex again.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.headless) {
        Log::Info(Str("headless: link not opened: ", url));
    } else {
        Log::Info(Str("opening link ", url));
        if (!Spawn(url)) return false;
    }
    // Headless links are recorded too; refused links and failed starts are not.
    s.opened.push_back(url);
    return true;
}

void Application::SetHeadless(bool headless) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().headless = headless;
}

bool Application::Headless() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().headless;
}

std::vector<std::string> Application::OpenedUrls() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().opened;
}

void Application::ClearOpenedUrls() {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().opened.clear();
}

void Application::SetSleepTimeout(int seconds) {
    // Two named values, NeverSleep and SystemSetting, are let through even if negative; other
    // negative values leave the old setting.
    if (seconds < 0 && seconds != NeverSleep && seconds != SystemSetting) {
        Log::Warning(Str("ignored a screen sleep time-out of ", seconds, " seconds"));
        return;
    }
    std::lock_guard<std::mutex> lock(State().mutex);
    State().sleepTimeout = seconds;
}

int Application::SleepTimeout() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().sleepTimeout;
}

LocalTime Application::Now() {
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        // An overridden clock stands still: the same time is returned until it is set again or
        // cleared.
        if (State().clockOverridden) return State().clock;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalTime t;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

void Application::OverrideClock(const LocalTime& t) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().clock = t;
    State().clockOverridden = true;
}

bool Application::ClockOverridden() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().clockOverridden;
}

void Application::ClearClockOverride() {
    std::lock_guard<std::mutex> lock(State().mutex);
    // The stored time remains but is not read while the flag is off.
    State().clockOverridden = false;
}

bool Application::ParseClock(const std::string& text, LocalTime& t) {
    // "YYYY-MM-DD HH:MM", fixed widths.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return false;
    // Filled separately, so t is untouched when the text is refused.
    LocalTime parsed;
    if (!Digits(text, 0, 4, parsed.year) || !Digits(text, 5, 2, parsed.month) || !Digits(text, 8, 2, parsed.day) ||
        !Digits(text, 11, 2, parsed.hour) || !Digits(text, 14, 2, parsed.minute))
        return false;
    // Must come before the day test, which looks up the month in a table.
    if (parsed.month < 1 || parsed.month > 12) return false;
    if (parsed.day < 1 || parsed.day > DaysInMonth(parsed.year, parsed.month)) return false;
    // No lower bound is needed, since Digits cannot yield a negative number.
    if (parsed.hour > 23 || parsed.minute > 59) return false;
    parsed.second = 0;
    t = parsed;
    return true;
}

std::string Application::FormatDate(const LocalTime& t) {
    char text[48];
    // Day first: 5 March 2024 gives "05/03/2024".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", t.day, t.month, t.year);
    return text;
}

}  // namespace engine
