#include "engine/core/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

std::string KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// The rename is only durable once the folder entry itself reached the disk.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::filesystem::path TemporaryFor(const std::filesystem::path& file, pid_t pid) {
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(pid);
    return temp;
}

// Only a regular file (or nothing) is replaced: a rename over a link, a pipe or a device
// would put a plain file where something else was meant to be.
bool ReplaceableFile(const std::filesystem::path& file, std::string* error) {
    struct stat info;
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;
        SetError(error, "cannot check " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    if (S_ISREG(info.st_mode)) return true;
    SetError(error, file.string() + " is not a regular file (" + KindOf(info.st_mode) +
                        "); it is left as it is and nothing is written");
    return false;
}

// What a save of ours left behind when its process died before the rename.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const auto pid = static_cast<pid_t>(std::stol(digits));
        const bool dead = pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
        std::error_code kindError;
        if (dead && entry.symlink_status(kindError).type() == std::filesystem::file_type::regular)
            ::unlink(entry.path().c_str());
    }
}

}  // namespace

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes nothing would loop forever; treat it as a full disk.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void FailWritesPastTheSizeLimit() {
    static const bool done = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            ::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // In blocks rather than a character at a time: saved haircuts and screenshots are large.
    std::string text;
    char block[64 * 1024];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        text.append(block, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::vector<unsigned char>> ReadFileBytes(const std::filesystem::path& file) {
    auto text = ReadFileText(file);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string* error) {
    auto text = ReadFileText(file);
    if (!text) {
        SetError(error, "cannot read " + file.string());
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        SetError(error, "not valid JSON: " + file.string());
        return std::nullopt;
    }
    return doc;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string* error) {
    if (!ReplaceableFile(file, error)) return false;
    FailWritesPastTheSizeLimit();
    RemoveStaleTemporaries(file);
    const std::filesystem::path temp = TemporaryFor(file, ::getpid());
    // Exclusive and not through a link: a file planted at the temporary's name is never
    // written into.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot write " + file.string() + ": cannot create its temporary " +
                            temp.filename().string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    std::string why = ok ? "" : std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    // Checked again: the target may have changed while the temporary was written.
    if (ok && !ReplaceableFile(file, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write " + file.string() + ": " + why);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace engine
