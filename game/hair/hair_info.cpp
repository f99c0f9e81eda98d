/*
 * Ties each authored field of a strand to the key it has in the archive; the keys must match the
 * stored records.
 */
#include "game/hair/hair_info.h"

#include "engine/core/archive.h"

namespace salon {

void HairInfo::Reflect(engine::Archive& a) {
    a.Field("rootColor", rootColor);
    a.Field("centerColor1", centerColor1);
    a.Field("centerColor2", centerColor2);
    a.Field("baseColor", baseColor);
    a.Field("tipColor", tipColor);
    a.Field("hairVariance", hairVariance);
    a.Field("isBackHair", isBackHair);
}

}  // namespace salon
