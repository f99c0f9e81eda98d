#pragma once
// The strands of one head in the order of the merged hair mesh (strand k owns slice k). The
// strands live on the customer's objects, so the list holds them by handle: a strand that was
// destroyed, is about to be, or lost its ribbon reads as gone. Walking the list skips gone
// strands; indexing gives null for them.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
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
    /// Copies share the strands' spaces; the list's end forgets them.
    ~StrandList() { ForgetSpaces(); }
    StrandList(const StrandList&) = default;
    StrandList& operator=(const StrandList&) = default;
    StrandList(StrandList&&) noexcept = default;
    StrandList& operator=(StrandList&&) noexcept = default;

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

    /// Works out every live strand's space (Hair::space) at once, unless they still hold: the
    /// spaces of the transforms above the strands are taken once per parent, not once per
    /// strand. They hold until ForgetSpaces; call it when the strands may have moved (the
    /// holder does at the end of its frame).
    void RefreshSpaces();
    void ForgetSpaces();

  private:
    struct Slot {
        engine::Ref<Hair> hair;
        bool reportedGone = false;
    };
    std::vector<Slot> _slots;
    // The stamp the strands' spaces hold under (0: none holds). The strands share it, so
    // forgetting is one write however many strands there are.
    std::shared_ptr<std::uint64_t> _spaceEpoch;
    std::uint64_t _lastStamp = 0;
};

}  // namespace salon
