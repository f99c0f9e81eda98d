#include "game/hair/slot_slab.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace salon {
namespace {

TEST(SlotSlabTest, SlotsTakenInARowLieInARowAndAFreedOneIsTakenAgain) {
    SlotSlab slab(100, std::align_val_t{64});
    auto* first = static_cast<std::byte*>(slab.Take(100));
    auto* second = static_cast<std::byte*>(slab.Take(100));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % 64, 0u);
    EXPECT_EQ(second - first, 128);
    slab.Give(first, 100);
    EXPECT_EQ(slab.Take(100), first);
    // Another size is not the slab's: it must not be handed a slot that is too small.
    void* larger = slab.Take(200);
    EXPECT_NE(larger, first + 2 * 128);
    slab.Give(larger, 200);
    slab.Give(first, 100);
    slab.Give(second, 100);
}

}  // namespace
}  // namespace salon
