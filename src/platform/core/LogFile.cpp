/*
 * Checks a file through its descriptor, then appends to it through a buffered stream. Open
 * remembers the path, so that Append can rename a full file and start a new one through the same
 * checks.
 */
#include "platform/core/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool LogFile::Open(const std::string& path, std::string& why) {
    Close();
    path_ = path;
    return OpenFile(why);
}

bool LogFile::OpenFile(std::string& why) {
    // O_NOFOLLOW: a link in the data folder is refused, not followed.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ELOOP ? "it is a symbolic link, which is not written through" : std::strerror(errno);
        return false;
    }
    // Tested on the open descriptor, not the path, so the file checked is the one written to.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "it is not a plain file";
        return false;
    }
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        why = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // Counting what is already there makes the limit hold across runs.
    size_ = static_cast<long>(st.st_size);
    return true;
}

void LogFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void LogFile::Append(const std::string& text) {
    if (!file_) return;
    // With a limit of 100 and 90 bytes present, 10 more still fit but 11 rotate. An empty file
    // takes text of any length.
    if (size_ > 0 && size_ + static_cast<long>(text.size()) > limit_) {
        // The older half goes; rename replaces a link named ".1" rather than following it.
        Close();
        std::rename(path_.c_str(), (path_ + ".1").c_str());
        std::string why;
        if (!OpenFile(why)) return;
    }
    std::fputs(text.c_str(), file_);
    std::fflush(file_);
    size_ += static_cast<long>(text.size());
}

}  // namespace engine
