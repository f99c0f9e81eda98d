/*
 * Works out the data folder afresh on each call, so a changed override or environment takes effect
 * at the next Path().
 */
#include "engine/core/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path UserFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset; otherwise the result would be a path relative to the
    // working folder.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "strandsalon";
    const char* home = std::getenv("HOME");
    // Without a home the working folder is the only place left that is likely writable.
    std::filesystem::path base = (home && *home) ? std::filesystem::path(home) : ".";
    return base / ".local" / "share" / "strandsalon";
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    // An override is used exactly as given, without the app's subfolder.
    std::filesystem::path folder = Override().empty() ? UserFolder() : Override();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Warning("cannot create data folder " + folder.string() + ": " + ec.message());
    return folder;
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    Override() = std::move(folder);
}

}  // namespace engine
