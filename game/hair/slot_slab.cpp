/*
 * Hands out slots from blocks of 256, taking the most recently freed slot first and carving a new
 * one only when none is free. One mutex guards the free list and the blocks.
 */
#include "game/hair/slot_slab.h"

#include <sanitizer/asan_interface.h>

namespace salon {

// The stride is the size rounded up to the alignment, so that every slot is aligned: size 20 with
// alignment 16 gives 35 / 16 = 2, times 16 = 32.
SlotSlab::SlotSlab(std::size_t size, std::align_val_t align)
    : _size(size),
      _stride((size + static_cast<std::size_t>(align) - 1) / static_cast<std::size_t>(align) *
              static_cast<std::size_t>(align)),
      _align(align) {}

SlotSlab::~SlotSlab() {
    const std::size_t bytes = _stride * kSlotsPerBlock;
    for (std::byte* block : _blocks) {
        // Free slots are still poisoned here, and the global allocator must get the block back
        // without those marks.
        ASAN_UNPOISON_MEMORY_REGION(block, bytes);
        ::operator delete(block, _align);
    }
}

void* SlotSlab::Take(std::size_t size) {
    if (size != _size) return ::operator new(size, _align);
    const std::lock_guard<std::mutex> lock(_mutex);
    void* slot = nullptr;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        // Also true on the first Take, as the count starts at full.
        if (_usedInLast == kSlotsPerBlock) {
            const std::size_t bytes = _stride * kSlotsPerBlock;
            _blocks.push_back(static_cast<std::byte*>(::operator new(bytes, _align)));
            ASAN_POISON_MEMORY_REGION(_blocks.back(), bytes);
            _usedInLast = 0;
        }
        slot = _blocks.back() + _stride * _usedInLast++;
    }
    ASAN_UNPOISON_MEMORY_REGION(slot, _size);
    return slot;
}

void SlotSlab::Give(void* slot, std::size_t size) {
    if (!slot) return;
    if (size != _size) return ::operator delete(slot, _align);
    const std::lock_guard<std::mutex> lock(_mutex);
    ASAN_POISON_MEMORY_REGION(slot, _size);
    _free.push_back(slot);
}

}  // namespace salon
