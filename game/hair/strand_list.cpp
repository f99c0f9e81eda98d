#include "game/hair/strand_list.h"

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

StrandList::StrandList(const std::vector<Hair*>& strands) : _placements(strands.size()) {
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
    if (!_spaceEpoch) _spaceEpoch = std::make_shared<std::uint64_t>(0);
    const std::uint64_t stamp = ++_lastStamp;
    *_spaceEpoch = stamp;
    // The strands of one group sit next to each other in the list, so the parent whose space
    // was taken last is nearly always the next strand's parent too.
    const engine::Transform* parent = nullptr;
    StrandSpace parentSpace;
    for (std::size_t k = 0; k < _slots.size(); ++k) {
        Hair* hair = Live(_slots[k].hair);
        if (!hair) continue;
        const engine::Transform* t = hair->transform();
        if (t->parent() != parent) {
            parent = t->parent();
            parentSpace = parent ? StrandSpace::Of(*parent) : StrandSpace{};
        }
        const StrandSpace& space = hair->_space = StrandSpace::Within(parentSpace, *t);
        hair->_spaceStamp = stamp;
        if (hair->_spaceEpoch != _spaceEpoch) hair->_spaceEpoch = _spaceEpoch;
        const glm::mat4x3& m = space.toLocal;
        _placements[k] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                          {m[0][1], m[1][1], m[2][1], m[3][1]},
                          hair,
                          stamp};
    }
}

void StrandList::ForgetSpaces() {
    if (_spaceEpoch) *_spaceEpoch = 0;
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
