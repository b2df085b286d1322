#pragma once
// A log file in the data folder that new lines are appended to: the game log, the analytics
// log. It never writes through a symbolic link (a link planted in the folder would make the
// game append to whatever it names), and it does not grow without end: past its limit the
// file becomes "<name>.1", replacing the one before, and a fresh file starts.
#include <cstdio>
#include <string>

namespace engine {

class LogFile {
public:
    static constexpr long kLimit = 1L << 20;  // some 12 game-hours of either log

    explicit LogFile(long limit = kLimit) : limit_(limit) {}
    ~LogFile() { Close(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False, with why, when the file is a link or cannot be opened.
    bool Open(const std::string& path, std::string& why);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    // Appends text (whole lines) and flushes it.
    void Append(const std::string& text);

private:
    bool OpenFile(std::string& why);

    long limit_;
    std::FILE* file_ = nullptr;
    std::string path_;
    long size_ = 0;
};

}  // namespace engine
