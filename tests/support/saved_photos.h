#pragma once
// How many photos the game has saved in its album folder (engine::PhotoAlbum), which each
// test has of its own (own_data_folder.cpp).
#include <filesystem>
#include <system_error>

#include "engine/platform/photo_album.h"

namespace engine::test {

inline int SavedPhotos() {
    int count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(PhotoAlbum::Folder(), ec))
        count += entry.path().extension() == ".png";
    return count;
}

}  // namespace engine::test
