#pragma once
// The one log of the game: levelled lines to stderr and, once a data folder is known, to
// "game.log" inside it. Safe to call from any thread (SDK callbacks log too).
#include <sstream>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    static void Write(LogLevel level, const std::string& message);
    static void Debug(const std::string& m) { Write(LogLevel::Debug, m); }
    static void Info(const std::string& m) { Write(LogLevel::Info, m); }
    static void Warning(const std::string& m) { Write(LogLevel::Warning, m); }
    static void Error(const std::string& m) { Write(LogLevel::Error, m); }

    // Opens (appends to) the log file; an empty path closes it.
    static void SetFile(const std::string& path);
    // Lines below this level are dropped (stderr and file alike).
    static void SetLevel(LogLevel level);
    // Lines below this level go to the file only; tests and headless runs keep stderr quiet.
    static void SetStderrLevel(LogLevel level);

    // text with its line breaks and other control characters written as escapes (\n, \x1b).
    static std::string OneLine(const std::string& text);

    // Every line since the last call, for tests that check what was reported.
    static std::string TakeCaptured();
    static void SetCapture(bool on);
};

// Formats its arguments with operator<<: Log::Info(Str("loaded ", n, " keys")).
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

}  // namespace engine
