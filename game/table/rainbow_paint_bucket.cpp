/*
 * Each pick rotates four colours by one place, so four picks restore the first gradient.
 */
#include "game/table/rainbow_paint_bucket.h"

namespace salon {

void RainbowPaintBucket::WillSelectColor() {
    const engine::Color base = hairColor;
    hairColor = centerColor1;
    centerColor1 = centerColor2;
    centerColor2 = tipColor;
    tipColor = base;
}

}  // namespace salon
