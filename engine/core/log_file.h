#pragma once
// The log's file: every line the log prints also goes, after the date and time, to log.txt in
// a folder (the game's state folder), so that a grown-up can send what happened in a run.
//
//   LogFile file(UserFolders::Create(UserFolder::State));   // for the whole run
//
// A run that finds log.txt grown past a size first moves it aside: log.txt becomes
// log.1.txt, log.1.txt becomes log.2.txt, and so on up to kKeptFiles; the oldest is
// dropped. A folder that cannot be written is a warning on the terminal and the log goes on
// without a file. Only a plain file is written: a link, pipe or folder at log.txt is left
// as it is.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

class LogFile {
  public:
    /// A log.txt of at least this many bytes is moved aside when a run starts.
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    /// How many earlier files are kept beside log.txt.
    static constexpr int kKeptFiles = 4;

    /// Rotates and opens FOLDER/log.txt, then receives the log until destroyed (nests: the
    /// innermost file gets the lines). Never throws.
    explicit LogFile(const std::filesystem::path& folder,
                     std::uintmax_t rotateBytes = kRotateBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// False once nothing goes to the file: it could not be opened, or a write failed.
    bool writing() const { return fd_ >= 0; }
    /// FOLDER/log.txt.
    const std::filesystem::path& path() const { return path_; }
    /// FOLDER/log.N.txt, the Nth newest earlier file (1 to kKeptFiles).
    static std::filesystem::path Earlier(const std::filesystem::path& folder, int n);

  private:
    friend class Log;
    void Append(std::string_view level, std::string_view message);

    std::filesystem::path path_;
    int fd_ = -1;
    LogFile* outer_ = nullptr;
};

}  // namespace engine
