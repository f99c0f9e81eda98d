/*
 * Registers GalleryPanel, the one gallery component here, with the engine's component registry.
 */
#include "game/gallery/gallery_components.h"

#include "engine/core/component_registry.h"
#include "game/gallery/gallery_panel.h"

namespace salon {

void RegisterGalleryComponents() {
    engine::ComponentRegistry::Register<GalleryPanel>();
}

}  // namespace salon
