#pragma once
// The pruning both GPU caches share: entries follow their asset through a weak `owner`, and
// once the asset is gone the GPU side is released and the entry erased.
namespace engine {

/// `entries` maps to values with a weak_ptr `owner`; `release` frees the GPU objects of one.
template <typename Map, typename Release>
void PruneExpired(Map& entries, Release&& release) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            release(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
