#pragma once
// What every fuzz target shares: the engine log kept quiet (a reader warns on nearly every
// input), and the input as a file (or a file in a folder of its own) for the readers that
// take one.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace fuzz {

/// In memory where there is a folder for it: on disk a run goes ten times slower.
inline std::filesystem::path ScratchRoot() {
    std::error_code ignored;
    if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

inline void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data,
                       std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

/// One file per process (several fuzzing processes share the folder), removed at exit.
class InputFile {
  public:
    explicit InputFile(const std::string& ending)
        : path_(ScratchRoot() / ("strand_fuzz_" + std::to_string(getpid()) + ending)) {}
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    const std::filesystem::path& Write(const std::uint8_t* data, std::size_t size) {
        WriteBytes(path_, data, size);
        return path_;
    }

  private:
    std::filesystem::path path_;
};

/// One folder per process, for readers that keep files next to their input; emptied by
/// Clear and removed at exit.
class InputFolder {
  public:
    InputFolder() : path_(ScratchRoot() / ("strand_fuzz_" + std::to_string(getpid()))) { Clear(); }
    ~InputFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    void Clear() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        std::filesystem::create_directories(path_, ignored);
    }

  private:
    std::filesystem::path path_;
};

}  // namespace fuzz
