#pragma once
// The foam blob the shampoo leaves on a strand: the object template "Hair/ShampooPlane", a
// quad whose four vertex colours the colour spray tints, with a bubbly foam texture and the
// clips "shampoo_bounce" (also played when a blob appears) and "shampoo_destroy".
#include "asset_writer.h"

namespace assetgen {

void WriteShampooFoam(AssetWriter& out);

}  // namespace assetgen
