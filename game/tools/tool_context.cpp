/*
 * Defines construction and destruction where ToolImplementation is a complete type, as deleting
 * through unique_ptr requires.
 */
#include "game/tools/tool_context.h"

#include "game/tools/tool_implementation.h"
#include "game/tools/tool_sounds.h"

namespace salon {

ToolContext::ToolContext() = default;
ToolContext::~ToolContext() = default;

}  // namespace salon
