#include "engine/core/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// The rename is only durable once the folder entry itself reached the disk.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    std::string why = ok ? "" : std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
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
