#pragma once
// A collider button that only names a scene; it acts on nothing (the button that does load
// its scene is LoadSceneButton). Kept so scenes that carry it load without a warning.
#include <string>

#include "game/ui/button_listener.h"

namespace salon {

class ColliderButton : public ButtonListener {
  public:
    std::string sceneToLoad;

    ENGINE_COMPONENT_NAME(ColliderButton)
    void Reflect(engine::Archive& archive) override;
};

}  // namespace salon
