#pragma once
// Hands every skinned mesh its own arrays again when the app is paused or resumed, so the
// graphics data of the merged hair mesh are uploaded anew after the context may have gone.
#include "engine/core/component.h"

namespace salon {

class RestoreSkinnedMeshes : public engine::Component {
  public:
    /// Re-assigns vertices, colours (float and 8-bit) and texture coordinates of the mesh of
    /// every skinned mesh renderer in the loaded scenes, active or not.
    static void RestoreAll();

    ENGINE_COMPONENT_NAME(RestoreSkinnedMeshes)

  protected:
    void OnApplicationPause(bool paused) override { RestoreAll(); }
};

}  // namespace salon
