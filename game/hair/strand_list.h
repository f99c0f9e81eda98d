#pragma once
// The strands of one head in the order of the merged hair mesh (strand k owns slice k). The
// strands live on the customer's objects, so the list holds them by handle: a strand that was
// destroyed, is about to be, or lost its ribbon reads as gone. Walking the list skips gone
// strands; indexing gives null for them.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/hair/strand_spaces.h"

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
    void clear() {
        ForgetSpaces();
        _slots.clear();
        _spaces.reset();
    }
    /// Strand k, or null once it is gone.
    Hair* operator[](std::size_t k) const;
    /// Live strands only.
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, _slots.size()); }

    /// Slots whose strand went since the last call, each reported once; allocates only when
    /// there are any.
    std::vector<std::size_t> TakeGone();

    /// Takes the strands' spaces (Hair::space) as they are now, unless they still hold: the
    /// space of each transform above the strands once, and of each strand only its place under
    /// its parent, where that changed (looked at only under parents whose children changed).
    /// They hold until ForgetSpaces; call it when the strands may have moved (the holder does
    /// at the end of its frame).
    void RefreshSpaces();
    void ForgetSpaces();

    /// A pass of a tool at the finger (`world`) that acts on few strands. While the spaces hold,
    /// `mayAct(hair, finger)` first sees each strand with the finger in its local x, y and says
    /// whether the pass could act on it; it only reads, as the strand may be on its way out.
    /// `act(hair)` runs for the live strands it kept, and for every live strand when the spaces
    /// do not hold. The first look is cheap: the finger goes into each parent's space once, and
    /// from there through rows packed per strand.
    template <typename MayAct, typename Act>
    void ForEachMaybeActedOn(glm::vec3 world, MayAct&& mayAct, Act&& act) const {
        if (!SpacesHold()) {
            for (Hair* hair : *this) act(hair);
            return;
        }
        const glm::vec3* fingers = FingerInParents(world);
        const StrandSpaces::Row* rows = _spaces->rows.data();
        const std::size_t count = _spaces->rows.size();
        for (std::size_t k = 0; k < count; ++k) {
            const StrandSpaces::Row& row = rows[k];
            // The strand is there (it may be going: only read it) while the spaces hold.
            if (row.hair && !mayAct(*row.hair, row.LocalXY(fingers[row.parent]))) continue;
            if (Hair* live = (*this)[k]) act(live);
        }
    }

  private:
    struct Slot {
        engine::Ref<Hair> hair;
        bool reportedGone = false;
    };
    static constexpr std::size_t kLookAhead = 8;
    bool SpacesHold() const { return _spaces && _spaces->epoch != 0; }
    /// `world` in the space of each parent of the last refresh.
    const glm::vec3* FingerInParents(const glm::vec3& world) const;
    /// Every strand is still placed where the last TakePlaces found it.
    bool PlacesHold() const;
    void TakePlaces();
    void Place(std::size_t k, Hair* hair);

    std::vector<Slot> _slots;
    // Shared with the copies of the list and with the strands it placed.
    std::shared_ptr<StrandSpaces> _spaces;
    mutable std::vector<glm::vec3> _fingers;  // FingerInParents's, kept for its memory
};

}  // namespace salon
