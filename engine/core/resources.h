#pragma once
// Resources::Load by path relative to the assets root, without file ending and in any letter
// case ("characters/Anton" and "Characters/Anton" are the same). Each asset type registers a
// loader for its file endings; a missing or unreadable resource is null plus a warning
// (LoadIfExists keeps quiet about a missing one).
// Loaded assets are shared and cached; UnloadUnused drops those nothing else holds.
//
// Several files may share a path with different endings ("Hair/Atlas.png" and
// "Hair/Atlas.json"): Load<T> takes the one whose ending has a loader for T. Built in: TextAsset
// (.txt .lang .json .csv), BytesAsset (.bytes .bin .txt, then any file), JsonAsset (.json,
// json_asset.h) and Prefab (.json, prefab.h). Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Transform;
struct Prefab;

/// Plain text file (.txt, .lang, ...).
struct TextAsset {
    std::string text;
};
/// Raw bytes (.bytes, .bin, and any ending asked for as bytes).
struct BytesAsset {
    std::vector<unsigned char> bytes;
};

class Resources {
  public:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::filesystem::path& file)>;

    /// Where Load looks. Rebuilds the index of files.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    /// The asset at `path` (no ending, any case), or null with a warning.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(
            LoadAny(std::type_index(typeid(T)), path, Missing::Warn));
    }
    /// The same, but a resource that does not exist is null without a message (sounds a
    /// scene may or may not have). A file that exists and fails to load still warns.
    template <typename T>
    static std::shared_ptr<T> LoadIfExists(std::string_view path) {
        return std::static_pointer_cast<T>(
            LoadAny(std::type_index(typeid(T)), path, Missing::Quiet));
    }

    /// Registers how T is read from files with these endings (".png", ".wav", ...). A later
    /// registration for the same type and ending replaces the earlier one. The ending "*"
    /// takes any file and is tried after the named ones; endings are tried in the order given.
    template <typename T>
    static void RegisterLoader(
        std::vector<std::string> endings,
        std::function<std::shared_ptr<T>(const std::filesystem::path&)> loader) {
        RegisterAny(std::type_index(typeid(T)), std::move(endings),
                    [loader = std::move(loader)](const std::filesystem::path& file) {
                        return std::static_pointer_cast<void>(loader(file));
                    });
    }

    /// The file that `path` resolves to for type T, or empty.
    template <typename T>
    static std::filesystem::path Resolve(std::string_view path) {
        return ResolveAny(std::type_index(typeid(T)), path);
    }

    /// Loads the prefab at `path` and instantiates it (prefab.h); null with a warning when
    /// there is none. Returns the root, awake.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab,
                                   Transform* parent = nullptr);

    /// Relative paths (no ending, lower case) of every file under a folder, for listings.
    static std::vector<std::string> List(std::string_view folder);

    /// Drops cached assets that nothing outside the cache holds any more.
    static void UnloadUnused();
    /// Forgets the root, every cached asset and every registered loader; the built-in loaders
    /// come back on the next use (tests).
    static void Reset();

  private:
    enum class Missing { Warn, Quiet };
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path,
                                         Missing missing);
    static void RegisterAny(std::type_index type, std::vector<std::string> endings,
                            AnyLoader loader);
    static std::filesystem::path ResolveAny(std::type_index type, std::string_view path);
};

}  // namespace engine
