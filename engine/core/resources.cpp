/*
 * Finds asset files by names without ending or case and loads them through functions registered
 * per type and file ending. SetRoot scans the folder into an index; a load then lets Choose pick a
 * file and a loader, and answers from the cache when that type and file were loaded before. Index,
 * loaders and cache live in one static State, which Ready equips with the built-in loaders on
 * first use. The folder is not watched: a file added later is found only after another SetRoot.
 */
#include "engine/core/resources.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "engine/core/builtin_loaders.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {

namespace {

constexpr std::string_view kAnyEnding = "*";

struct IndexedFile {
    std::filesystem::path file;
    std::string ending;  // lower case with the dot, "" for none
};

struct LoaderEntry {
    std::string ending;
    Resources::AnyLoader loader;
};

struct State {
    std::filesystem::path root;
    std::unordered_map<std::string, std::vector<IndexedFile>>
        index;  // key: lower-case path, no ending
    std::unordered_map<std::type_index, std::vector<LoaderEntry>> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    bool builtinsRegistered = false;
};

State& TheState() {
    static State state;
    return state;
}

// Built-ins go in first, so that a game's own registration for the same ending replaces them.
State& Ready() {
    State& s = TheState();
    if (!s.builtinsRegistered) {
        // Set before the call, because a registration made inside it comes back here through
        // RegisterAny and would otherwise start the built-ins again without end.
        s.builtinsRegistered = true;
        RegisterBuiltinLoaders();
    }
    return s;
}

// Folds only A to Z, whatever the locale, so the bytes of UTF-8 names pass through unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

// Index and lookups both use this form, so they must go through here alike. ".\Textures\Wood/"
// becomes "textures/wood"; backslashes are turned first so that the trimming below sees them.
std::string NormalizeKey(std::string_view path) {
    std::string key = Lower(path);
    std::replace(key.begin(), key.end(), '\\', '/');
    while (key.starts_with("./")) key.erase(0, 2);
    while (key.starts_with('/')) key.erase(0, 1);
    while (key.ends_with('/')) key.pop_back();
    return key;
}

// "PNG" and ".png" both become ".png"; "*" and the empty ending of files without an extension stay
// as they are.
std::string NormalizeEnding(std::string_view ending) {
    std::string e = Lower(ending);
    if (e != kAnyEnding && !e.empty() && e.front() != '.') e.insert(e.begin(), '.');
    return e;
}

struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
};

// Device and inode identify a folder whatever path led to it, and stat follows links, so a link
// yields the id of its target.
std::optional<FolderId> IdOf(const std::filesystem::path& folder) {
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0) return std::nullopt;
    return FolderId{info.st_dev, info.st_ino};
}

// Linked folders are followed, but not into a folder the walk is already inside: a link to
// an outer folder would grow the index until memory ran out.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& root) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    std::vector<FolderId> inside;  // the folders above the current entry, root first
    if (auto id = IdOf(root)) inside.push_back(*id);
    auto options = std::filesystem::directory_options::follow_directory_symlink |
                   std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator(root, options, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(it->path());
            continue;
        }
        if (!it->is_directory(ec)) continue;
        // Drops the folders the walk has left. Entries directly in the root have depth 0 and keep
        // one id, the root's. The min keeps resize from padding the list with zeroed ids when the
        // root's own id could not be read.
        inside.resize(std::min(inside.size(), static_cast<std::size_t>(it.depth()) + 1));
        // Only folders above the entry are compared, so two links side by side to the same folder
        // are both walked.
        const std::optional<FolderId> id = IdOf(it->path());
        if (!id || std::find(inside.begin(), inside.end(), *id) != inside.end()) {
            Log::Warning("asset folder " + it->path().string() +
                         " links back to a folder above it; not followed");
            it.disable_recursion_pending();
            continue;
        }
        inside.push_back(*id);
    }
    if (ec) Log::Warning("cannot list all assets under " + root.string() + ": " + ec.message());
    return files;
}

void BuildIndex(State& s) {
    s.index.clear();
    if (s.root.empty()) return;
    std::vector<std::filesystem::path> files = ListFiles(s.root);
    // Sorted, so that which file wins between names that differ only in case is repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // "Textures/Wood.PNG" below the root is filed under "textures/wood" with the ending
        // ".png". Files that differ only in ending share one key and stay apart in its list.
        std::filesystem::path rel = file.lexically_relative(s.root);
        std::string stem = (rel.parent_path() / rel.stem()).generic_string();
        s.index[NormalizeKey(stem)].push_back({file, Lower(rel.extension().string())});
    }
}

