#include "platform/app/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <tuple>

#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::LocalTime;

// Tuples compare field by field from the year down, so both equality and earlier-or-later checks
// work on times.
auto Fields(const LocalTime& t) { return std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second); }

// The headless flag is saved and put back, while the link list, clock override and sleep timeout
// return to neutral values.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        wasHeadless_ = Application::Headless();
        Application::SetHeadless(true);
        Application::ClearOpenedUrls();
        Application::ClearClockOverride();
        engine::Log::SetCapture(true);
    }
    void TearDown() override {
        engine::Log::SetCapture(false);
        Application::ClearOpenedUrls();
        Application::ClearClockOverride();
        Application::SetSleepTimeout(Application::SystemSetting);
        Application::SetHeadless(wasHeadless_);
    }
    bool wasHeadless_ = false;
};

// A link needs http, https or mailto in any letter case, and something after the prefix. Spaces
// inside are accepted, but a leading space or a control character is refused.
TEST_F(ApplicationTest, OnlyWebAndMailLinksAreOpened) {
    const struct {
        std::string url;
        bool accepted;
    } cases[] = {
        {"https://x.y", true},
        {"HTTP://x", true},
        {"mailto:a@b.c?subject=Hi%20there", true},
        {"hTtPs://x.y/a b", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://x", false},
        {"", false},
        {"https://x\ny", false},
        {"https://x\x7f", false},
        {std::string("https://x\0y", 11), false},
        {"http:x", false},
        {"https:/x", false},
        {" https://x", false},
        {"httpsx://x", false},
        {"https://", false},
        {"mailto:", false},
        {"intent://x#Intent;end", false},
    };
    std::vector<std::string> accepted;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted);
        // Taking the log empties it, so each link is judged by its own lines.
        const std::string log = engine::Log::TakeCaptured();
        if (c.accepted) {
            EXPECT_EQ(log.find("refused"), std::string::npos) << log;
            accepted.push_back(c.url);
        } else {
            // One line, naming the link: a refused link never puts a raw line break into the log.
            EXPECT_NE(log.find("refused"), std::string::npos) << log;
            // The first line break must be the last character, which allows exactly one line even
            // for a link with a break inside.
            EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
        }
    }
    // The accepted links are kept in the order they were opened, exactly as given, and refused
    // ones leave no entry.
    EXPECT_EQ(Application::OpenedUrls(), accepted);
    Application::ClearOpenedUrls();
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

// Stands a fake xdg-open first on PATH that writes down the arguments it was given.
class OpenWithDesktopTest : public ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        // Comes after the base SetUp, which turns headless on; without it no program would be
        // started.
        Application::SetHeadless(false);
        std::string pattern = (fs::temp_directory_path() / "zt-open-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const char* path = std::getenv("PATH");
        // Copied into a string because the pointer from getenv may no longer hold once the
        // variable is set anew.
        oldPath_ = path ? path : "";
        args_ = dir_ + "/args";
        ::setenv("ZT_FAKE_OPEN_ARGS", args_.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        ::unsetenv("ZT_FAKE_OPEN_ARGS");
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        ApplicationTest::TearDown();
    }
    void InstallFake() {
        const std::string fake = dir_ + "/xdg-open";
        // The script writes the number of arguments, the first argument and an end mark. It relies
        // on printf being built into the shell, because PATH will hold nothing but this folder.
        std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" end > \"$ZT_FAKE_OPEN_ARGS\"\n";
        // Without the execute bit the file could not be started as a program.
        ASSERT_EQ(::chmod(fake.c_str(), 0755), 0);
    }
    // What the fake wrote, once it has finished (it runs on its own; give it a few seconds).
    std::string WaitForArgs() {
        std::string text;
        // Polls up to 500 times at 10 ms, about 5 seconds. The file may be caught half written, so
        // the end mark decides; on a timeout the text read so far is returned and the caller's
        // comparison fails.
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(args_);
            text.assign(std::istreambuf_iterator<char>(in), {});
            if (text.size() >= 4 && text.compare(text.size() - 4, 4, "end\n") == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }

    std::string dir_, oldPath_, args_;
};

TEST_F(OpenWithDesktopTest, TheLinkReachesXdgOpenAsOneUntouchedArgument) {
    InstallFake();
    ::setenv("PATH", dir_.c_str(), 1);
    // Holds a space and characters a shell would act on. If a shell ever read the link, it would
    // be split or changed, and the count or the text would differ.
    const std::string url = "https://x.y/?q=a b&c=$(touch pwned);`id`|\"'*";
    ASSERT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(WaitForArgs(), "1\n" + url + "\nend\n");
    EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{url});
}

