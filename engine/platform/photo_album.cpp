#include "engine/platform/photo_album.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/user_folders.h"
#include "engine/render/png_file.h"

namespace engine {
namespace {

// Beyond this many photos in one millisecond something is wrong; give up rather than spin.
constexpr int kMostPerMillisecond = 999;

// UTC, so that a clock change for summer time cannot make a later photo sort first.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long long millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d.%03lld", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

std::optional<std::filesystem::path> FreeName(const std::filesystem::path& folder) {
    const std::string stamp = TimeStamp();
    for (int n = 1; n <= kMostPerMillisecond; ++n) {
        char sequence[16];
        std::snprintf(sequence, sizeof sequence, "_%03d", n);
        std::filesystem::path file = folder / (stamp + sequence + ".png");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec) && !ec) return file;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path PhotoAlbum::Folder() {
    return UserFolders::Path(UserFolder::Pictures);
}

std::optional<std::filesystem::path> PhotoAlbum::SavePhoto(int width, int height,
                                                           const std::vector<Color32>& pixels) {
    const std::filesystem::path folder = Folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("photo not saved: cannot make the folder " + folder.string() + ": " +
                   ec.message());
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> file = FreeName(folder);
    if (!file) {
        Log::Error("photo not saved: no free name left in " + folder.string());
        return std::nullopt;
    }
    std::string error;
    if (!png_file::Write(*file, width, height, pixels, &error)) {
        Log::Error("photo not saved to " + file->string() + ": " + error);
        return std::nullopt;
    }
    Log::Info("photo saved to " + file->string());
    return file;
}

}  // namespace engine
