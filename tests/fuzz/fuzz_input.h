#pragma once
// What every fuzz target shares: the engine log kept quiet (a reader warns on nearly every
// input), and the input as a file for the readers that take one.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace fuzz {

/// One file per process (several fuzzing processes share the folder), removed at exit. In
/// memory where there is a folder for it: on disk a run goes ten times slower.
class InputFile {
  public:
    explicit InputFile(const std::string& ending)
        : path_(Folder() / ("strand_fuzz_" + std::to_string(getpid()) + ending)) {}
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    const std::filesystem::path& Write(const std::uint8_t* data, std::size_t size) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path_;
    }

  private:
    static std::filesystem::path Folder() {
        std::error_code ignored;
        if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    std::filesystem::path path_;
};

}  // namespace fuzz
