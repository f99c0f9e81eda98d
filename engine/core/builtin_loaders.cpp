/*
 * Ties four asset types to file extensions and to functions that turn a path into a shared asset,
 * with null meaning the load failed. Prefabs build on the JSON loader, so an unreadable document
 * is reported the same way for both. One extension may serve several types: .json is registered
 * for text, JSON and prefabs.
 */
#include "engine/core/builtin_loaders.h"

#include "engine/core/file_io.h"
#include "engine/core/json_asset.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

std::shared_ptr<JsonAsset> LoadJson(const std::filesystem::path& file) {
    std::string error;
    std::optional<nlohmann::json> doc = ReadJsonFile(file, &error);
    if (!doc) {
        Log::Warning(error);
        return nullptr;
    }
    return std::make_shared<JsonAsset>(JsonAsset{std::move(*doc)});
}

// LoadJson has already logged a failure, so null is simply passed on. The prefab receives its path
// relative to the resource root, with forward slashes on every platform.
std::shared_ptr<Prefab> LoadPrefab(const std::filesystem::path& file) {
    std::shared_ptr<JsonAsset> doc = LoadJson(file);
    return doc ? Prefab::FromJson(doc->json,
                                  file.lexically_relative(Resources::root()).generic_string())
               : nullptr;
}

}  // namespace

void RegisterBuiltinLoaders() {
    Resources::RegisterLoader<TextAsset>(
        {".txt", ".lang", ".json", ".csv"}, [](const std::filesystem::path& file) {
            auto text = ReadFileText(file);
            return text ? std::make_shared<TextAsset>(TextAsset{std::move(*text)}) : nullptr;
        });
    Resources::RegisterLoader<BytesAsset>(
        {".bytes", ".bin", ".txt", "*"}, [](const std::filesystem::path& file) {
            auto bytes = ReadFileBytes(file);
            return bytes ? std::make_shared<BytesAsset>(BytesAsset{std::move(*bytes)}) : nullptr;
        });
    Resources::RegisterLoader<JsonAsset>({".json"}, LoadJson);
    Resources::RegisterLoader<Prefab>({".json"}, LoadPrefab);
}

}  // namespace engine
