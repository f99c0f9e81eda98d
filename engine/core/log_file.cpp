/*
 * Writes log lines with date and time to a file that is rotated by size when opened. The
 * constructor rotates, opens, and only then registers itself in Log::file_, from where Log::Write
 * reaches Append. After a failed open or write fd_ is -1, and Append does nothing.
 */
#include "engine/core/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "log.txt";

// A missing source is no error: early runs have few older files to move.
void MoveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
    // rename moves a planted link itself, never what it points to.
    if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT)
        Log::Warning("cannot move the old log " + from.string() + " to " + to.string() + ": " +
                     std::strerror(errno));
}

void Rotate(const std::filesystem::path& folder, const std::filesystem::path& file,
            std::uintmax_t rotateBytes) {
    struct stat info;
    // lstat looks at a link itself, so a link is never rotated.
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) < rotateBytes)
        return;
    // From oldest to newest, so each target name is free or about to be dropped: with 4 kept
    // files, 3 replaces 4, 2 becomes 3, 1 becomes 2, and log.txt then becomes 1.
    for (int n = LogFile::kKeptFiles - 1; n >= 1; --n)
        MoveAside(LogFile::Earlier(folder, n), LogFile::Earlier(folder, n + 1));
    MoveAside(file, LogFile::Earlier(folder, 1));
}

// Not through a link, and without waiting for a reader when a pipe was planted there.
int OpenForAppending(const std::filesystem::path& file, std::string& why) {
    const int fd = ::open(
        file.c_str(),
        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return -1;
    }
    struct stat info;
    // Checks the opened descriptor, not the path, which could name something else by now.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "it is not a plain file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
    return fd;
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& folder, std::uintmax_t rotateBytes)
    : path_(folder / kFileName) {
    FailWritesPastTheSizeLimit();
    // Must come before opening, as an open descriptor would follow the renamed file.
    Rotate(folder, path_, rotateBytes);
    std::string why;
    fd_ = OpenForAppending(path_, why);
    if (fd_ < 0) {
        Log::Warning("no log file: cannot write " + path_.string() + " (" + why +
                     "); the log goes to the terminal only");
        return;
    }
    outer_ = Log::file_;
    Log::file_ = this;
}

LogFile::~LogFile() {
    // If a later file is still registered, it stays so.
    if (Log::file_ == this) Log::file_ = outer_;
    if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path LogFile::Earlier(const std::filesystem::path& folder, int n) {
    return folder / ("log." + std::to_string(n) + ".txt");
}

void LogFile::Append(std::string_view level, std::string_view message) {
    if (fd_ < 0) return;
    std::string line = Now();
    line.append(" [").append(level).append("] ").append(message).append("\n");
    // One write per line, so that two runs appending at once do not tear each other's lines.
    if (WriteAll(fd_, line)) return;
    // Read before close, which may change errno.
    const std::string why = std::strerror(errno);
    ::close(fd_);
    // Set before the warning, which comes back here through Log::Write and must return at once
    // instead of failing again.
    fd_ = -1;
    Log::Warning("the log file " + path_.string() + " could not be written (" + why +
                 "); the log goes to the terminal only");
}

}  // namespace engine
