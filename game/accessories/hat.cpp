/*
 * Marks the item as a hat after the base start has run.
 */
#include "game/accessories/hat.h"

namespace salon {

void Hat::Start() {
    Accessory::Start();
    isHat = true;
}

}  // namespace salon
