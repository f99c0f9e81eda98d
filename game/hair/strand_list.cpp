#include "game/hair/strand_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"

namespace salon {

namespace {
Hair* Live(const engine::Ref<Hair>& ref) {
    Hair* hair = ref.get();
    // A strand whose object waits for the end of the frame to go is gone already: nothing
    // should act on it or draw it in the meantime.
    if (!hair || hair->destroyRequested() || hair->gameObject()->destroyRequested()) return nullptr;
    return hair->customLineRenderer ? hair : nullptr;
}
}  // namespace

StrandList::StrandList(const std::vector<Hair*>& strands) {
    _slots.reserve(strands.size());
    for (Hair* hair : strands) _slots.push_back({hair});
}

Hair* StrandList::operator[](std::size_t k) const {
    return k < _slots.size() ? Live(_slots[k].hair) : nullptr;
}

std::vector<std::size_t> StrandList::TakeGone() {
    std::vector<std::size_t> gone;
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        if (_slots[k].reportedGone || Live(_slots[k].hair)) continue;
        _slots[k].reportedGone = true;
        gone.push_back(k);
    }
    return gone;
}

void StrandList::RefreshSpaces() {
    if (SpacesHold()) return;
    if (!_spaces) _spaces = std::make_shared<StrandSpaces>(_slots.size());
    StrandSpaces& spaces = *_spaces;
    if (PlacesHold()) {
        for (StrandSpaces::Parent& parent : spaces.parents)
            parent.space = StrandSpace::Of(*parent.transform);
    } else {
        TakePlaces();
    }
    spaces.epoch = ++spaces.lastEpoch;
}

bool StrandList::PlacesHold() const {
    const StrandSpaces& spaces = *_spaces;
    if (!spaces.rowsKept) return false;
    // A child of the scene root has no parent to tell that it moved.
    for (const StrandSpaces::Parent& parent : spaces.parents)
        if (!parent.transform || parent.transform->childrenVersion() != parent.childrenVersion)
            return false;
    return true;
}

void StrandList::TakePlaces() {
    StrandSpaces& spaces = *_spaces;
    spaces.parents.clear();
    // The strands of one group sit next to each other in the list, so the parent whose space
    // was taken last is nearly always the next strand's parent too.
    const engine::Transform* parent = nullptr;
    std::uint32_t parentIndex = 0;
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        if (k + kLookAhead < _slots.size())
            if (const engine::Transform* ahead = spaces.locals[k + kLookAhead].transform)
                __builtin_prefetch(&ahead->localPosition());
        // A placed strand is there: one that goes takes itself out of the rows. Only the
        // others are looked up by handle.
        if (!spaces.rows[k].hair) {
            Hair* hair = _slots[k].hair.get();
            if (!hair) continue;
            Place(k, hair);
        }
        StrandSpaces::Local& local = spaces.locals[k];
        const engine::Transform& t = *local.transform;
        if (t.parent() != parent || spaces.parents.empty()) {
            parent = t.parent();
            auto it =
                std::find_if(spaces.parents.begin(), spaces.parents.end(),
                             [&](const StrandSpaces::Parent& p) { return p.transform == parent; });
            if (it == spaces.parents.end())
                it = spaces.parents.insert(
                    it, {parent, parent ? StrandSpace::Of(*parent) : StrandSpace{}});
            parentIndex = static_cast<std::uint32_t>(it - spaces.parents.begin());
        }
        StrandSpaces::Row& row = spaces.rows[k];
        row.parent = parentIndex;
        if (local.parent == parent && local.placement.Matches(t)) continue;
        local.parent = parent;
        local.placement = LocalPlacement::Of(t);
        row.x = local.placement.ParentToLocalRow(0);
        row.y = local.placement.ParentToLocalRow(1);
    }
    for (StrandSpaces::Parent& p : spaces.parents)
        if (p.transform) p.childrenVersion = p.transform->childrenVersion();
    spaces.rowsKept = true;
}

void StrandList::Place(std::size_t k, Hair* hair) {
    // A strand is in the rows of one list's spaces at a time, so that it can take itself out
    // when it goes.
    if (hair->_spaces && hair->_spaces != _spaces) hair->_spaces->Forget(hair->_spaceSlot, hair);
    StrandSpaces& spaces = *_spaces;
    spaces.rows[k] = {{}, {}, hair, 0};
    // A transform is never its own parent: the refresh takes the place anew.
    spaces.locals[k] = {hair->transform(), hair->transform(), {}};
    hair->_spaces = _spaces;
    hair->_spaceSlot = k;
    hair->_spaceStamp = 0;
}

const glm::vec3* StrandList::FingerInParents(const glm::vec3& world) const {
    _fingers.clear();
    for (const StrandSpaces::Parent& parent : _spaces->parents)
        _fingers.push_back(parent.space.ToLocal(world));
    return _fingers.data();
}

void StrandList::ForgetSpaces() {
    if (_spaces) _spaces->epoch = 0;
}

StrandList::iterator::iterator(const StrandList* list, std::size_t index)
    : _list(list), _index(index) {
    SkipGone();
}

StrandList::iterator& StrandList::iterator::operator++() {
    ++_index;
    SkipGone();
    return *this;
}

void StrandList::iterator::SkipGone() {
    _current = nullptr;
    for (; _index < _list->_slots.size(); ++_index)
        if ((_current = Live(_list->_slots[_index].hair))) return;
}

}  // namespace salon
