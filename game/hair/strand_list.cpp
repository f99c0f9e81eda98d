#include "game/hair/strand_list.h"

#include "engine/core/game_object.h"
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
