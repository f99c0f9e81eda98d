#pragma once
// The straightener: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolStraighten : public ToolImplementation {};

}  // namespace salon
