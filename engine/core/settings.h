#pragma once
// Persistent key-value settings ("sound_enabled", "lang", ...) kept as one JSON object in
// settings.json in the settings folder. Read lazily on first use; changes stay in memory until
// Save, which replaces the file atomically. A damaged file is kept aside as
// settings.json.damaged-<n> and the defaults are used, with a warning.
//
//   if (Settings::GetInt("sound_enabled", 1) == 1) ...
//   Settings::SetString("lang", "en"); Settings::Save();
//
// Safe to call from any thread.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
  public:
    /// The stored integer, or `defaultValue` when the key is missing or holds no integer.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    /// The stored number (an integer counts too), or `defaultValue`.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    /// The stored string, or `defaultValue` when the key is missing or holds no string.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    /// The stored value as JSON text (`"loud"`, `7`), for messages about it; empty when the
    /// key is missing.
    static std::string ValueText(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Writes every setting to disk. False (and an error in the log) when it could not.
    static bool Save();
    /// Forgets the in-memory state without saving; the next use reads the file again (tests).
    static void Reset();

    /// settings.json in the settings folder (created when missing).
    static std::filesystem::path FilePath();
};

}  // namespace engine
