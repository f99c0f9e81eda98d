#include "engine/platform/photo_album.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/user_folders.h"
#include "engine/render/png_file.h"

namespace engine {
namespace {

// The shape of every name FreeName gives: 'd' stands for a digit.
constexpr std::string_view kNamePattern = "dddd-dd-dd_dd-dd-dd.ddd_ddd.png";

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

bool PhotoAlbum::IsPhotoName(std::string_view fileName) {
    if (fileName.size() != kNamePattern.size()) return false;
    for (std::size_t i = 0; i < fileName.size(); ++i) {
        const char want = kNamePattern[i];
        const char got = fileName[i];
        if (want == 'd' ? (got < '0' || got > '9') : got != want) return false;
    }
    return true;
}

std::vector<std::filesystem::path> PhotoAlbum::Photos() {
    std::vector<std::filesystem::path> photos;
    std::error_code ec;
    std::filesystem::directory_iterator entries(Folder(), ec);
    if (ec) return photos;  // no photo taken yet
    for (const auto& entry : entries) {
        // A link is left out: Delete would refuse it, and its target is not the game's.
        std::error_code statusError;
        if (IsPhotoName(entry.path().filename().string()) &&
            std::filesystem::is_regular_file(entry.symlink_status(statusError)))
            photos.push_back(entry.path());
    }
    // The names start with the UTC time, so the largest name is the newest photo.
    std::sort(photos.begin(), photos.end(), std::greater<>());
    return photos;
}

bool PhotoAlbum::Delete(const std::filesystem::path& photo) {
    const auto refuse = [&](const std::string& why) {
        Log::Warning("photo not deleted: " + photo.string() + " " + why);
        return false;
    };
    if (!IsPhotoName(photo.filename().string())) return refuse("is not a name the game writes");
    if (photo.parent_path().lexically_normal() != Folder().lexically_normal())
        return refuse("is not in the album " + Folder().string());
    std::error_code ec;
    // symlink_status, so a link the game did not make is never followed to its target.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(photo, ec)))
        return refuse("is not a regular file");
    if (!std::filesystem::remove(photo, ec) || ec)
        return refuse("could not be removed: " + ec.message());
    Log::Info("photo deleted: " + photo.string());
    return true;
}

int PhotoAlbum::DeleteAll() {
    int deleted = 0;
    for (const auto& photo : Photos())
        if (Delete(photo)) ++deleted;
    return deleted;
}

}  // namespace engine
