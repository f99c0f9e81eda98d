#include "engine/platform/engine_components.h"

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/effect_components.h"
#include "engine/render/render_components.h"
#include "engine/ui/ui_components.h"

namespace engine {

// Each module that has components adds its RegisterXComponents() call here (Transform needs
// none: every node carries one under "transform").
void RegisterEngineComponents() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterAnimComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
    RegisterEffectComponents();
}

}  // namespace engine
