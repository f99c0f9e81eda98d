#pragma once
// Mesh and texture versions come from one counter for the whole process, so a version never
// names two states: not even those of two meshes that lived at the same address one after
// the other. The layer cache tells from them alone whether what it drew has changed.
#include <atomic>
#include <cstdint>

namespace engine {

/// Never 0 and never the same twice.
inline std::uint64_t NextContentVersion() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
