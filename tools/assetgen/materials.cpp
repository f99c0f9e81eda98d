#include "materials.h"

namespace assetgen {

void WriteSharedMaterials(AssetWriter& out) {
    const nlohmann::json white = {1.0, 1.0, 1.0, 1.0};
    out.Json(std::string(kOpaqueMaterial) + ".mat", {{"shader", "Unlit/Opaque"}, {"color", white}},
             2);
    out.Json(std::string(kTransparentMaterial) + ".mat",
             {{"shader", "Unlit/Transparent"}, {"color", white}, {"renderQueue", 3000}}, 2);
    // The scene fades draw their full-screen quad with a copy of this.
    out.Json("Materials/TransitionMaterial.mat", {{"shader", "Unlit/Overlay"}, {"color", white}},
             2);
}

}  // namespace assetgen
