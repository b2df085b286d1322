#pragma once
// What the game asks of the device: open a link, keep the screen awake, read the local clock.
// Process-wide and safe to call from any thread.
#include <string>
#include <vector>

namespace engine {

struct LocalTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Application {
public:
    // Hands http, https and mailto links to the desktop through xdg-open started with
    // posix_spawnp (never a shell; the URL is one argv element); refuses every other scheme
    // (logged, returns false). In headless mode it only logs and records the link.
    static bool OpenURL(const std::string& url);
    // Whether a link failed to open since the last call (xdg-open missing, or it found no
    // program for the link): the game tells the player. Clears the mark.
    static bool TakeOpenFailure();
    static void NoteOpenFailure();
    static void SetHeadless(bool headless);
    static bool Headless();
    // Every link handed on (OpenURL returned true), in order, headless or not.
    static std::vector<std::string> OpenedUrls();
    static void ClearOpenedUrls();

    // Screen sleep time-out in seconds; NeverSleep = -1, SystemSetting = -2 (the default).
    // Any other negative value is refused (logged) and the previous setting kept.
    static constexpr int NeverSleep = -1, SystemSetting = -2;
    static void SetSleepTimeout(int seconds);
    static int SleepTimeout();

    // The device's local clock, or the override set for tests and for --clock. The override
    // stands still, so that a run with it repeats exactly.
    static LocalTime Now();
    static void OverrideClock(const LocalTime& t);
    static void ClearClockOverride();
    static bool ClockOverridden();

    // "YYYY-MM-DD HH:MM" -> LocalTime (second 0); false (and t untouched) when malformed or out
    // of range (month 1-12, day valid for the month incl. leap years, hour 0-23, minute 0-59).
    static bool ParseClock(const std::string& text, LocalTime& t);
    // "dd/MM/yyyy" of the date, zero-padded.
    static std::string FormatDate(const LocalTime& t);
};

}  // namespace engine
