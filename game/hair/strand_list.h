#pragma once
// The strands of one head in the order of the merged hair mesh (strand k owns slice k). The
// strands live on the customer's objects, so the list holds them by handle: a strand that was
// destroyed, is about to be, or lost its ribbon reads as gone. Walking the list skips gone
// strands; indexing gives null for them.
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/object.h"

namespace salon {

class Hair;

class StrandList {
  public:
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Hair*;
        using difference_type = std::ptrdiff_t;
        using pointer = Hair* const*;
        using reference = Hair*;

        Hair* operator*() const { return _current; }
        iterator& operator++();
        bool operator==(const iterator& other) const { return _index == other._index; }

      private:
        friend class StrandList;
        iterator(const StrandList* list, std::size_t index);
        void SkipGone();

        const StrandList* _list = nullptr;
        std::size_t _index = 0;
        Hair* _current = nullptr;
    };

    StrandList() = default;
    explicit StrandList(const std::vector<Hair*>& strands);

    /// Slots, gone strands included.
    std::size_t size() const { return _slots.size(); }
    bool empty() const { return _slots.empty(); }
    void clear() { _slots.clear(); }
    /// Strand k, or null once it is gone.
    Hair* operator[](std::size_t k) const;
    /// Live strands only.
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, _slots.size()); }

    /// Slots whose strand went since the last call, each reported once; allocates only when
    /// there are any.
    std::vector<std::size_t> TakeGone();

  private:
    struct Slot {
        engine::Ref<Hair> hair;
        bool reportedGone = false;
    };
    std::vector<Slot> _slots;
};

}  // namespace salon
