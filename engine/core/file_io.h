#pragma once
// Whole-file reads and the atomic write that settings and saved files rely on. Nothing here
// throws; failures come back as empty results or false (callers log what it meant to them).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);
std::optional<std::vector<unsigned char>> ReadFileBytes(const std::filesystem::path& file);

/// Parses a JSON file. On failure returns nothing and, when `error` is given, says why
/// ("cannot read", or the parser's message).
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file,
                                           std::string* error = nullptr);

/// Replaces `file` with `content` so that a crash leaves either the old or the new file,
/// never a torn one: a temporary file FILE.tmp-<pid> in the same folder is created (never
/// through a link, never over an existing file), written, flushed to disk and renamed over
/// the target, then the folder is synced. Only a regular file or nothing is replaced: a
/// link, pipe, device or folder at `file` is an error. Temporaries of this name left by
/// processes that are gone are removed first. On failure the temporary file is removed and
/// `error` (when given) says what went wrong; a full disk or a file past the size limit is
/// such a failure, never a signal that ends the process.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string* error = nullptr);

/// Writes all of `content` to the open file `fd`, again after an interruption; false with
/// errno set when it cannot (a write that takes nothing is a full disk, ENOSPC).
bool WriteAll(int fd, std::string_view content);

/// Past the process's file size limit the kernel would end the game with SIGXFSZ; from this
/// call on such a write fails with EFBIG instead and is reported like a full disk. A handler
/// of the game's own is kept.
void FailWritesPastTheSizeLimit();

}  // namespace engine
