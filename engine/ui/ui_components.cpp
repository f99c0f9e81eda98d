/*
 * Hands the user-interface component types to ComponentRegistry by an explicit call, so none is
 * registered from here before RegisterUiComponents runs.
 */
#include "engine/ui/ui_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

// A new component type needs its own line here, as the type is a template argument.
void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<RectMask>();
    ComponentRegistry::Register<EventSystem>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<ScrollView>();
    ComponentRegistry::Register<Text>();
}

}  // namespace engine
