#pragma once
// The colour spray: its work on the strands arrives with the next round of tools.
#include "game/tools/tool_implementation.h"

namespace salon {

class ToolPaint : public ToolImplementation {};

}  // namespace salon
