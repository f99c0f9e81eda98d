#pragma once
// Objects of one size carved one after another from large blocks: those made in a row lie in a
// row in memory, so a loop over them walks pages in order instead of hopping between them. A
// freed slot is taken again by the next object made. Used through a class's own operator new.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace salon {

class SlotSlab {
  public:
    SlotSlab(std::size_t size, std::align_val_t align);
    /// Frees the blocks: every slot must have been given back.
    ~SlotSlab();
    SlotSlab(const SlotSlab&) = delete;
    SlotSlab& operator=(const SlotSlab&) = delete;

    /// Another size than the slab's goes to the global allocator.
    void* Take(std::size_t size);
    void Give(void* slot, std::size_t size);

  private:
    static constexpr std::size_t kSlotsPerBlock = 256;

    std::mutex _mutex;
    const std::size_t _size;
    const std::size_t _stride;
    const std::align_val_t _align;
    std::vector<std::byte*> _blocks;
    std::size_t _usedInLast = kSlotsPerBlock;
    // Kept apart from the slots, which stay out of bounds for the address sanitizer while free.
    std::vector<void*> _free;
};

}  // namespace salon
