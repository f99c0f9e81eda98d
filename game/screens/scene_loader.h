#pragma once
// The one behaviour of "LoaderScene": once that empty scene is up (the old scene is gone by
// then), it frees the resources nothing holds any more and loads the scene AutoFade asked
// for (SharedGameState::levelToLoad) in the background. The loaded scene replaces the loader.
// A scene that cannot be loaded is logged and the loader stays.
#include "engine/core/component.h"

namespace salon {

class SceneLoader : public engine::Component {
  public:
    ENGINE_COMPONENT_NAME(SceneLoader)

  protected:
    void Start() override;

  private:
    engine::Routine LoadLevel();
};

}  // namespace salon
