/*
 * Turns each message into a single line and sends it to as many as three places: stderr, a log
 * file and a capture buffer. Settings and buffer live in one shared state, and the functions that
 * use it take its mutex first, so lines from different threads do not mix. A message must pass the
 * overall level first; the stderr level then limits stderr alone.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/core/LogFile.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogFile file;
    LogLevel level = LogLevel::Debug;
    LogLevel stderrLevel = LogLevel::Info;
    bool capture = false;
    std::string captured;
};

// Built on the first call, so logging works even from another file's static initialiser.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

std::string Log::OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    static const char kHex[] = "0123456789abcdef";
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; as unsigned they are copied unchanged, which keeps UTF-8 text whole.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c < 0x20 || c == 0x7f) out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        else out += ch;
    }
    return out;
}

void Log::Write(LogLevel level, const std::string& message) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (level < s.level) return;
    // A message is one line whatever it quotes: a stored key's name or a file's contents with a
    // line break in it must not pass for a line of its own.
    std::string line = std::string(LevelName(level)) + ": " + OneLine(message) + "\n";
    if (level >= s.stderrLevel) std::fputs(line.c_str(), stderr);
    if (s.file.IsOpen()) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::tm tmNow{};
        localtime_r(&now, &tmNow);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &tmNow);
        s.file.Append(stamp + line);
    }
    // Captured lines carry no time stamp and include those too low for stderr.
    if (s.capture) s.captured += line;
}

// The mutex is held throughout, so a failed open is reported straight to stderr: Write would lock
// the same mutex again.
void Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.file.Close();
    std::string why;
    if (!path.empty() && !s.file.Open(path, why))
        std::fputs(("error: cannot write the log to " + OneLine(path) + ": " + why + "\n").c_str(), stderr);
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().level = level;
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().stderrLevel = level;
}

std::string Log::TakeCaptured() {
    std::lock_guard<std::mutex> lock(State().mutex);
    std::string out;
    out.swap(State().captured);
    return out;
}

void Log::SetCapture(bool on) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().capture = on;
    // Also cleared when switching off, so lines not yet taken are dropped.
    State().captured.clear();
}

}  // namespace engine
