// The settings file (settings.json), read as the game reads it, every key
// it holds asked as each kind, then a value of the input's bytes stored and everything saved.
#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "engine/core/user_folders.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::InputFolder folder;
    static const bool overridden = (engine::UserFolders::UseSaveFolder(folder.path()), true);
    (void)overridden;
    engine::LogCapture quiet;
    folder.Clear();  // the copies of damaged files that the last input left
    fuzz::WriteBytes(engine::Settings::FilePath(), data, size);
    engine::Settings::Reset();
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_object())
        for (const auto& [key, value] : doc.items()) {
            engine::Settings::GetInt(key);
            engine::Settings::GetFloat(key);
            engine::Settings::GetString(key);
        }
    engine::Settings::SetString("lang", std::string(reinterpret_cast<const char*>(data), size));
    engine::Settings::Save();
    return 0;
}
