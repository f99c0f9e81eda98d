/*
 * Releases the decorations that followed a strand beyond a given point, then prunes the list in
 * one pass that also drops handles whose object is gone.
 */
#include <algorithm>
#include <vector>

#include "game/hair/hair.h"

namespace salon {

void Hair::tryRemoveAccessoriesAboveIndex(int index) {
    if (accessories.empty()) return;
    std::vector<StrandAccessory*> falling;
    for (const engine::Ref<StrandAccessory>& ref : accessories) {
        StrandAccessory* accessory = ref.get();
        if (!accessory || accessory->pointIndex <= index) continue;
        accessory->didSnap = false;
        accessory->isInstalled = false;
        accessory->hairObjectToFollow.reset();
        accessory->DestroyAccessory();
        falling.push_back(accessory);
    }
    // Erasing waits until the loop above has ended, because it would invalidate that loop's
    // iterators.
    std::erase_if(accessories, [&falling](const engine::Ref<StrandAccessory>& ref) {
        return !ref || std::find(falling.begin(), falling.end(), ref.get()) != falling.end();
    });
}

}  // namespace salon