TEST_F(OpenWithDesktopTest, WithoutXdgOpenTheLinkIsNotOpened) {
    ::setenv("PATH", dir_.c_str(), 1);  // an empty folder
    EXPECT_FALSE(Application::OpenURL("https://x.y"));
    EXPECT_NE(engine::Log::TakeCaptured().find("xdg-open"), std::string::npos);
    // A link is recorded just when it was really handed over, so a failed launch leaves the list
    // empty.
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

// The text must have exactly the form of the valid rows, with zero-padded fields and nothing
// around them. Leap years follow the full rule: 2000 has a 29 February because 400 divides it,
// 1900 has none.
TEST_F(ApplicationTest, ParseClockTakesOnlyRealTimes) {
    const struct {
        const char* text;
        bool valid;
        LocalTime want;
    } cases[] = {
        {"2024-03-05 07:09", true, {2024, 3, 5, 7, 9, 0}},
        {"1999-12-31 23:59", true, {1999, 12, 31, 23, 59, 0}},
        {"2024-02-29 00:00", true, {2024, 2, 29, 0, 0, 0}},
        {"2000-02-29 12:30", true, {2000, 2, 29, 12, 30, 0}},
        {"2023-02-29 12:30", false, {}},
        {"1900-02-29 12:30", false, {}},
        {"2023-02-28 12:30", true, {2023, 2, 28, 12, 30, 0}},
        {"2023-04-31 10:00", false, {}},
        {"2023-13-01 10:00", false, {}},
        {"2023-00-01 10:00", false, {}},
        {"2023-01-00 10:00", false, {}},
        {"2023-01-01 24:00", false, {}},
        {"2023-01-01 23:60", false, {}},
        {"2023-1-01 10:00", false, {}},
        {"2023-01-01T10:00", false, {}},
        {"2023-01-01 10:00 ", false, {}},
        {"+023-01-01 10:00", false, {}},
        {"2023-01-01 1a:00", false, {}},
        {"garbage", false, {}},
        {"", false, {}},
    };
    // Refused text must leave the caller's time untouched, so each pass starts from values that
    // any write would disturb.
    const LocalTime sentinel{1, 2, 3, 4, 5, 6};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LocalTime t = sentinel;
        EXPECT_EQ(Application::ParseClock(c.text, t), c.valid);
        EXPECT_EQ(Fields(t), Fields(c.valid ? c.want : sentinel));
    }
}

// The year is padded to four digits as well: 987 becomes 0987.
TEST_F(ApplicationTest, FormatDateIsZeroPaddedDayMonthYear) {
    const struct {
        LocalTime t;
        const char* want;
    } cases[] = {
        {{2024, 3, 5, 23, 59, 0}, "05/03/2024"},
        {{1999, 12, 31, 0, 0, 0}, "31/12/1999"},
        {{987, 1, 1, 0, 0, 0}, "01/01/0987"},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::FormatDate(c.t), c.want);
}

LocalTime DeviceNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, hence the two corrections.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

TEST_F(ApplicationTest, TheClockOverrideStandsUntilCleared) {
    const LocalTime fixed{2031, 7, 14, 9, 41, 0};
    Application::OverrideClock(fixed);
    EXPECT_EQ(Fields(Application::Now()), Fields(fixed));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Fields(Application::Now()), Fields(fixed));

    Application::ClearClockOverride();
    // Reading the device clock before and after brackets the value, so a second that ticks over in
    // between does not fail the test.
    const LocalTime before = DeviceNow();
    const LocalTime now = Application::Now();
    const LocalTime after = DeviceNow();
    EXPECT_LE(Fields(before), Fields(now));
    EXPECT_LE(Fields(now), Fields(after));
}

TEST_F(ApplicationTest, SleepTimeoutKeepsTheLastValidSetting) {
    Application::SetSleepTimeout(Application::NeverSleep);
    EXPECT_EQ(Application::SleepTimeout(), Application::NeverSleep);
    Application::SetSleepTimeout(30);
    EXPECT_EQ(Application::SleepTimeout(), 30);
    // A negative number that is no named setting is ignored, and the 30 set before stays in force.
    Application::SetSleepTimeout(-7);
    EXPECT_EQ(Application::SleepTimeout(), 30);
    Application::SetSleepTimeout(Application::SystemSetting);
    EXPECT_EQ(Application::SleepTimeout(), Application::SystemSetting);
}

}  // namespace
