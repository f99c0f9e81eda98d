#pragma once
// The app's persistent data folder: settings, saved haircuts and anything else that must
// survive a restart. $XDG_DATA_HOME/strandsalon, else ~/.local/share/strandsalon.
#include <filesystem>

namespace engine {

class DataFolder {
  public:
    /// The folder, created on first ask (a failure to create it is logged; the path is still
    /// returned so callers fail on their own write with a clear message).
    static std::filesystem::path Path();
    /// Uses `folder` instead of the user's folder (tests); an empty path removes the override.
    static void SetOverride(std::filesystem::path folder);
};

}  // namespace engine
