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
        _slots.clear();
        _placements.clear();
    }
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

    /// A pass of a tool at the finger (`world`) that acts on few strands. While the spaces hold,
    /// `mayAct(hair, finger)` first sees each strand with the finger in its local x, y and says
    /// whether the pass could act on it; it only reads, as the strand may be on its way out.
    /// `act(hair)` runs for the live strands it kept, and for every live strand when the spaces
    /// do not hold. The first look is cheap: the finger goes through rows packed per strand.
    template <typename MayAct, typename Act>
    void ForEachMaybeActedOn(glm::vec3 world, MayAct&& mayAct, Act&& act) const {
        if (!SpacesHold()) {
            for (Hair* hair : *this) act(hair);
            return;
        }
        for (std::size_t k = 0; k < _slots.size(); ++k) {
            const Placement& placement = _placements[k];
            // The strand is there (it may be going: only read it) while the spaces hold.
            if (placement.stamp == _lastStamp && !mayAct(*placement.hair, placement.LocalXY(world)))
                continue;
            if (Hair* live = (*this)[k]) act(live);
        }
    }

  private:
    // The rows of a strand's world-to-local map that give local x and y, from the last
    // RefreshSpaces that found the strand live (`stamp`). A strand that is destroyed ends the
    // spaces, so `hair` is there while they hold.
    struct Placement {
        glm::vec4 x{0.0f}, y{0.0f};
        const Hair* hair = nullptr;
        std::uint64_t stamp = 0;
        glm::vec2 LocalXY(const glm::vec3& w) const {
            return {x.x * w.x + x.y * w.y + x.z * w.z + x.w,
                    y.x * w.x + y.y * w.y + y.z * w.z + y.w};
        }
    };
    struct Slot {
        engine::Ref<Hair> hair;
        bool reportedGone = false;
    };
    bool SpacesHold() const { return _spaceEpoch && _lastStamp != 0 && *_spaceEpoch == _lastStamp; }

    std::vector<Slot> _slots;
    std::vector<Placement> _placements;  // one per slot
    // The stamp the strands' spaces hold under (0: none holds). The strands share it, so
    // forgetting is one write however many strands there are.
    std::shared_ptr<std::uint64_t> _spaceEpoch;
    std::uint64_t _lastStamp = 0;
};

}  // namespace salon
