/*
 * Reads and changes the settings through one process-wide JSON object guarded by one mutex. The
 * getters and setters reach it through WithValues, which takes the lock, loads the file if nothing
 * is loaded yet, and runs a small lambda on the values. Setters change memory alone; Save turns
 * the whole object into text and replaces the file, and Reset drops it so that the next access
 * loads again. A getter falls back to the caller's default when the stored value has another type
 * or does not fit the type asked for.
 */
#include "engine/core/settings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/user_folders.h"

namespace engine {

namespace {

struct Store {
    std::mutex mutex;
    // No value means "not loaded yet", which differs from a loaded object without entries: the
    // latter is not read from disk again.
    std::optional<nlohmann::json> values;  // an object; empty until first use
};

Store& TheStore() {
    // Built on the first call, so code running during static set-up can already use it.
    static Store store;
    return store;
}

// Accepts a flat object of numbers and strings. One nested object, array, boolean or null makes
// the whole document count as damaged, not just that entry.
bool IsWellFormed(const nlohmann::json& doc) {
    if (!doc.is_object()) return false;
    for (const auto& [key, value] : doc.items())
        if (!value.is_number() && !value.is_string()) return false;
    return true;
}

// Keeps the damaged file for a look later instead of overwriting it on the next Save.
void SetAside(const std::filesystem::path& file) {
    // With the error code passed in, the filesystem calls report trouble through it instead of
    // throwing.
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        // Appends to the file name itself, where /= would add a path component. With .damaged-1
        // and .damaged-2 already there, the file becomes settings.json.damaged-3, so earlier
        // damaged copies are kept.
        aside += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        if (ec)
            Log::Error("settings file damaged and cannot be moved aside: " + ec.message());
        else
            Log::Warning("settings file damaged, kept as " + aside.string() + "; using defaults");
        return;
    }
}

nlohmann::json ReadFromDisk() {
    std::filesystem::path file = Settings::FilePath();
    std::error_code ec;
    // No file is the normal first run: start empty, without a warning.
    if (!std::filesystem::exists(file, ec)) return nlohmann::json::object();
    std::optional<nlohmann::json> doc = ReadJsonFile(file);
    if (doc && IsWellFormed(*doc)) return *doc;
    // Reached both when the file gave no JSON document and when the document has the wrong shape.
    SetAside(file);
    return nlohmann::json::object();
}

// Runs `use` on the loaded values under the lock.
template <typename Use>
auto WithValues(Use&& use) {
    Store& store = TheStore();
    // The mutex is not recursive and stays held while the file is read and `use` runs, so nothing
    // called from here may call back into a Settings method that locks. FilePath takes no lock,
    // which is why Save and ReadFromDisk may call it.
    std::lock_guard lock(store.mutex);
    if (!store.values) store.values = ReadFromDisk();
    // The plain auto return type hands results back by value, so no reference into the values
    // outlives the lock.
    return use(*store.values);
}

// The pointer leads into the JSON object: use it under the lock and before the object is changed.
const nlohmann::json* Find(const nlohmann::json& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

int Settings::GetInt(std::string_view key, int defaultValue) {
    return WithValues([&](const nlohmann::json& values) {
        const nlohmann::json* v = Find(values, key);
        // A number written with a fraction, such as 1.0, is not an integer here and gives the
        // default.
        if (!v || !v->is_number_integer()) return defaultValue;
        // An integer past int's range is another kind of value, not a wrapped one.
        if (v->is_number_unsigned())
            return v->get<std::uint64_t>() <= std::numeric_limits<int>::max() ? v->get<int>()
                                                                              : defaultValue;
        // Negative integers from the file and values stored by SetInt arrive here as signed.
        // -3000000000 is below int's range and gives the default.
        const auto wide = v->get<std::int64_t>();
        return std::in_range<int>(wide) ? static_cast<int>(wide) : defaultValue;
    });
}

void Settings::SetInt(std::string_view key, int value) {
    WithValues([&](nlohmann::json& values) { values[std::string(key)] = value; });
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    return WithValues([&](const nlohmann::json& values) {
        const nlohmann::json* v = Find(values, key);
        if (!v || !v->is_number()) return defaultValue;
        // A number past float's range does not fit it (the conversion is undefined).
        const auto wide = v->get<double>();
        // 1e300 is a valid JSON number but exceeds float's range, so it gives the default.
        return std::abs(wide) <= std::numeric_limits<float>::max() ? static_cast<float>(wide)
                                                                   : defaultValue;
    });
}

void Settings::SetFloat(std::string_view key, float value) {
    WithValues([&](nlohmann::json& values) { values[std::string(key)] = value; });
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    return WithValues([&](const nlohmann::json& values) {
        const nlohmann::json* v = Find(values, key);
        return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
    });
}

void Settings::SetString(std::string_view key, std::string_view value) {
    WithValues([&](nlohmann::json& values) { values[std::string(key)] = std::string(value); });
}

bool Settings::HasKey(std::string_view key) {
    return WithValues([&](const nlohmann::json& values) { return Find(values, key) != nullptr; });
}

std::string Settings::ValueText(std::string_view key) {
    return WithValues([&](const nlohmann::json& values) {
        const nlohmann::json* v = Find(values, key);
        // Indent -1 keeps the text on one line, and strings keep their quotes, so "7" and 7 can be
        // told apart.
        return v ? v->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                 : std::string();
    });
}

void Settings::DeleteKey(std::string_view key) {
    // Erasing a missing key does nothing.
    WithValues([&](nlohmann::json& values) { values.erase(std::string(key)); });
}

bool Settings::Save() {
    return WithValues([](const nlohmann::json& values) {
        std::string error;
        // A string that is not UTF-8 is saved with replacement characters, rather than
        // making the dump throw.
        const std::string text =
            values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (WriteFileAtomically(FilePath(), text, &error)) return true;
        Log::Error("settings not saved: " + error);
        return false;
    });
}

void Settings::Reset() {
    Store& store = TheStore();
    // Locks by hand because WithValues would first load the file that is about to be forgotten.
    std::lock_guard lock(store.mutex);
    store.values.reset();
}

std::filesystem::path Settings::FilePath() {
    return UserFolders::Create(UserFolder::Config) / "settings.json";
}

}  // namespace engine
