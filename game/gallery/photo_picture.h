#pragma once
// A saved photo read for the screen: decoded through the PNG reader and shrunk to fit a size,
// so a gallery page of large photos holds only small textures.
#include <filesystem>
#include <memory>

namespace engine {
class Texture2D;
}

namespace salon {

/// The photo as a texture no larger than `maxSide` pixels a side (its proportions kept); null,
/// with a warning in the log, when the file cannot be read as a PNG.
std::shared_ptr<engine::Texture2D> LoadPhotoPicture(const std::filesystem::path& photo,
                                                    int maxSide);

}  // namespace salon
