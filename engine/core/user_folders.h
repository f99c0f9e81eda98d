#pragma once
// Where the game keeps what it makes for the user, each folder for its own kind of file:
//
//   Data      saved styles, the development haircut   $XDG_DATA_HOME/strand-salon
//                                                     (~/.local/share/strand-salon)
//   Config    settings.json                           $XDG_CONFIG_HOME/strand-salon
//                                                     (~/.config/strand-salon)
//   State     the log files                           $XDG_STATE_HOME/strand-salon
//                                                     (~/.local/state/strand-salon)
//   Pictures  the photos                              $XDG_PICTURES_DIR/Strand Salon
//                                                     (~/Pictures/Strand Salon)
//
// A save folder (--savedir DIR, and every test) puts all of it under DIR: Data, Config and
// State are DIR itself, Pictures is DIR/photos. Relative XDG variables are ignored, as the
// XDG rules ask; without a home the working folder stands in for it.
#include <filesystem>

namespace engine {

enum class UserFolder { Data, Config, State, Pictures };

class UserFolders {
  public:
    /// The folder, not created.
    static std::filesystem::path Path(UserFolder which);
    /// The folder, created when missing. A failure is logged and the path still returned,
    /// so that the caller's own write fails with a clear message.
    static std::filesystem::path Create(UserFolder which);

    /// Keeps everything under `folder` from now on; an empty path goes back to the user's
    /// folders.
    static void UseSaveFolder(std::filesystem::path folder);
    /// The folder given to UseSaveFolder, empty when none.
    static const std::filesystem::path& SaveFolder();
};

}  // namespace engine