// Both pointers reach into the vectors of State, so a Choice is good only until the index or the
// loader lists change.
struct Choice {
    const IndexedFile* file = nullptr;
    const Resources::AnyLoader* loader = nullptr;
};

Choice Choose(const State& s, std::type_index type, std::string_view path) {
    auto files = s.index.find(NormalizeKey(path));
    auto loaders = s.loaders.find(type);
    if (files == s.index.end() || loaders == s.loaders.end()) return {};
    // The loaders form the outer loop, so their order decides before the files' order. With ".png"
    // registered ahead of ".jpg", "wood.png" wins over "wood.jpg" although the latter sorts first.
    for (const LoaderEntry& l : loaders->second)
        for (const IndexedFile& f : files->second)
            if (l.ending == kAnyEnding || l.ending == f.ending) return {&f, &l.loader};
    return {};
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    State& s = Ready();
    s.root = root;
    BuildIndex(s);
}

const std::filesystem::path& Resources::root() {
    return TheState().root;
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path,
                                         Missing missing) {
    State& s = Ready();
    Choice choice = Choose(s, type, path);
    if (!choice.file) {
        if (missing == Missing::Warn) Log::Warning("resource not found: " + std::string(path));
        return nullptr;
    }
    // Keyed by the file found, not the path asked for, so different spellings of a name share one
    // asset. The type is part of the key because one file may be loaded as several types.
    auto key = std::make_pair(type, choice.file->file.string());
    if (auto hit = s.cache.find(key); hit != s.cache.end()) return hit->second;
    std::shared_ptr<void> asset;
    try {
        asset = (*choice.loader)(choice.file->file);
    } catch (const std::exception& e) {
        Log::Error("resource loader failed on " + key.second + ": " + e.what());
    }
    // Reached both when the loader threw and when it returned null. Failures are not cached, so
    // the next request tries the file again.
    if (!asset) {
        Log::Warning("resource could not be loaded: " + std::string(path) + " (" + key.second +
                     " as " + ReadableTypeName(type) + ")");
        return nullptr;
    }
    s.cache.emplace(std::move(key), asset);
    return asset;
}

void Resources::RegisterAny(std::type_index type, std::vector<std::string> endings,
                            AnyLoader loader) {
    std::vector<LoaderEntry>& list = Ready().loaders[type];
    for (const std::string& raw : endings) {
        std::string ending = NormalizeEnding(raw);
        // A known ending gets the new loader in its old place, which keeps its rank in Choose.
        auto same = std::find_if(list.begin(), list.end(),
                                 [&](const LoaderEntry& l) { return l.ending == ending; });
        if (same != list.end())
            same->loader = loader;
        else
            list.push_back({ending, loader});
    }
    // "*" is a fallback whatever order it was given in.
    std::stable_partition(list.begin(), list.end(),
                          [](const LoaderEntry& l) { return l.ending != kAnyEnding; });
}

// Makes the same choice as LoadAny, so this is the file a load would read; the cache plays no
// part.
std::filesystem::path Resources::ResolveAny(std::type_index type, std::string_view path) {
    Choice choice = Choose(Ready(), type, path);
    return choice.file ? choice.file->file : std::filesystem::path();
}

std::vector<std::string> Resources::List(std::string_view folder) {
    const State& s = Ready();
    std::string prefix = NormalizeKey(folder);
    // The slash keeps the folder "char" from matching "characters/anton". An empty folder name
    // leaves an empty prefix, which lists the whole index.
    if (!prefix.empty()) prefix += '/';
    std::vector<std::string> out;
    for (const auto& [key, files] : s.index)
        if (key.starts_with(prefix)) out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::UnloadUnused() {
    auto& cache = TheState().cache;
    // A count of 1 means that only the cache still holds the asset. One that was held by another
    // cached asset may stay until the next call, depending on the order of the keys.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::Reset() {
    // The root and the loaders go along with the cache. The next Ready brings back the built-ins,
    // but a game's own loaders and the root have to be set again.
    TheState() = State{};
}

}  // namespace engine
