/*
 * Works out the folder for each kind of user file. One process-wide path, set through
 * UseSaveFolder, overrides the per-user locations while it is not empty; otherwise every lookup
 * reads the environment afresh. Nothing is cached, so a change of either shows at the next Path or
 * Create call, while paths handed out earlier stay as they were.
 */
#include "engine/core/user_folders.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kFolderName = "strand-salon";
constexpr const char* kAlbumName = "Strand Salon";

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialization.
std::filesystem::path& SaveFolderSlot() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    // The first character is tested too, so a HOME that is set but empty counts as missing.
    return (home && *home) ? std::filesystem::path(home) : std::filesystem::path(".");
}

// $NAME when it is an absolute path, else `fallback` below the home folder.
std::filesystem::path XdgFolder(const char* name, const std::filesystem::path& fallback) {
    const char* value = std::getenv(name);
    if (value && *value == '/') return value;
    return Home() / fallback;
}

const char* Describe(UserFolder which) {
    switch (which) {
        case UserFolder::Data:
            return "data";
        case UserFolder::Config:
            return "settings";
        case UserFolder::State:
            return "log";
        case UserFolder::Pictures:
            return "photo";
    }
    return "user";
}

}  // namespace

std::filesystem::path UserFolders::Path(UserFolder which) {
    const std::filesystem::path& save = SaveFolderSlot();
    if (!save.empty()) return which == UserFolder::Pictures ? save / "photos" : save;
    switch (which) {
        case UserFolder::Data:
            return XdgFolder("XDG_DATA_HOME", ".local/share") / kFolderName;
        case UserFolder::Config:
            return XdgFolder("XDG_CONFIG_HOME", ".config") / kFolderName;
        case UserFolder::State:
            return XdgFolder("XDG_STATE_HOME", ".local/state") / kFolderName;
        case UserFolder::Pictures:
            return XdgFolder("XDG_PICTURES_DIR", "Pictures") / kAlbumName;
    }
    // Reached only for a value outside the enum; `save` is empty by now, so the result is an empty
    // path.
    return save;
}

std::filesystem::path UserFolders::Create(UserFolder which) {
    std::filesystem::path folder = Path(which);
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        Log::Warning(std::string("cannot create the ") + Describe(which) + " folder " +
                     folder.string() + ": " + ec.message());
    return folder;
}

void UserFolders::UseSaveFolder(std::filesystem::path folder) {
    SaveFolderSlot() = std::move(folder);
}

const std::filesystem::path& UserFolders::SaveFolder() {
    return SaveFolderSlot();
}

}  // namespace engine
