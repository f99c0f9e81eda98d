/*
 * Makes sound components and their clips loadable in one call.
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>();
    // Reflected sources name their clip by resource path, so loading needs these.
    RegisterAudioLoaders();
}

}  // namespace engine
