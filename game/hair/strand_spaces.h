#pragma once
// The spaces of one list's strands as its last refresh found them (StrandList::RefreshSpaces),
// shared by the list, its copies and the strands, which ask here for their own (Hair::space).
// A refresh takes each parent's space once and reads the strands' transforms only when a
// parent's children changed (engine::Transform::childrenVersion), and then only to see that each
// place under the parent is the one kept from before; a strand's own space is put together when
// it is asked for, so a pass that acts on few strands works out few.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "game/hair/strand_space.h"

namespace engine {
class Transform;
}

namespace salon {

class Hair;

struct StrandSpaces {
    /// What a pass's first look reads of a strand, packed one after the other.
    struct Row {
        glm::vec4 x{0.0f}, y{0.0f};  // local x and y from a point in the parent's space
        const Hair* hair = nullptr;  // null: not placed (gone, or placed by another list)
        std::uint32_t parent = 0;    // in parents
        glm::vec2 LocalXY(const glm::vec3& q) const {
            return {x.x * q.x + x.y * q.y + x.z * q.z + x.w,
                    y.x * q.x + y.y * q.y + y.z * q.z + y.w};
        }
    };
    struct Local {
        const engine::Transform* transform = nullptr;  // null: no place kept
        const engine::Transform* parent = nullptr;
        LocalPlacement placement;
    };
    struct Parent {
        const engine::Transform* transform = nullptr;  // null: the scene root
        StrandSpace space;
        std::uint64_t childrenVersion = 0;  // the transform's when the places were taken
    };

    explicit StrandSpaces(std::size_t slots) : rows(slots), locals(slots) {}

    /// The spaces hold while this is not 0; each refresh takes a new value.
    std::uint64_t epoch = 0;
    std::uint64_t lastEpoch = 0;
    std::vector<Row> rows;  // one per slot of the list
    std::vector<Local> locals;
    std::vector<Parent> parents;  // those of the last refresh
    /// Every placed strand kept its row since the places were taken from the transforms.
    bool rowsKept = false;

    /// The space of the strand in `slot` as the last refresh found it.
    StrandSpace SpaceOf(std::size_t slot) const {
        return StrandSpace::Within(parents[rows[slot].parent].space, locals[slot].placement);
    }
    /// A strand that goes, or is placed by another list, ends the spaces and its row.
    void Forget(std::size_t slot, const Hair* hair) {
        epoch = 0;
        rowsKept = false;
        if (slot < rows.size() && rows[slot].hair == hair) {
            rows[slot] = Row{};
            locals[slot] = Local{};
        }
    }
};

}  // namespace salon
