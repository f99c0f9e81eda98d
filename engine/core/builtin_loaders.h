#pragma once
// The loaders every build has: text, bytes, JSON and prefabs. Resources registers them itself
// before its first use; other modules register theirs (textures, clips, ...) on install.
namespace engine {

void RegisterBuiltinLoaders();

}  // namespace engine
