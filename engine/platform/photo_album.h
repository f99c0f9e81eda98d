#pragma once
// The user's photo album: every photo the game takes becomes a new PNG file in the folder
// "Strand Salon" of the user's pictures folder. Names carry the UTC time to the millisecond
// and a sequence number ("2026-12-25_04-44-26.123_001.png"), so they sort by time and a
// second photo within the same millisecond gets a name of its own.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class PhotoAlbum {
  public:
    /// The user's pictures folder (engine/core/user_folders.h). Not created here.
    static std::filesystem::path Folder();
    /// Writes bottom-up `pixels` as a new PNG in Folder(), making the folder when missing,
    /// through the atomic file writer. The file written, or nothing with an error in the log.
    static std::optional<std::filesystem::path> SavePhoto(int width, int height,
                                                          const std::vector<Color32>& pixels);

    /// The photos the game wrote into Folder(), newest first. Other files there are the
    /// user's own and are not listed; a missing or unreadable folder lists nothing.
    static std::vector<std::filesystem::path> Photos();
    /// Removes one photo: only a regular file (not a symlink) directly in Folder() with a
    /// name the game writes. False, with a line in the log, for anything else or a failure.
    static bool Delete(const std::filesystem::path& photo);
    /// Deletes every photo Photos() lists; how many went.
    static int DeleteAll();
    /// Whether `fileName` is a name SavePhoto gives ("2026-12-25_04-44-26.123_001.png").
    static bool IsPhotoName(std::string_view fileName);
};

}  // namespace engine
