#pragma once
// Counts the heap allocations of the benchmark program that includes this header. It replaces
// every form of the global operator new and delete, so one source file per program includes
// it. Read AllocationCount() before and after the work.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::atomic<std::size_t> gAllocationCount{0};

inline std::size_t AllocationCount() {
    return gAllocationCount.load(std::memory_order_relaxed);
}

namespace allocation_counter {

// Every form takes its memory from malloc or aligned_alloc and gives it back with free, so
// whichever delete the compiler picks matches whichever new made the block.
inline void* Allocate(std::size_t size, std::align_val_t alignment) noexcept {
    gAllocationCount.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    if (size == 0) size = 1;
    if (align <= alignof(std::max_align_t)) return std::malloc(size);
    return std::aligned_alloc(align, (size + align - 1) / align * align);  // a whole multiple
}

inline void* AllocateOrThrow(std::size_t size, std::align_val_t alignment) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}

constexpr auto kDefault = std::align_val_t{alignof(std::max_align_t)};

}  // namespace allocation_counter

void* operator new(std::size_t size) {
    return allocation_counter::AllocateOrThrow(size, allocation_counter::kDefault);
}
void* operator new[](std::size_t size) {
    return allocation_counter::AllocateOrThrow(size, allocation_counter::kDefault);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocation_counter::AllocateOrThrow(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocation_counter::AllocateOrThrow(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocation_counter::Allocate(size, allocation_counter::kDefault);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocation_counter::Allocate(size, allocation_counter::kDefault);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocation_counter::Allocate(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocation_counter::Allocate(size, alignment);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
