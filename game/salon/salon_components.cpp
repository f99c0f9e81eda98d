/*
 * Lists the components of the salon together with those of the hair, tools, characters and audio
 * folders it is built on. RegisterGameComponents calls it first among the folder lists. It ends by
 * calling the accessories' own list, which is why that folder does not appear in
 * RegisterGameComponents.
 */
#include "game/salon/salon_components.h"

#include "engine/core/component_registry.h"
#include "game/accessories/accessory_components.h"
#include "game/audio/fade_out_sound.h"
#include "game/characters/character_animation.h"
#include "game/characters/character_sounds.h"
#include "game/characters/follow_animation.h"
#include "game/characters/head_peek.h"
#include "game/characters/repeating_animation.h"
#include "game/characters/rotation_animation.h"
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

// A type left out of this list cannot be found by its class name when a scene or prefab names it.
// Adding one takes its header above and a line here.
void RegisterSalonComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<HairInfo>();
    // Hair is also added from code, by CharacterHolder, and does not depend on a scene file naming
    // it. Being listed still lets the state dump show it; the same goes for CharacterAnimation
    // below.
    ComponentRegistry::Register<Hair>();
    ComponentRegistry::Register<CustomLineRenderer>();
    ComponentRegistry::Register<SaveHair>();
    ComponentRegistry::Register<CharacterHolder>();
    ComponentRegistry::Register<TouchHandler>();
    ComponentRegistry::Register<SetupScene>();
    ComponentRegistry::Register<RestoreSkinnedMeshes>();
    ComponentRegistry::Register<MultitouchDisabler>();
    ComponentRegistry::Register<PhyscalDragThreshold>();
    ComponentRegistry::Register<DevelopmentToolKeys>();
    ComponentRegistry::Register<Tool>();
    ComponentRegistry::Register<InteractiveTool>();
    ComponentRegistry::Register<ToolSounds>();
    ComponentRegistry::Register<ShowerHandle>();
    ComponentRegistry::Register<HairCutoff>();
    ComponentRegistry::Register<HairCutoffBatch>();
    ComponentRegistry::Register<ShampooParticle>();
    ComponentRegistry::Register<FadeOutSound>();
    ComponentRegistry::Register<CharacterSounds>();
    ComponentRegistry::Register<CharacterAnimation>();
    ComponentRegistry::Register<FollowAnimation>();
    ComponentRegistry::Register<RotationAnimation>();
    ComponentRegistry::Register<RepeatingAnimation>();
    ComponentRegistry::Register<HeadPeek>();
    ComponentRegistry::Register<ToolInHandPicture>();
    // Accessories keep their list in their own folder, so a new accessory component is added there
    // and reaches the registry through this call.
    RegisterAccessoryComponents();
}

}  // namespace salon
