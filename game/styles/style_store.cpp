/*
 * Maps a customer name to the spelling in the customer table and builds the paths of her two style
 * files from it. Save, Reset and HasSavedStyle stop at a name that maps to nothing, before they
 * touch any file. The haircut file alone decides whether a style exists; Load then needs both
 * files readable and leaves their checking to SavedStyle::Read. No state is kept in memory, so
 * each call asks the disk afresh.
 */
#include "game/styles/style_store.h"

#include <system_error>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/user_folders.h"
#include "game/core/customer_choice.h"

namespace salon {

namespace {
constexpr const char* kHaircutEnding = ".haircut";
constexpr const char* kSidecarEnding = ".json";

/// The model name as kCustomers spells it, or empty for no customer.
std::string Canonical(const std::string& customer) {
    // File names are built from the table's spelling, so "mia" and "Mia" reach the same files even
    // on a file system that tells letter cases apart.
    const CustomerEntry* entry = FindCustomer(customer);
    return entry ? std::string(entry->model) : std::string();
}

// Expects a model name that went through Canonical, since it is joined to the folder unchecked:
// "Mia" with ".haircut" gives styles/Mia.haircut.
std::filesystem::path FileOf(const std::string& model, const char* ending) {
    return StyleStore::Folder() / (model + ending);
}

void RemoveFile(const std::filesystem::path& file) {
    std::error_code ec;
    // remove returns false without an error when the file was not there, so resetting a customer
    // who has no saved style logs no warning.
    if (!std::filesystem::remove(file, ec) && ec)
        engine::Log::Warning("cannot delete the saved style " + file.string() + ": " +
                             ec.message());
}
}  // namespace

std::filesystem::path StyleStore::Folder() {
    return engine::UserFolders::Path(engine::UserFolder::Data) / "styles";
}

bool StyleStore::HasSavedStyle(const std::string& customer) {
    const std::string model = Canonical(customer);
    std::error_code ec;
    // With the error_code overload a path that cannot be queried counts as no saved style instead
    // of throwing.
    return !model.empty() && std::filesystem::is_regular_file(FileOf(model, kHaircutEnding), ec);
}

void StyleStore::Reset(const std::string& customer) {
    const std::string model = Canonical(customer);
    if (model.empty()) return;
    // The haircut goes first: without it no half of a style is ever read.
    RemoveFile(FileOf(model, kHaircutEnding));
    RemoveFile(FileOf(model, kSidecarEnding));
    engine::Log::Info("[StyleStore]: " + model + " has the starting haircut again");
}

void StyleStore::ResetAll() {
    for (const CustomerEntry& customer : kCustomers) Reset(std::string(customer.model));
}

bool StyleStore::Save(const std::string& customer, const std::vector<unsigned char>& haircut,
                      const StyleSidecar& sidecar) {
    const std::string model = Canonical(customer);
    if (model.empty()) return false;
    std::error_code ec;
    engine::UserFolders::Create(engine::UserFolder::Data);
    // ec is not read: whether Save succeeds depends on the two writes alone.
    std::filesystem::create_directories(Folder(), ec);
    std::string error;
    const auto write = [&error](const std::filesystem::path& file, std::string_view content) {
        if (engine::WriteFileAtomically(file, content, &error)) return true;
        engine::Log::Error("cannot save the style to " + file.string() + ": " + error);
        return false;
    };
    // A view of the caller's bytes, with an explicit length so that zero bytes in the preset do
    // not end it early.
    const std::string_view bytes(reinterpret_cast<const char*>(haircut.data()), haircut.size());
    if (!write(FileOf(model, kHaircutEnding), bytes)) return false;
    if (!write(FileOf(model, kSidecarEnding), sidecar.ToJson())) return false;
    engine::Log::Info("[StyleStore]: " + model + "'s style saved to " + Folder().string());
    return true;
}

std::optional<SavedStyle> StyleStore::Load(const std::string& customer) {
    const std::string model = Canonical(customer);
    // Having no saved style is an ordinary case and returns without the warning below.
    if (!HasSavedStyle(model)) return std::nullopt;
    const std::filesystem::path haircutFile = FileOf(model, kHaircutEnding);
    std::optional<std::vector<unsigned char>> haircut = engine::ReadFileBytes(haircutFile);
    std::optional<std::string> sidecar = engine::ReadFileText(FileOf(model, kSidecarEnding));
    // This reason stands when either file could not be read, because Read is not called then.
    std::string why = "it cannot be read";
    std::optional<SavedStyle> style;
    if (haircut && sidecar) style = SavedStyle::Read(model, std::move(*haircut), *sidecar, &why);
    if (!style)
        engine::Log::Warning("[StyleStore]: the saved style of " + model + " in " +
                             haircutFile.string() + " is not used (" + why +
                             "); the starting haircut stays");
    return style;
}

}  // namespace salon
