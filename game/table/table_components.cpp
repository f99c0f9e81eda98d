/*
 * Lists the table, its pages and its cans for the component registry. ToolGroup and PaintBucket
 * stand beside the classes derived from them because each Register call covers just the one type
 * it names; a new page or can class needs its own line.
 */
#include "game/table/table_components.h"

#include "engine/core/component_registry.h"
#include "game/table/paint_bucket.h"
#include "game/table/rainbow_paint_bucket.h"
#include "game/table/tool_group.h"
#include "game/table/tool_group_accessories.h"
#include "game/table/tool_group_paint_buckets.h"
#include "game/table/tool_group_tools.h"
#include "game/table/tools_table.h"

namespace salon {

void RegisterTableComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ToolsTable>();
    ComponentRegistry::Register<ToolGroup>();
    ComponentRegistry::Register<ToolGroupTools>();
    ComponentRegistry::Register<ToolGroupPaintBuckets>();
    ComponentRegistry::Register<ToolGroupAccessories>();
    ComponentRegistry::Register<PaintBucket>();
    ComponentRegistry::Register<RainbowPaintBucket>();
}

}  // namespace salon
