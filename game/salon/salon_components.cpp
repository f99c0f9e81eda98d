#include "game/salon/salon_components.h"

#include "engine/core/component_registry.h"
#include "game/audio/fade_out_sound.h"
#include "game/characters/character_sounds.h"
#include "game/hair/custom_line_renderer.h"
#include "game/hair/hair.h"
#include "game/hair/hair_cutoff.h"
#include "game/hair/hair_cutoff_batch.h"
#include "game/hair/hair_info.h"
#include "game/hair/restore_skinned_meshes.h"
#include "game/hair/shampoo_particle.h"
#include "game/salon/character_holder.h"
#include "game/salon/multitouch_disabler.h"
#include "game/salon/physcal_drag_threshold.h"
#include "game/salon/save_hair.h"
#include "game/salon/setup_scene.h"
#include "game/salon/tool_in_hand_picture.h"
#include "game/salon/touch_handler.h"
#include "game/tools/development_tool_keys.h"
#include "game/tools/interactive_tool.h"
#include "game/tools/shower_handle.h"
#include "game/tools/tool.h"
#include "game/tools/tool_sounds.h"

namespace salon {

void RegisterSalonComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<HairInfo>("HairInfo");
    ComponentRegistry::Register<Hair>("Hair");
    ComponentRegistry::Register<CustomLineRenderer>("CustomLineRenderer");
    ComponentRegistry::Register<SaveHair>("SaveHair");
    ComponentRegistry::Register<CharacterHolder>("CharacterHolder");
    ComponentRegistry::Register<TouchHandler>("TouchHandler");
    ComponentRegistry::Register<SetupScene>("SetupScene");
    ComponentRegistry::Register<RestoreSkinnedMeshes>("RestoreSkinnedMeshes");
    ComponentRegistry::Register<MultitouchDisabler>("MultitouchDisabler");
    ComponentRegistry::Register<PhyscalDragThreshold>("PhyscalDragThreshold");
    ComponentRegistry::Register<DevelopmentToolKeys>("DevelopmentToolKeys");
    ComponentRegistry::Register<Tool>("Tool");
    ComponentRegistry::Register<InteractiveTool>("InteractiveTool");
    ComponentRegistry::Register<ToolSounds>("ToolSounds");
    ComponentRegistry::Register<ShowerHandle>("ShowerHandle");
    ComponentRegistry::Register<HairCutoff>("HairCutoff");
    ComponentRegistry::Register<HairCutoffBatch>("HairCutoffBatch");
    ComponentRegistry::Register<ShampooParticle>("ShampooParticle");
    ComponentRegistry::Register<FadeOutSound>("FadeOutSound");
    ComponentRegistry::Register<CharacterSounds>("CharacterSounds");
    ComponentRegistry::Register<ToolInHandPicture>("ToolInHandPicture");
}

}  // namespace salon
